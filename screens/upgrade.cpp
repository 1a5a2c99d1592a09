// "upgrade": the current hero on the left (name, level, face, sprite,
// weapon, skill ball, class) and his seven stats on the right, each with its
// level, value, next value and a button carrying the price. Green opens the
// confirmation panel, red refuses; info explains the stats. Everything is
// read afresh from the save files on each showing.
#include <algorithm>
#include <array>

#include "languages/texts.h"
#include "platform/platform.h"
#include "screens/hero_rules.h"
#include "shell/menu_furniture.h"
#include "screens/scenes.h"
#include "screens/upgrade_texts.h"
#include "shell/save_store.h"
#include "shell/stats.h"

namespace ostrevia {
namespace {

// Row i uses this label, the title below, kStats[i] and estados_[i] together, so all of them must
// keep the same order.
constexpr std::array<const char*, 7> kEtiquetas = {"Att: ", "Ats: ", "Pow: ", "HP: ",
                                                   "MP: ", "Speed: ", "Skill: "};
constexpr std::array<const char*, 7> kTitulosFila = {"Att", "Ats", "Pow", "HP", "MP", "Speed", "Skill"};
constexpr pf::Color kAzulClaro{0.55f, 0.85f, 1};
constexpr pf::Color kVerde{0.2f, 0.9f, 0.2f};
// The header sits at 40 and row i at 40 + (i + 1) * 30 below the screen top, so Att is at 70 and
// Skill at 250.
constexpr float kFilaY0 = 40, kFilaPaso = 30;
constexpr float kColNivel = 196, kColEtiqueta = 250, kColActual = 318, kColFlecha = 362,
                kColSiguiente = 410, kColBoton = 500;
constexpr float kHolguraNombre = 6;   // between the hero's name and its neighbours

// The result refers to a list inside T and is valid only as long as T is. Any hero not named here
// gets Cron's texts.
const std::vector<std::string>& skillsDe(const Texts& T, const std::string& hero) {
  if (hero == "Sol") return T.SolSkill;
  if (hero == "ShadowMan") return T.ShadowManSkill;
  if (hero == "Gren") return T.GrenSkill;
  if (hero == "ForgottenKnight") return T.ForgottenKnightSkill;
  if (hero == "Vira") return T.ViraSkill;
  return T.CronSkill;
}

// The changing parts of one grid row. The two buttons share one position, and aplicarEstados shows
// at most one of them.
struct Fila {
  pf::TextPtr nivel, actual, flecha, siguiente, precio;
  pf::ImagePtr verde, rojo;
  // Fixed while the screen opens and kept for the whole showing, so a row that reaches its top
  // later is treated differently from one that started there.
  bool topeAlAbrir = false;
};

// Builds everything in show, then works in a loop: a tap on a green button opens the panel,
// confirmar buys through comprarMejora, the row records are computed again and aplicarEstados
// rewrites the grid. The two open flags decide which buttons may be seen, so they must be updated
// before the grid is rewritten.
class Upgrade : public pf::Scene {
 public:
  explicit Upgrade(Game& game) : game_(game), showing_(*this), panel_(*this), overlay_(*this) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    // The same scene object can be shown again, so leftovers of an earlier showing and its flags
    // go before anything is built.
    overlay_.clear();
    panel_.clear();
    showing_.clear();
    guard_.reset();
    mejoraPendiente_ = 0;
    panelAbierto_ = overlayAbierto_ = false;

    // Opening: gold, hero and levels read back from the save files.
    loadMoney(game_);
    // The level files carry the hero's name, as in Cron_AT.txt, so the name has to be loaded
    // before the attributes.
    loadNamePJ(game_);
    cargarAtributos(game_);
    const Texts& T = idiomaControl(game_);
    const auto& v = game_.valores;
    top_ = pf::Display::screenOriginY();

    crearFondo(showing_, game_, "backgrounds/Options.png");
    atras_ = crearBotonAtras(showing_, game_);
    info_ = showing_.image("elements/infoButton.png", 40, 40, v.backButtonX - 130, v.backButtonY,
                           "infoButton");

    nivelHeroe_ = nivelHeroe(game_);
    crearPanelHeroe(T);
    crearRejilla();
    // Needs both the name from crearPanelHeroe and the LVL header from crearRejilla, so it cannot
    // run earlier.
    ajustarNombre();
    pf::TextOptions d;
    d.x = kColNivel - 14 + 182;
    // 40 + 7 * 30 + 22 puts the text at 272 below the screen top, 22 under the Skill row.
    d.y = top_ + kFilaY0 + 7 * kFilaPaso + 22;
    d.fontSize = 14;
    d.width = 365;
    d.align = pf::Align::Left;
    descripcion_ = showing_.text(d, kBlanco, "descripcionSkill");
    // Anchored at its top edge, so a longer description grows downwards, away from the grid.
    descripcion_->anchorY = 0;

    // The records must be filled before aplicarEstados reads them.
    estados_ = calculoValoresSiguientes(game_);
    crearPanelConfirmacion();
    aplicarEstados(true);
    oro_ = crearMarcadorOro(showing_, game_);
    // Comes after the building steps because it attaches handlers to the buttons they create.
    conectar();
  }

 private:
  // ---- building ----------------------------------------------------------
  void crearPanelHeroe(const Texts& T) {
    const float x = 92, y = top_;
    pf::TextOptions n;
    n.text = game_.PJ;
    n.x = x;
    n.y = y + 28;
    n.font = pf::Font::File;
    n.fontSize = 28;
    nombrePJ_ = showing_.text(n, colorHeroe(game_, game_.PJ), "nombrePJ");
    pf::TextOptions l = n;
    l.y = y + 58;
    l.fontSize = 26;
    nivelTexto_ = showing_.text(l, kBlanco, "nivelHeroe");
    nivelTexto_->setText("LVL : " + std::to_string(nivelHeroe_));

    showing_.image("faces/" + game_.PJ + ".png", 64, 64, x - 40, y + 110, "caraPJ");
    auto hoja = pf::Display::newImageSheet("charas/" + game_.PJ + ".png",
                                           {.frameWidth = 32, .frameHeight = 32, .numFrames = 96});
    pf::Sequence w;
    w.name = "walking_down";
    // Frame numbers count from 1. Four groups of four frames are followed by frame 4 twice: 18
    // entries in 5 seconds, about 278 ms each.
    w.frames = {2, 3, 2, 1, 26, 27, 26, 25, 38, 39, 38, 37, 14, 15, 14, 13, 4, 4};
    w.time = 5000;
    auto heroe = showing_.add(pf::Display::newSprite(hoja, {w}));
    heroe->x = x + 38;
    heroe->y = y + 100;
    heroe->xScale = heroe->yScale = 1.5f;
    heroe->title = "heroe";
    heroe->setSequence("walking_down");
    heroe->play();

    const auto& v = game_.valores;
    auto hojaArma = pf::Display::newImageSheet(
        "charas/" + game_.PJ + "_Arma1.png",
        {.frameWidth = v.sheetArmaWidth, .frameHeight = v.sheetArmaHeight, .numFrames = v.sheetArmaNumFrames});
    pf::Sequence on;
    on.name = "on";
    on.frames = {1};
    auto arma = showing_.add(pf::Display::newSprite(hojaArma, {on}));
    arma->anchorX = 0.5f;
    // The rotation turns around the anchor, so the weapon pivots near its lower end instead of its
    // middle.
    arma->anchorY = 0.9f;
    arma->rotation = 90;
    arma->x = x + 18;
    arma->y = y + 138;
    arma->title = "PJArma";
    arma->setSequence("on");

    auto hojaBola = pf::Display::newImageSheet("charas/" + game_.PJ + "_Skill1.png",
                                               {.frameWidth = 48, .frameHeight = 48, .numFrames = 3});
    std::vector<pf::Sequence> bolas;
    // One still frame per skill tier. actualizarSkill builds the same names, "energy_ball" for
    // tier 1 and "energy_ball_2" or "energy_ball_3" above it, so both places must change together.
    for (int i = 1; i <= 3; ++i) {
      pf::Sequence b;
      b.name = i == 1 ? "energy_ball" : "energy_ball_" + std::to_string(i);
      b.frames = {i};
      b.time = 400;
      bolas.push_back(b);
    }
    bola_ = showing_.add(pf::Display::newSprite(hojaBola, bolas));
    bola_->x = x + 38;
    bola_->y = y + 182;
    bola_->title = "PJEnergyBall";
    girarBola();

    const ClaseHeroe c = claseHeroe(game_.PJ);
    auto linea = [&](float dy, float size, pf::Color col, const std::string& t, const char* titulo) {
      pf::TextOptions o;
      o.text = t;
      o.x = x;
      o.y = y + dy;
      o.fontSize = size;
      showing_.text(o, col, titulo);
    };
    linea(228, 14, kBlanco, item(T.clase, c.entradaClase), "InformacionCLASE");
    linea(247, 12, {0.2f, 0.9f, 0.2f}, c.pros, "InformacionPROS");
    linea(264, 12, {1, 0.25f, 0.25f}, c.contras, "InformacionCONTRAS");
  }

  // Spins for as long as the ball is on screen; the tween dies with it.
  void girarBola() {
    // The callback holds the ball weakly, so a waiting tween does not keep a removed sprite alive.
    std::weak_ptr<pf::Sprite> weak = bola_;
    auto b = bola_;
    if (!b || b->removed()) return;
    pf::TweenTo giro;
    // The target is relative to the current angle, so each new tween carries on without a jump.
    // 1540 degrees in 4 seconds is a little over one turn per second.
    giro.rotation = b->rotation + 1540;
    giro.time = 4000;
    giro.onComplete = [this, weak] {
      // The comparison with bola_ stops the tween of an earlier showing's ball from starting a
      // second spin on the new one.
      if (auto bola = weak.lock(); bola && bola == bola_) girarBola();
    };
    pf::Tweens::to(b, giro);
  }

  pf::TextPtr celda(float x, float y, const std::string& t, pf::Color c, const std::string& titulo,
                    pf::Font f = pf::Font::System) {
    pf::TextOptions o;
    o.text = t;
    o.x = x;
    o.y = y;
    o.fontSize = 15;
    o.font = f;
    return showing_.text(o, c, titulo);
  }

  // A long name (ForgottenKnight) shrinks to stay on screen and clear of
  // the LVL column; it stays centred over the hero.
  void ajustarNombre() {
    const float x = nombrePJ_->x;
    const float izquierda = x - pf::Display::screenOriginX();
    const float derecha = cabeceraLVL_->x - cabeceraLVL_->width() / 2 - x;
    // The name is centred on x, so its half width may not pass the nearer limit. With x = 92, a
    // left screen edge at 0 and an LVL header 30 wide at 196, the sides are 92 and 89, which
    // allows 2 * (89 - 6) = 166.
    ajustarAncho(nombrePJ_, 2 * (std::min(izquierda, derecha) - kHolguraNombre));
  }

  void crearRejilla() {
    const float y0 = top_ + kFilaY0;
    // Kept as a member because ajustarNombre measures its left edge.
    cabeceraLVL_ = celda(kColNivel, y0, "LVL", kBlanco, "cabeceraLVL");
    for (std::size_t i = 0; i < 7; ++i) {
      const float y = y0 + float(i + 1) * kFilaPaso;
      const std::string t = kTitulosFila[i];
      Fila& f = filas_[i];
      f.nivel = celda(kColNivel, y, "", kBlanco, "nivel" + t);
      celda(kColEtiqueta, y, kEtiquetas[i], kBlanco, "etiqueta" + t);
      f.actual = celda(kColActual, y, "", kBlanco, "actual" + t);
      f.flecha = celda(kColFlecha, y, "-->", kBlanco, "flecha" + t);
      f.siguiente = celda(kColSiguiente, y, "", kAzulClaro, "siguiente" + t, pf::Font::SystemBold);
      f.verde = showing_.image("elements/upgradeGreen.png", 100, 20, kColBoton, y, "verde" + t);
      f.rojo = showing_.image("elements/upgradeRed.png", 100, 20, kColBoton, y, "rojo" + t);
      f.precio = celda(kColBoton, y, "", kOro, "precio" + t, pf::Font::SystemBold);
    }
  }

  void crearPanelConfirmacion() {
    const float cx = pf::Display::contentWidth / 2, cy = pf::Display::contentHeight / 2 - 20;
    panelFondo_ = showing_.image("elements/compraPJ.png", 300, 210, cx, cy, "mejoraPanel");
    si_ = showing_.image("elements/siButton_" + game_.idioma + ".png", 120, 24, cx, cy + 40, "mejoraSi");
    no_ = showing_.image("elements/noButton.png", 120, 24, cx, cy + 72, "mejoraNo");
    // The panel is built once per showing and then only shown and hidden; its texts are made anew
    // in panel_ at each opening, since they depend on the row.
    panelFondo_->isVisible = si_->isVisible = no_->isVisible = false;
  }

  // ---- state shown -------------------------------------------------------
  // Rewrites the grid from the globals and the seven row records, then the
  // row states; `abriendo` decides which rows get no price text at all.
  void aplicarEstados(bool abriendo) {
    for (std::size_t i = 0; i < 7; ++i) {
      const Stat s = kStats[i];
      Fila& f = filas_[i];
      const EstadoMejora& e = estados_[i];
      const StatTable* tabla = atributos(game_.PJ, s);
      const double v = valorStat(game_, s);
      f.nivel->setText(std::to_string(e.nivelActual));
      f.actual->setText(textoNumero(v));
      f.siguiente->setText(textoNumero(e.valorSiguiente));
      // A hero without a table for this stat counts as being at the top, so the row offers nothing
      // to buy.
      const EstadoFila estado = tabla ? estadoFila(*tabla, v, e, game_.dinero) : EstadoFila::Max;
      if (abriendo) f.topeAlAbrir = estado == EstadoFila::Max;
      const bool tope = estado == EstadoFila::Max;
      // Nothing here undoes this, as a stat does not leave its top during a showing; the next
      // showing builds new cells.
      if (tope) {
        f.flecha->setText("MAX");
        f.siguiente->alpha = 0;
      }
      f.precio->setText(f.topeAlAbrir ? "" : std::to_string(e.precio));
      f.precio->isVisible = !tope && !panelAbierto_;
      // Because the flags are part of the test, this call also brings back the right button after
      // the panel or the overlay has closed.
      f.verde->isVisible = !panelAbierto_ && !overlayAbierto_ && estado == EstadoFila::Verde;
      f.rojo->isVisible = !panelAbierto_ && !overlayAbierto_ && estado == EstadoFila::Rojo;
    }
    actualizarSkill();
    oro_.actualizar(game_);
    nivelTexto_->setText("LVL : " + std::to_string(nivelHeroe_));
  }

  void actualizarSkill() {
    const Texts& T = idiomaControl(game_);
    // Tier 0 has no sequence and no description, so the ball is hidden and the text blanked.
    if (game_.Skill <= 0) {
      bola_->isVisible = false;
      descripcion_->setText(" ");
      return;
    }
    // There are three ball sequences, so a higher value is held at 3 instead of asking for a
    // missing name.
    const int tier = std::min(game_.Skill, 3);
    bola_->setSequence(tier == 1 ? "energy_ball" : "energy_ball_" + std::to_string(tier));
    bola_->play();
    bola_->isVisible = true;
    descripcion_->setText(item(skillsDe(T, game_.PJ), tier));
  }

  void ocultarBotones(bool ocultar) {
    atras_->isVisible = info_->isVisible = !ocultar;
    // Row buttons are only ever hidden here. Which colour comes back depends on gold and level, so
    // callers that unhide must run aplicarEstados afterwards.
    for (Fila& f : filas_)
      if (ocultar) f.verde->isVisible = f.rojo->isVisible = false;
  }

  // ---- controls ----------------------------------------------------------
  void conectar() {
    for (std::size_t i = 0; i < 7; ++i) {
      botonTocable(filas_[i].verde, {1, 0, 0}, [this, i] {
        // Rows are passed as 1 to 7 because 0 in mejoraPendiente_ means that no upgrade is
        // waiting.
        abrirPanel(int(i) + 1);
        return true;
      });
      botonTocable(filas_[i].rojo, {1, 0, 0}, [] {
        sonido("audio/SE/Buzzer1.mp3");
        return true;
      });
    }
    botonTocable(si_, {1, 0, 0}, [this] {
      confirmar();
      return true;
    });
    botonTocable(no_, {1, 0, 0}, [this] {
      pf::print("No compramos");
      sonido("audio/SE/Cancel1.mp3");
      // Closing comes first: with panelAbierto_ still set, aplicarEstados would leave prices and
      // buttons hidden.
      cerrarPanel();
      aplicarEstados(false);
      return true;
    });
    botonTocable(info_, {0.3f, 1, 0.3f}, [this] {
      abrirInfo();
      return true;
    });
    botonTocable(atras_, {1, 0, 0}, [this] {
      salir();
      return true;
    });
    // Clears the pressed tint when a finger is lifted away from the button it started on.
    // Returning false leaves the touch unclaimed for other handlers.
    showing_.onTouch([this](const pf::TouchEvent& e) {
      if (e.phase != pf::Phase::Ended) return false;
      // cerrarInfo_ is empty while the info overlay is closed, hence the test.
      for (auto* o : {&atras_, &info_, &si_, &no_, &cerrarInfo_})
        if (*o) (*o)->setFillColor(kBlanco);
      for (Fila& f : filas_) {
        f.verde->setFillColor(kBlanco);
        f.rojo->setFillColor(kBlanco);
      }
      return false;
    });
  }

  void abrirPanel(int fila) {
    sonido("audio/SE/Ice1.mp3");
    mejoraPendiente_ = fila;
    panelAbierto_ = true;
    panelFondo_->isVisible = si_->isVisible = no_->isVisible = true;
    ocultarBotones(true);
    for (Fila& f : filas_) f.precio->isVisible = false;
    // Back from the row number to the array index: row 4 is index 3, HP.
    const std::size_t i = std::size_t(fila - 1);
    const Stat s = kStats[i];
    const LineasMejora l =
        textoMejora(game_.idioma, nombreMejora(game_.idioma, s, game_.PJ, game_.Skill),
                    textoNumero(valorStat(game_, s)), textoNumero(estados_[i].valorSiguiente),
                    std::to_string(estados_[i].precio));
    const float cx = panelFondo_->x, cy = panelFondo_->y;
    const std::array<std::pair<std::string, pf::Color>, 4> lineas = {
        {{l.titulo, kVerde}, {l.actual, kBlanco}, {l.mejorado, kAzulClaro}, {l.coste, kOro}}};
    for (std::size_t k = 0; k < lineas.size(); ++k) {
      pf::TextOptions o;
      o.text = lineas[k].first;
      o.x = cx;
      // The four lines stand at 78, 56, 34 and 12 above the panel's centre, which leaves the lower
      // half for the two buttons.
      o.y = cy - 78 + float(k) * 22;
      o.fontSize = 15;
      panel_.text(o, lineas[k].second, "mejoraTexto" + std::to_string(k + 1));
    }
  }

  void cerrarPanel() {
    panelAbierto_ = false;
    panel_.clear();
    panelFondo_->isVisible = si_->isVisible = no_->isVisible = false;
    ocultarBotones(false);
  }

  void confirmar() {
    // mejoraPendiente_ keeps its value after a refusal with the No button, so the open flag is
    // what blocks a late confirmation.
    if (!panelAbierto_ || mejoraPendiente_ < 1) return;
    const Stat s = kStats[std::size_t(mejoraPendiente_ - 1)];
    // A result other than Comprado leaves gold and level as they were, so the code below can
    // redraw from the globals in either case.
    const ResultadoCompra r = comprarMejora(game_, s);
    if (r == ResultadoCompra::Comprado) {
      sonido("audio/SE/Up3.mp3");
      // One purchase raises one stat by one level, and the hero's level is the sum of the stat
      // levels less a constant, so adding 1 keeps it right without a new count.
      ++nivelHeroe_;
    } else {
      sonido("audio/SE/Buzzer1.mp3");
    }
    estados_ = calculoValoresSiguientes(game_);
    mejoraPendiente_ = 0;
    cerrarPanel();
    aplicarEstados(false);
  }

  void abrirInfo() {
    sonido("audio/SE/Chime2.mp3");
    overlayAbierto_ = true;
    const Texts& T = idiomaControl(game_);
    const float cx = pf::Display::contentWidth / 2, cy = pf::Display::contentHeight / 2;
    // Wider than the content area, so the backdrop runs past both sides.
    overlay_.image("elements/compraPJ.png", pf::Display::contentWidth * 1.1f,
                   pf::Display::contentHeight * 0.6f, cx, cy, "infoFondo");
    // The table's seven lines each end in a line break; the last one would
    // add an empty line below the text and push it off the overlay's centre.
    pf::TextOptions o;
    o.text = T.info;
    while (!o.text.empty() && o.text.back() == '\n') o.text.pop_back();
    o.x = cx;
    o.y = cy;
    o.fontSize = 11;
    overlay_.text(o, kBlanco, "infoTexto");
    cerrarInfo_ = overlay_.image("elements/backButton.png", 48, 48, cx, cy + 95, "cerrarInfo");
    ocultarBotones(true);
    botonTocable(cerrarInfo_, {1, 0, 0}, [this] {
      sonido("audio/SE/Cancel1.mp3");
      // The flag drops before aplicarEstados runs, or the row buttons would stay hidden.
      // cerrarInfo_ is emptied so that the screen's touch handler no longer tints a removed image.
      overlayAbierto_ = false;
      cerrarInfo_.reset();
      overlay_.clear();
      ocultarBotones(false);
      aplicarEstados(false);
      return true;
    });
  }

  void salir() {
    // With the panel or the overlay open, the back action is ignored; those have to be closed
    // first.
    if (guard_.left() || panelAbierto_ || overlayAbierto_) return;
    // The claim comes before the save and the scene change, so a second tap cannot repeat them.
    // show resets the guard for the next visit.
    if (!guard_.claim("myHeroes")) return;
    SaveDatosNube(game_);
    sonido("audio/SE/Cancel1.mp3");
    game_.secondsLeft = game_.secondsIni;
    overlay_.clear();
    panel_.clear();
    showing_.clear();
    // Emptying bola_ also makes the comparison in the spin callback fail, so the spin is not
    // started again.
    bola_.reset();
    cerrarInfo_.reset();
    pf::SceneManager::gotoScene("myHeroes", pf::Effect::Fade, 50);
  }

  Game& game_;
  // Separate groups let the panel texts and the info overlay be cleared without touching the grid.
  Showing showing_, panel_, overlay_;
  LeaveGuard guard_;
  MarcadorOro oro_;
  float top_ = 0;
  // Counted in show and then raised by confirmar, so it is not recomputed on each redraw.
  int nivelHeroe_ = 1;
  int mejoraPendiente_ = 0;
  bool panelAbierto_ = false, overlayAbierto_ = false;
  // Computed from the globals, so it must be refreshed after a purchase and before the grid is
  // redrawn.
  EstadosMejora estados_{};
  std::array<Fila, 7> filas_{};
  pf::ImagePtr atras_, info_, panelFondo_, si_, no_, cerrarInfo_;
  pf::TextPtr nombrePJ_, cabeceraLVL_, nivelTexto_, descripcion_;
  pf::SpritePtr bola_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearEscenaUpgrade(Game& game) { return std::make_unique<Upgrade>(game); }

}  // namespace ostrevia
