// "worldMap": the world's tile map with nine nodes opened by progress, a
// selection moved by two arrows, a panel naming the node, Play and Menu.
// The scene removes itself when it leaves (one frame after Play or Menu),
// so every entry loads it afresh.
#include <array>

#include "languages/texts.h"
#include "platform/platform.h"
#include "shell/alert_box.h"
#include "shell/map_notice.h"
#include "shell/menu_furniture.h"
#include "screens/scenes.h"
#include "screens/world_map_nodes.h"

namespace ostrevia {
namespace {

constexpr pf::Color kRojoNaranja{1, 0.3f, 0.2f};
// Where the map starts. The y stays fixed, while actualizarSeleccionMapa() slides x from -128 to
// the selected node's mapaX: 14 frames of 2 units for -100, 76 for -280.
constexpr float kMapaX = -128, kMapaY = -64;

// show() builds the scene and eliminarTodo() takes it down. Touches change little by themselves:
// an arrow moves etapaSeleccionada_, and Play or Menu sets salidaPendiente_. Two frame listeners
// act on those fields, one refreshing markers, panel and pan, the other tearing the scene down
// once a leave is pending.
class WorldMap : public pf::Scene {
 public:
  explicit WorldMap(Game& game) : game_(game), showing_(*this) {
    pf::Display::setBackground(0, 0, 0);
  }

  void show(pf::ScenePhase phase) override {
    // Building happens in the Will phase alone; without this return another phase would make a
    // second set of objects and listeners.
    if (phase != pf::ScenePhase::Will) return;
    const Texts& T = idiomaControl(game_);
    // The real screen edges, which can lie outside the content area. Title, arrows, buttons and
    // panel are placed from them, so they keep to the borders whatever the aspect ratio.
    const float L = pf::Display::screenOriginX(), top = pf::Display::screenOriginY();
    const float R = L + pf::Display::actualContentWidth();
    const float bottom = top + pf::Display::actualContentHeight();

    pf::TextOptions t;
    t.text = T.worldMapText;
    t.x = R - 95;
    t.y = top + 24;
    t.font = pf::Font::File;
    t.fontSize = 34;
    titulo_ = pf::Display::newText(t);
    titulo_->setFillColor(1, 0.84f, 0);
    titulo_->title = "worldMapText";
    pf::print("level = worldMap");

    std::string error;
    pf::MapFault fault = pf::MapFault::None;
    mapa_ = pf::TileMap::load("maps/worldMap.json", &error, &fault);
    if (mapa_) {
      mapa_->group()->x = kMapaX;
      mapa_->group()->y = kMapaY;
      mapa_->group()->title = "mapaMundo";
      view().insert(mapa_->group());
    } else {
      pf::print("worldMap: no se pudo cargar el mapa (" + error + ")");
      mostrarAvisoMapa(T, error, fault == pf::MapFault::Unsupported);
      // Leaves before any marker, timer or listener exists, so callbacks that use those objects
      // without a null check, such as parpadeoMarcadores(), never start without a map.
      return;
    }

    game_.HP = game_.HPMax;
    game_.MP = game_.MPMax;

    // Arrows, Play (with its pulse), Menu, panel
    flechaAnterior_ = showing_.image("elements/worldMapFlechas.png", 64, 64, L + 45, bottom - 45,
                                     "flechaAnterior");
    flechaAnterior_->rotation = 180;
    flechaSiguiente_ = showing_.image("elements/worldMapFlechas.png", 64, 64, L + 120, bottom - 45,
                                      "flechaSiguiente");
    jugar_ = boton("botonJugar", "playText", T.playWorldMapText, R - 235, bottom - 35);
    pulsoBrillo(showing_, jugar_, -0.3f, 0.1f, 200, 200, 400);
    menu_ = boton("botonMenuMapa", "backText", T.backWorldMapText, R - 85, bottom - 35);
    crearPanelEtapa(T, L + 105, top + 42);

    // Markers, in node order; the last open node among 0..7 is selected.
    const int progreso = game_.worldMapControl;
    etapaMaxima_ = etapaMaxima(progreso);
    etapaSeleccionada_ = etapaMaxima_;   // -1 at progress 0: only the opening story is open
    for (const NodoMapa& n : nodosMapa()) {
      auto m = pf::Display::newImageRect("elements/ArrowWorldVerde.png", 32, 32);
      const auto [px, py] = pf::TileMap::tilesToPixels(n.tileX, n.tileY);
      m->x = px;
      m->y = py;
      m->isVisible = false;
      m->setFillEffect(pf::FillEffect::Brightness, 0.25f);
      m->title = "marcador" + std::to_string(n.indice);
      // Inside a layer of the map the marker moves with the pan, so its position has to be worked
      // out just once.
      if (pf::Group* capa = mapa_ ? mapa_->layer("objetosSuperioresHeroe") : nullptr)
        capa->insert(m);
      // Node -1 goes to slot 0 and node 7 to slot 8; actualizarSeleccionMapa() undoes the same
      // shift.
      marcadores_[std::size_t(n.indice + 1)] = m;
    }

    pf::Audio::stop(1);
    const bool android = pf::System::platformName() == "Android";
    backgroundMusic_ = pf::Audio::loadStream(android ? "audio/BGM/Dream_Island.ogg"
                                                     : "audio/BGM/Dream_Island.mp3");
    game_.backgroundMusicChannel = pf::Audio::play(backgroundMusic_, {.channel = 1, .loops = pf::kForever});

    showing_.onTouch([this](const pf::TouchEvent& e) { return colorBotonesDefault(e); });
    flechaAnterior_->onTouch([this](const pf::TouchEvent& e) { return flecha(e, false); });
    flechaSiguiente_->onTouch([this](const pf::TouchEvent& e) { return flecha(e, true); });
    blinkTimer_ = pf::Timers::after(0, [this] { parpadeoMarcadores(); });
    showing_.onFrame([this](const pf::FrameEvent&) { actualizarSeleccionMapa(); });
    jugar_->onTouch([this](const pf::TouchEvent& e) { return jugar(e); });
    menu_->onTouch([this](const pf::TouchEvent& e) { return volverMenu(e); });
    // Registered on Runtime and not through showing_, so eliminarTodo() has to remove this
    // listener itself, apart from showing_.clear().
    teardown_ = pf::Runtime::onFrame([this](const pf::FrameEvent&) { eliminarTodo(); });

    view().insert(titulo_);
  }

 private:
  // Without its map the scene is only the notice, whose button leads back
  // to the menu; nothing else of the scene is built.
  void mostrarAvisoMapa(const Texts& T, const std::string& error, bool noAdmitido) {
    // The title was created before the load was tried and is not yet in the view, so it has to be
    // removed by hand.
    titulo_->removeSelf();
    titulo_.reset();
    aviso_.mostrar(game_,
                   {.titulo = T.mapaMundoRotoText,
                    .error = error.empty() ? "maps/worldMap.json: cannot be loaded" : error,
                    .destino = "menu",
                    .etiqueta = T.backWorldMapText,
                    .noAdmitido = noAdmitido},
                   [] { pf::SceneManager::removeScene("worldMap"); });
  }

  pf::ImagePtr boton(const std::string& titulo, const std::string& tituloTexto,
                     const std::string& texto, float x, float y) {
    auto img = showing_.image("elements/menuFondoBoton.png", 140, 45, x, y, titulo);
    pf::TextOptions o;
    o.text = texto;
    o.x = x;
    o.y = y;
    o.font = pf::Font::File;
    o.fontSize = 28;
    showing_.text(o, {0, 0, 0}, tituloTexto);
    return img;
  }

  void crearPanelEtapa(const Texts& T, float x, float y) {
    auto fondo = showing_.image("elements/fondoHUD.png", 190, 65, x, y, "panelEtapa");
    fondo->alpha = 0.85f;
    constexpr float kAnchoLinea = 176;
    auto linea = [&](float dy, pf::Color c, const std::string& texto, const std::string& titulo) {
      pf::TextOptions o;
      o.text = texto;
      o.x = x + 4;
      o.y = y + dy;
      o.font = pf::Font::File;
      o.fontSize = 15;
      o.width = kAnchoLinea;
      o.align = pf::Align::Left;
      return showing_.text(o, c, titulo);
    };
    etapaTexto_ = linea(-19, {1, 0.84f, 0}, "", "etapaTexto");
    infoTexto_ = linea(0, {0.55f, 0.85f, 1}, "", "infoTexto");
    // The hero line is never wrapped: a long name (ForgottenKnight) shrinks
    // the line, from the same left edge, to the width of the other two.
    pf::TextOptions h;
    h.text = T.HeroText + game_.PJ;
    // The wrapped lines are centred on x + 4 and 176 wide, so their left edge lies 88 further
    // left. With x at L + 105 that is L + 21.
    h.x = x + 4 - kAnchoLinea / 2;
    h.y = y + 19;
    h.font = pf::Font::File;
    h.fontSize = 15;
    auto heroe = showing_.text(h, colorHeroe(game_, game_.PJ), "heroeTexto");
    // Anchored left before the fit, so the left edge stays in place when the line shrinks.
    heroe->anchorX = 0;
    ajustarAncho(heroe, kAnchoLinea);
  }

  bool flecha(const pf::TouchEvent& e, bool adelante) {
    // Acts on Began. The Ended of the same press is not taken here, so the screen-wide listener
    // can turn the arrow white again.
    if (e.phase != pf::Phase::Began) return false;
    sonido("audio/SE/Cursor2.mp3");
    (adelante ? flechaSiguiente_ : flechaAnterior_)->setFillColor(kRojoNaranja);
    etapaSeleccionada_ = adelante ? siguiente(etapaSeleccionada_, etapaMaxima_) : anterior(etapaSeleccionada_);
    return true;
  }

  // Derives the view afresh on each frame, so an arrow has only to change etapaSeleccionada_; the
  // texts are reread from the language and the game as well.
  void actualizarSeleccionMapa() {
    const NodoMapa& n = nodo(etapaSeleccionada_);
    if (mapa_) {
      mapa_->group()->x = pasoPan(mapa_->group()->x, float(n.mapaX));
      mapa_->updateView();
    }
    // Slot i belongs to node i - 1: with selection 2, slot 3 shows and the other eight hide.
    for (std::size_t i = 0; i < marcadores_.size(); ++i)
      marcadores_[i]->isVisible = int(i) - 1 == etapaSeleccionada_;
    const Texts& T = idiomaControl(game_);
    etapaTexto_->setText(lineaEtapa(T, n));
    infoTexto_->setText(lineaInfo(T, game_, n));
  }

  void parpadeoMarcadores() {
    rojo_ = !rojo_;
    for (auto& m : marcadores_) m->setFillColor(rojo_ ? pf::Color{1, 0, 0} : kBlanco);
    // Each run books the next one 200 ms later and stores it in blinkTimer_, so cancelling that
    // one handle ends the chain.
    blinkTimer_ = pf::Timers::after(200, [this] { parpadeoMarcadores(); });
  }

  // Whitens all four, whichever was pressed, so a finger that slid off its button does not leave
  // it tinted. The event is never claimed, which leaves it to other listeners.
  bool colorBotonesDefault(const pf::TouchEvent& e) {
    if (e.phase == pf::Phase::Ended)
      for (auto* o : {&flechaAnterior_, &flechaSiguiente_, &jugar_, &menu_})
        if (*o) (*o)->setFillColor(kBlanco);
    return false;
  }

  bool jugar(const pf::TouchEvent& e) {
    if (e.phase == pf::Phase::Began) jugar_->setFillColor(kRojoNaranja);
    if (e.phase != pf::Phase::Ended || salidaPendiente_ || guard_.left()) return false;
    sonido("audio/SE/Chime2.mp3");
    const NodoMapa& n = nodo(etapaSeleccionada_);
    // An empty scene name marks the last node: Play shows the closing message and the player stays
    // on the map.
    if (n.escena[0] == '\0') {
      mostrarAlerta(game_, "Message", kMensajeFinal, "OK");
      return false;
    }
    // The flag is set only after a successful claim; otherwise eliminarTodo() would tear down a
    // scene that is not leaving.
    if (guard_.claim(n.escena)) {
      salidaPendiente_ = true;
      pf::SceneManager::gotoScene(n.escena, pf::Effect::Fade, 800);
    }
    return false;   // the screen-wide listener sees the same "ended"
  }

  bool volverMenu(const pf::TouchEvent& e) {
    if (e.phase == pf::Phase::Began) menu_->setFillColor(kRojoNaranja);
    if (e.phase != pf::Phase::Ended || salidaPendiente_ || guard_.left()) return false;
    sonido("audio/SE/Chime2.mp3");
    if (guard_.claim("menu")) {
      // Going back to the menu stops channel 1; jugar() leaves it playing.
      pf::Audio::stop(1);
      salidaPendiente_ = true;
      pf::SceneManager::gotoScene("menu", pf::Effect::Fade, 800);
    }
    return false;
  }

  // Per-frame teardown check: acts on the first frame after a leave request.
  void eliminarTodo() {
    if (!salidaPendiente_) return;
    salidaPendiente_ = false;
    // The timer's callback colours the markers, so it is cancelled before they are removed.
    blinkTimer_.cancel();
    if (titulo_) titulo_->removeSelf();
    for (auto& m : marcadores_)
      if (m) m->removeSelf();
    teardown_.remove();
    showing_.clear();   // arrows, buttons, panel, the pulse, the pan and the touch listener
    if (mapa_) mapa_->destroy();
    mapa_.reset();
    // Nothing of this scene is touched after its removal.
    pf::SceneManager::removeScene("worldMap");
  }

  Game& game_;
  Showing showing_;
  AvisoMapa aviso_{*this};
  LeaveGuard guard_;
  pf::TileMapPtr mapa_;
  pf::TextPtr titulo_, etapaTexto_, infoTexto_;
  pf::ImagePtr flechaAnterior_, flechaSiguiente_, jugar_, menu_;
  std::array<pf::ImagePtr, 9> marcadores_{};
  pf::Sound backgroundMusic_;
  pf::Timer blinkTimer_;
  pf::Listener teardown_;
  int etapaSeleccionada_ = -1, etapaMaxima_ = -1;
  // salidaPendiente_ is set by Play or Menu and consumed by eliminarTodo() in a frame event. That
  // keeps the teardown out of the touch call of a button it is about to remove.
  bool salidaPendiente_ = false, rojo_ = false;
};

}  // namespace

std::unique_ptr<pf::Scene> crearEscenaWorldMap(Game& game) { return std::make_unique<WorldMap>(game); }

}  // namespace ostrevia
