/*
 * Plays out a victory: it takes the run's results, reveals them row by row, saves the award and
 * leads back to the world map. The constructor does the work needed once; show() resets the values
 * of the visit, builds the screen and starts a chain of timed steps. The score step fixes the gold
 * that the gold step then adds and saves, so their order matters. Screen objects, timers and touch
 * listeners belong to showing_, and clearing it ends whatever is still pending.
 */
#include "story/victory/victory_scene.h"

#include <limits>

#include "languages/texts.h"
#include "shell/save_batch.h"
#include "shell/save_store.h"
#include "story/victory/victory_services.h"

namespace ostrevia {

namespace {

// Layout: "top" and "left" are the visible screen's edges.
constexpr float kTituloY = 45, kSubtituloY = 90;
constexpr float kCajaTitulo = 300, kCajaSubtitulo = 400;
// Labels and values use boxes of the same width: labels end at the right edge of theirs, values
// start at the left edge.
constexpr float kEtiquetaX = 105, kFila1Y = 145, kEntreFilas = 40, kCaja = 200;
constexpr float kHeroeY = 135, kValorTrasHeroe = 95;
constexpr float kEstrellaEntre = 40;
constexpr float kDesbloqueoBajoFila5 = 30;
constexpr float kBotonSobreElFondo = 40;

constexpr pf::Color kAmarilloTitulo{238 / 255.0f, 238 / 255.0f, 0};
constexpr pf::Color kNegro{0, 0, 0};
constexpr pf::Color kCian{0, 1, 1};
constexpr pf::Color kRojoPuntos{205 / 255.0f, 51 / 255.0f, 51 / 255.0f};
constexpr pf::Color kAmarilloOro{1, 1, 0};
constexpr pf::Color kRojo{1, 0, 0};

// The five row labels, as entries of victoryText: hero, continues, time,
// score, rewards.
constexpr int kEtiquetas[5] = {2, 11, 12, 13, 4};

float top() { return pf::Display::screenOriginY(); }
float left() { return pf::Display::screenOriginX(); }
// Rows count from 1: row 1 lies 145 below the visible top, row 5 at 145 + 4 * 40 = 305.
float filaY(int fila) { return top() + kFila1Y + kEntreFilas * float(fila - 1); }
float heroeX() { return 0.35f * pf::Display::contentWidth + 30; }

int sumarOro(int dinero, int oro) {
  // Stops at the largest int instead of overflowing. The amount must not be negative, or the
  // subtraction itself could overflow; the cards' amounts are all zero or more.
  return dinero > std::numeric_limits<int>::max() - oro ? std::numeric_limits<int>::max() : dinero + oro;
}

}  // namespace

// Each delay counts from the step before, so changing one shifts all later steps. The score step
// must stay ahead of the gold step: it sets oroGanado_ and raises the boss level that the gold
// step writes.
const VictoryScene::Paso VictoryScene::kRevelado[] = {
    {6000, &VictoryScene::mostrarContinues},   // 6000 ms
    {2500, &VictoryScene::mostrarTiempo},      // 8500
    {2500, &VictoryScene::puntuar},            // 11000
    {1000, &VictoryScene::mostrarOro},         // 12000
    {1500, &VictoryScene::mostrarDesbloqueo},  // 13500
    {10, &VictoryScene::crearBotonWorldMap},   // 13510
};

VictoryScene::VictoryScene(Game& game, const VictoryCard& card)
    : game_(game), card_(card), showing_(*this) {
  pf::OwnerScope scope(ownerId());
  pf::Physics::start();
  // Physics stays paused until the scene is fully shown; show() resumes it in the Did phase and
  // hide() pauses it again.
  pf::Physics::pause();
  desbloquearLogro(game_, card_.logro);
}

void VictoryScene::show(pf::ScenePhase phase) {
  if (phase == pf::ScenePhase::Did) {
    pf::Physics::resume();
    return;
  }
  const Texts& T = idiomaControl(game_);
  // Empties what an earlier visit may have left before the new one is built, as the scene object
  // is used again.
  showing_.clear();
  oroGanado_ = 0;
  // The count is copied before the game's own is zeroed; the continues row and the score step work
  // from the copy.
  continuesUsados_ = game_.continue_;
  game_.continue_ = 0;
  // The gold step may advance worldMapControl, so the first-clear checks need the value from
  // before it.
  progresoInicial_ = game_.worldMapControl;
  // Without this the exit claimed on an earlier visit would leave the button dead on the next one.
  guard_.reset();
  scorePointsText_.reset();
  boton_.reset();

  pf::Audio::stop(1);
  pf::Audio::stop(2);
  sonido("audio/ME/Fanfare2.mp3");
  crearPantallaVictoria(T);
  crearHeroe();
  revelar(0);
}

void VictoryScene::hide(pf::ScenePhase phase) {
  if (phase != pf::ScenePhase::Will) return;
  pf::Physics::pause();
  // Whatever way the scene is left, nothing of this showing goes on.
  showing_.clear();
  // These handles are held outside showing_, so clear() cannot release them.
  scorePointsText_.reset();
  boton_.reset();
}

void VictoryScene::crearPantallaVictoria(const Texts& T) {
  const float cx = pf::Display::contentWidth / 2;
  showing_.image("backgrounds/victoryLvlBackground.png", 750, 420, cx, pf::Display::contentHeight / 2,
                 "fondoVictoria");

  linea({.text = item(T.victoryText, 10), .x = cx, .y = top() + kTituloY, .font = pf::Font::File,
         .fontSize = 100},
        kAmarilloTitulo, "tituloVictoria", 0.5f, kCajaTitulo);
  linea({.text = item(T.victoryText, card_.subtitulo), .x = cx, .y = top() + kSubtituloY,
         .font = pf::Font::File, .fontSize = 30},
        kBlanco, "subtituloVictoria", 0.5f, kCajaSubtitulo);
  // Right-aligned in their box: the right edge stays where the box ends.
  for (int fila = 1; fila <= 5; ++fila) {
    // With anchor 1 the x given is the right edge of the text: 105 + 100 = 205 from the visible
    // left side.
    linea({.text = item(T.victoryText, kEtiquetas[fila - 1]), .x = left() + kEtiquetaX + kCaja / 2,
           .y = filaY(fila), .font = pf::Font::File, .fontSize = 40},
          kNegro, "etiquetaFila" + std::to_string(fila), 1, kCaja);
  }
}

void VictoryScene::crearHeroe() {
  auto sheet = pf::Display::newImageSheet("charas/" + game_.PJ + ".png", {32, 32, 96});
  // The chosen hero walks on the spot: four frames in a second, repeated for as long as the
  // showing lasts.
  pf::Sequence andar;
  andar.name = "walking_down";
  andar.frames = {2, 3, 2, 1};
  andar.time = 1000;
  andar.loopCount = pf::kForever;
  auto heroe = showing_.add(pf::Display::newSprite(sheet, {andar}));
  heroe->x = heroeX();
  heroe->y = top() + kHeroeY;
  heroe->title = "PJVictoria";
  heroe->setSequence("walking_down");
  heroe->play();
}

pf::TextPtr VictoryScene::linea(pf::TextOptions opts, pf::Color color, const std::string& titulo,
                                float anchorX, float maxW) {
  auto t = showing_.text(std::move(opts), color, titulo);
  t->anchorX = anchorX;
  ajustarAncho(t, maxW);
  return t;
}

// Left-aligned in a box that starts where the hero's column ends.
pf::TextPtr VictoryScene::valor(int fila, const std::string& texto, pf::Color color,
                                const std::string& titulo) {
  // With anchor 0 the x is the left edge of the text, 95 - 100 = 5 to the left of the hero's
  // centre.
  return linea({.text = texto, .x = heroeX() + kValorTrasHeroe - kCaja / 2, .y = filaY(fila),
                .font = pf::Font::SystemBold, .fontSize = 24},
               color, titulo, 0, kCaja);
}

// Waits for one step, runs it, then calls itself for the next, so a single reveal timer is pending
// at a time. Clearing showing_ cancels that timer and with it the rest of the chain.
void VictoryScene::revelar(std::size_t paso) {
  if (paso >= std::size(kRevelado)) return;
  showing_.after(kRevelado[paso].tras, [this, paso] {
    (this->*kRevelado[paso].hacer)();
    revelar(paso + 1);
  });
}

void VictoryScene::mostrarContinues() {
  valor(2, std::to_string(continuesUsados_), kCian, "continuesText");
  sonido("audio/ME/Item.mp3");
}

void VictoryScene::mostrarTiempo() {
  // Stage cards hide the time in easy mode, the tutorial shows it and boss cards show dashes. The
  // clock still holds the run's value here; it is reset only on the way out.
  valor(3, card_.tiempo(game_.mode, game_.secondsLeft), kCian, "tiempoText");
  sonido("audio/SE/Powerup.mp3");
}

void VictoryScene::puntuar() {
  // Must run once per showing, because a boss card's function raises the level each time it is
  // called.
  const Recuento r = card_.puntuar(game_, card_, continuesUsados_, progresoInicial_);
  oroGanado_ = r.oro;
  if (r.estrellas) {
    for (int i = 0; i < 4; ++i)
      showing_.image("elements/star.png", 32, 32, heroeX() + kEstrellaEntre * float(i), filaY(4),
                     "estrella" + std::to_string(i + 1));
  } else {
    scorePointsText_ = valor(4, r.texto, kRojoPuntos, "scorePointsText");
  }
  sonido("audio/ME/Item.mp3");
  // Sent only when the step returned a number and the card names a leaderboard; the tutorial has
  // neither.
  if (r.puntuacion && !card_.marcador.empty()) enviarPuntuacion(game_, card_.marcador, *r.puntuacion);
}

void VictoryScene::mostrarOro() {
  // The row shows what this win pays, not the player's total.
  valor(5, std::to_string(oroGanado_), kAmarilloOro, "oroText");
  sonido("audio/SE/Coin.mp3");
  // The total must grow before guardarPremio, which writes it as it stands.
  game_.dinero = sumarOro(game_.dinero, oroGanado_);
  guardarPremio();
}

// The gold, the progress step (only from the card's own value, as saveMap
// does) and the raised boss level reach their files together.
void VictoryScene::guardarPremio() {
  SaveBatch lote;
  lote.keepForTheRun();   // shown as paid: the player's even if the disk says no
  lote.set("G.txt", std::to_string(game_.dinero));
  // Decided before the counter changes, since both the write and the later log line depend on it.
  // The level 9 card moves 9 to 10; replayed at 15, it leaves the progress alone.
  const bool avanza = game_.worldMapControl == card_.nivelDesde;
  if (avanza) {
    game_.worldMapControl = card_.nivelHasta;
    pf::print("Guardamos nuevoNivel: " + std::to_string(card_.nivelHasta));
    lote.set("W.txt", std::to_string(game_.worldMapControl));
  }
  const std::string jefe = card_.jefe ? std::string(card_.jefe->nombre) : "";
  // Already raised by registrarJefe at the score step, so it is written as it is.
  const int nivel = card_.jefe ? game_.*(card_.jefe->nivel) : 0;
  if (card_.jefe) lote.set(jefe + ".txt", std::to_string(nivel));
  // A failed commit skips only the log lines; the gold, progress and level in memory keep their
  // new values.
  if (!lote.commit()) return;
  if (avanza) pf::print(" Actualizamos fichero worldMap: " + std::to_string(game_.worldMapControl));
  pf::print(" Actualizamos fichero oro: " + std::to_string(game_.dinero));
  if (card_.jefe) pf::print(" " + jefe + ".txt = " + std::to_string(nivel));
}

void VictoryScene::mostrarDesbloqueo() {
  // Created empty and filled only for a first clear; on a replay the line stays blank and another
  // sound plays.
  auto linea = showing_.text({.text = "", .x = pf::Display::contentWidth / 2,
                              .y = filaY(5) + kDesbloqueoBajoFila5, .font = pf::Font::System,
                              .fontSize = 18, .align = pf::Align::Center},
                             kRojo, "desbloqueoText");
  // A first clear is judged by the progress as the showing began: the
  // progress itself has moved at the gold step.
  if (progresoInicial_ <= card_.nivelDesde) {
    linea->setText(std::string(game_.idioma == "es" ? card_.desbloqueoEs : card_.desbloqueoEn));
    ajustarAncho(linea, pf::Display::contentWidth - 20);
    const bool android = pf::System::platformName() == "Android";
    sonido(android ? "audio/ME/Shock.ogg" : "audio/ME/Shock.mp3");
  } else {
    sonido("audio/SE/Ice1.mp3");
  }
}

void VictoryScene::crearBotonWorldMap() {
  const Texts& T = idiomaControl(game_);
  const float cx = pf::Display::contentWidth / 2;
  const float y = pf::Display::contentHeight - kBotonSobreElFondo;
  // Kept in a member so that the touch listener below can restore its colour.
  boton_ = showing_.image("elements/menuFondoBoton.png", 160, 32, cx, y, "botonWorldMap");
  auto etiqueta = showing_.text({.text = T.worldMapText, .x = cx, .y = y, .font = pf::Font::File,
                                 .fontSize = 30, .align = pf::Align::Center},
                                kNegro, "botonWorldMapText");
  ajustarAncho(etiqueta, 150);
  botonTocable(boton_, kAzulPulsado, [this] {
    if (guard_.left()) return false;
    // The first tap claims the exit; further taps during the wait are taken by the button but
    // start no second exit.
    if (!guard_.claim("worldMap")) return true;
    sonido("audio/SE/Ice1.mp3");
    // The wait is a timer of the showing, so if the scene is hidden by other means first, this
    // exit is dropped.
    showing_.after(1000, [this] { salirVictoria(); });
    return true;
  });
  // colorASuOrigen: a touch that began on the button and ended off it.
  showing_.onTouch([this](const pf::TouchEvent& e) {
    // Takes the pressed tint off wherever the touch ends, which the button's own handler would not
    // see outside its area.
    if (e.phase == pf::Phase::Ended && boton_) boton_->setFillColor(kBlanco);
    return false;
  });
}

void VictoryScene::salirVictoria() {
  showing_.clear();
  scorePointsText_.reset();
  boton_.reset();
  // Safe for the summary only at this point: the time row and the score step have already read
  // secondsLeft.
  game_.secondsLeft = game_.secondsIni;
  // The award was stored at the gold step; only the cloud hook is left.
  SaveDatosNube(game_);
  pf::SceneManager::gotoScene("worldMap", pf::Effect::Fade, 2000);
}

}  // namespace ostrevia
