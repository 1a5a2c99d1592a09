// "deathMatch": the challenge selection screen. Three challenge tiles, a
// panel for the selected one (goal line, record, its foe walking on the
// spot, a pulsing Play button), the back button to the menu and the two
// game-services icons. The scene stays loaded; every showing builds it
// again, with challenge 1 selected and the hero refilled.
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "challenges/challenges.h"
#include "languages/texts.h"
#include "levels/puzzles/secuencia.h"
#include "platform/platform.h"
#include "shell/menu_furniture.h"

namespace ostrevia {
namespace {

struct Reto {
  const char* tile;
  std::string Texts::*etiqueta;
  pf::Color colorEtiqueta;
  float dyEtiqueta;   // from the tile's centre
  std::string Texts::*objetivo;
  int Game::*record;
  const char* hojaEnemigo;
  int ladoEnemigo;    // frame size of the foe's sheet
  std::array<int, 4> pasos;   // "walking_down"
  double tiempoPasos;
  float dyEnemigo;    // from the panel's centre line
  const char* destino;
};

const std::array<Reto, 3> kRetos = {{
    {"backgrounds/dm1Fase.png", &Texts::dazSoldiersText, {165 / 255.0f, 0, 0}, 0, &Texts::infoDM1,
     &Game::recordDm1, "charas/Soldado1.png", 32, {2, 3, 2, 1}, 1000, -35, "deathMatch1"},
    {"backgrounds/dm2Fase.png", &Texts::zombieAttackText, {1, 1, 1}, -5, &Texts::infoDM2,
     &Game::recordDm2, "charas/Zombies.png", 32, {59, 60, 59, 58}, 1000, -35, "deathMatch2"},
    {"backgrounds/dm3Fase.png", &Texts::theFarmText, {0, 0, 0}, 0, &Texts::infoDM3, &Game::recordDm3,
     "charas/Cerditos.png", 48, {2, 1, 2, 3}, 400, -38, "deathMatch3"},
}};

constexpr float kTileAncho = 187.5f, kTileAlto = 75, kTilePaso = kTileAncho + 25;
constexpr float kMargenTexto = 8;   // between a text and the edge of what holds it

constexpr pf::Color kRimClaro{0.93f, 0.76f, 0.6f}, kRimOscuro{0.13f, 0.13f, 0.2f};
constexpr bool claro(pf::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b > 0.5f; }

constexpr pf::Color kVerdeClaro{0.5f, 1, 0.5f};
constexpr pf::Color kAzulLogros{0.5f, 0.5f, 1};

// A game-services icon: one request per press. The finger that made the
// request holds the icon until it lifts; a second finger pressing meanwhile
// asks for nothing. A finger that lifted where nothing told us (over another
// button) and presses again is a new press.
struct IconoServicio {
  pf::ImagePtr imagen;
  int dedo = 0;   // 0: no finger holds it
};

class SeleccionReto : public pf::Scene {
 public:
  explicit SeleccionReto(Game& game) : game_(game), showing_(*this) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    showing_.clear();
    guard_.reset();
    const Texts& T = idiomaControl(game_);
    retoSeleccionado_ = 1;

    crearFondo(showing_, game_, "backgrounds/Options.png");
    atras_ = crearBotonAtras(showing_, game_);
    const auto& v = game_.valores;
    leaderboards_ = {showing_.image("elements/leaderBoards.png", 50, 50, v.backButtonX - 70,
                                    v.backButtonY, "leaderBoardsButton")};
    achievements_ = {showing_.image("elements/achievementsButton.png", 50, 50,
                                    leaderboards_.imagen->x - 65, v.backButtonY, "achievementsButton")};

    game_.HP = game_.HPMax;
    game_.MP = game_.MPMax;

    crearTitulo(T);
    crearPanel(T);
    crearTiles(T);
    seleccion_ = showing_.image("elements/seleccionDM.png", kTileAncho + 10, kTileAlto + 10,
                                tiles_[0]->x, tiles_[0]->y, "seleccionDM");
    seleccionarReto(T, 1);
    conectar();
  }

 private:
  float centroX() const { return pf::Display::contentWidth / 2; }
  float centroPanel() const { return pf::Display::contentHeight / 2 + 15; }

  void crearTitulo(const Texts& T) {
    pf::TextOptions t{.text = T.deathMatchTittle,
                      .x = centroX(),
                      .y = pf::Display::screenOriginY() + 40,
                      .font = pf::Font::File,
                      .fontSize = 52};
    auto titulo = showing_.text(t, {1, 0.6f, 0}, "deathMatchTittle");
    ajustarAncho(titulo, pf::Display::actualContentWidth() - 2 * kMargenTexto);
  }

  void crearPanel(const Texts& T) {
    const float x = centroX(), P = centroPanel();
    objetivo_ = showing_.text({.text = "", .x = x, .y = P, .font = pf::Font::SystemBold, .fontSize = 16},
                              {0.52f, 0.8f, 1}, "infoDM");
    // One line, centred: in a box 200 wide the game's font would break
    // "Record:  0" in two.
    record_ = showing_.text({.text = "", .x = x, .y = P + 50, .font = pf::Font::File, .fontSize = 44},
                            {1, 0, 0}, "recordText");

    jugar_ = showing_.image("elements/menuFondoBoton.png", 160, 36, x, P + 100, "playButton");
    // A 500 ms dip to -0.4, 500 ms back, every second, the first one at once.
    pulsoBrillo(showing_, jugar_, -0.4f, 0, 500, 500, 1000);
    auto etiqueta = showing_.text({.text = T.playDMText, .x = x, .y = jugar_->y, .font = pf::Font::File,
                                   .fontSize = 30},
                                  {0, 0, 0}, "playText");
    ajustarAncho(etiqueta, jugar_->width() - 2 * kMargenTexto);

    showing_.image("elements/margenDM.png", pf::Display::contentWidth,
                   0.45f * pf::Display::contentHeight, x, pf::Display::contentHeight / 2 + 48, "margenDM");

    for (std::size_t i = 0; i < kRetos.size(); ++i) {
      const Reto& r = kRetos[i];
      auto hoja = pf::Display::newImageSheet(
          r.hojaEnemigo, {.frameWidth = r.ladoEnemigo, .frameHeight = r.ladoEnemigo, .numFrames = 96});
      auto enemigo = showing_.add(pf::Display::newSprite(
          hoja, {secuencia("walking_down", {r.pasos.begin(), r.pasos.end()}, r.tiempoPasos, pf::kForever)}));
      enemigo->x = x;
      enemigo->y = P + r.dyEnemigo;
      enemigo->title = "enemigoReto" + std::to_string(i + 1);
      enemigo->setSequence("walking_down");
      enemigo->play();
      enemigo->isVisible = i == 0;
      enemigos_[i] = enemigo;
    }
  }

  void crearTiles(const Texts& T) {
    // The outer tiles reach past the edges of a narrow screen: each label is
    // held inside the part of its tile that shows, about the tile's centre.
    const float izq = pf::Display::screenOriginX();
    const float der = izq + pf::Display::actualContentWidth();
    const float y = pf::Display::screenOriginY() + 110;
    for (std::size_t i = 0; i < kRetos.size(); ++i) {
      const Reto& r = kRetos[i];
      const float x = centroX() + (float(i) - 1) * kTilePaso;
      const std::string n = std::to_string(i + 1);
      tiles_[i] = showing_.image(r.tile, kTileAncho, kTileAlto, x, y, "retoTile" + n);
      const pf::TextOptions o{.text = T.*r.etiqueta, .x = x, .y = y + r.dyEtiqueta,
                              .font = pf::Font::File, .fontSize = 34};
      const float ancho = 2 * (std::min({kTileAncho / 2, x - izq, der - x}) - kMargenTexto);
      // A one-unit rim of the opposite lightness keeps a dark label readable
      // on a dark part of its picture, and a white one on a light part.
      const pf::Color rim = claro(r.colorEtiqueta) ? kRimOscuro : kRimClaro;
      for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        pf::TextOptions b = o;
        b.x += float(dx);
        b.y += float(dy);
        ajustarAncho(showing_.text(b, rim, "retoTileRim" + n), ancho);
      }
      ajustarAncho(showing_.text(o, r.colorEtiqueta, "retoTileText" + n), ancho);
    }
  }

  void seleccionarReto(const Texts& T, int n) {
    const Reto& r = kRetos[std::size_t(n - 1)];
    for (std::size_t i = 0; i < enemigos_.size(); ++i) enemigos_[i]->isVisible = int(i) == n - 1;
    objetivo_->setText(T.*r.objetivo);
    ajustarAncho(objetivo_, pf::Display::contentWidth - 4 * kMargenTexto);
    char linea[48];
    std::snprintf(linea, sizeof linea, "Record:  %01d", game_.*r.record);
    record_->setText(linea);
    ajustarAncho(record_, pf::Display::contentWidth - 4 * kMargenTexto);
  }

  void conectar() {
    botonTocable(jugar_, kAzulPulsado, [this] {
      const char* destino = kRetos[std::size_t(retoSeleccionado_ - 1)].destino;
      if (!guard_.claim(destino)) return true;
      sonido("audio/SE/Ice1.mp3");
      salirRetos(destino);
      return true;
    });
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
      const int n = int(i) + 1;
      tiles_[i]->onTouch([this, n](const pf::TouchEvent& e) {
        if (e.phase != pf::Phase::Ended) return false;
        retoSeleccionado_ = n;
        seleccionarReto(idiomaControl(game_), n);
        seleccion_->x = tiles_[std::size_t(n - 1)]->x;
        seleccion_->y = tiles_[std::size_t(n - 1)]->y;
        sonido("audio/SE/" + game_.PJ + "_Sword.mp3");
        return false;   // the screen-wide listener still sees the finger lift
      });
    }
    // The back button leaves 50 ms after its press; the screen is spent at
    // the press, so a Play touched in between is ignored.
    botonTocable(atras_, kAzulPulsado, [this] {
      if (!guard_.claim("menu")) return true;
      sonido("audio/SE/Cancel1.mp3");
      showing_.after(50, [this] { salirRetos("menu"); });
      return true;
    });
    conectarServicio(leaderboards_, kVerdeClaro, [this] { mostrarLeaderboards(); });
    conectarServicio(achievements_, kAzulLogros, [this] { mostrarAchievements(); });

    // colorASuOrigen: any finger lifting anywhere whitens the four icons.
    showing_.onTouch([this](const pf::TouchEvent& e) {
      if (e.phase != pf::Phase::Ended && e.phase != pf::Phase::Cancelled) return false;
      for (IconoServicio* s : {&leaderboards_, &achievements_})
        if (s->dedo == e.id) s->dedo = 0;
      for (const auto& o : {atras_, leaderboards_.imagen, achievements_.imagen, jugar_})
        if (o) o->setFillColor(kBlanco);
      return false;
    });
  }

  void conectarServicio(IconoServicio& icono, pf::Color tinte, std::function<void()> pedir) {
    IconoServicio* s = &icono;
    icono.imagen->onTouch([s, tinte, pedir = std::move(pedir)](const pf::TouchEvent& e) {
      if (e.phase == pf::Phase::Began) {
        s->imagen->setFillColor(tinte);
        if (s->dedo == 0 || s->dedo == e.id) {
          s->dedo = e.id;
          pedir();
        }
        return true;
      }
      if (e.phase == pf::Phase::Ended || e.phase == pf::Phase::Cancelled) {
        s->imagen->setFillColor(kBlanco);
        s->dedo = 0;
        return true;
      }
      return false;
    });
  }

  void mostrarLeaderboards() {
    pf::GameServices* gs = game_.gpgs;
    if (!gs) return;
    if (pf::System::platformName() == "Android")
      pf::print("**** Mostrando Leaderboards de Google Play Game Services ****");
    else
      pf::print("**** Mostrando Leaderboards de Apple ****");
    gs->showLeaderboards("");
  }

  void mostrarAchievements() {
    pf::GameServices* gs = game_.gpgs;
    if (!gs) return;
    gs->showAchievements();
    pf::print("Mostrando Achievements");
  }

  // Everything of the showing goes (objects with their handlers, the Play
  // pulse, the back timer, the screen-wide listener) before the fade starts.
  void salirRetos(const std::string& destino) {
    showing_.clear();
    atras_.reset();
    jugar_.reset();
    seleccion_.reset();
    objetivo_.reset();
    record_.reset();
    leaderboards_ = {};
    achievements_ = {};
    tiles_ = {};
    enemigos_ = {};
    pf::SceneManager::gotoScene(destino, pf::Effect::Fade, 50);
  }

  Game& game_;
  Showing showing_;
  LeaveGuard guard_;   // Play and back: the screen leaves once per showing
  int retoSeleccionado_ = 1;
  pf::ImagePtr atras_, jugar_, seleccion_;
  pf::TextPtr objetivo_, record_;
  IconoServicio leaderboards_, achievements_;
  std::array<pf::ImagePtr, 3> tiles_{};
  std::array<pf::SpritePtr, 3> enemigos_{};
};

}  // namespace

void registerSeleccionReto(Game& game) {
  pf::SceneManager::registerScene("deathMatch", [&game] { return std::make_unique<SeleccionReto>(game); });
}

}  // namespace ostrevia
