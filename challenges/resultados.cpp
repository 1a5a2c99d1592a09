// "victoryDeathMatch1" to "victoryDeathMatch3": the challenges' result scenes.
#include "challenges/resultados.h"

#include <climits>

#include "challenges/challenges.h"
#include "languages/texts.h"
#include "levels/puzzles/secuencia.h"
#include "shell/save_batch.h"
#include "shell/save_file.h"
#include "shell/save_store.h"

namespace ostrevia {

namespace {

// Layout: "top" and "left" are the visible screen's edges; x and y are the
// centres of the texts' boxes.
constexpr float kTituloY = 50, kCajaTitulo = 250;
constexpr float kNombreY = 92, kCajaNombre = 200;
constexpr float kEtiquetaX = 105, kEtiqueta1Y = 155, kEntreEtiquetas = 40, kCajaEtiqueta = 200;
constexpr float kHeroeY = 150;
constexpr float kCuentaTrasHeroe = 180, kCuentaBajoHeroe = 45, kCajaCuenta = 300;
constexpr float kOroTrasHeroe = 95, kCajaOro = 200;
constexpr float kRecordBajoHeroe = 150;
constexpr float kBotonSobreElFondo = 40, kBotonAncho = 160, kBotonAlto = 32;

constexpr pf::Color kRojoOscuro{179 / 255.0f, 0, 0};
constexpr pf::Color kNegro{0, 0, 0};
constexpr pf::Color kRojo{1, 0, 0};
constexpr pf::Color kAmarillo{1, 1, 0};

float top() { return pf::Display::screenOriginY(); }
float left() { return pf::Display::screenOriginX(); }
float heroeX() { return 0.35f * pf::Display::contentWidth + 30; }
float heroeY() { return top() + kHeroeY; }
float etiquetaY(int n) { return top() + kEtiqueta1Y + kEntreEtiquetas * float(n - 1); }

int sumarOro(int dinero, int oro) {
  return dinero > INT_MAX - oro ? INT_MAX : dinero + oro;
}

}  // namespace

const ResultadoRetoScene::Paso ResultadoRetoScene::kRevelado[] = {
    {3100, &ResultadoRetoScene::mostrarEnemigos},   // 3100 ms
    {1200, &ResultadoRetoScene::calcularOroDm},     // 4300
    {800, &ResultadoRetoScene::mostrarRecord},      // 5100
    {10, &ResultadoRetoScene::crearBotonDm},        // 5110
};

ResultadoRetoScene::ResultadoRetoScene(Game& game, const ResultadoReto& reto)
    : game_(game), reto_(reto), showing_(*this) {}

void ResultadoRetoScene::show(pf::ScenePhase phase) {
  if (phase != pf::ScenePhase::Will) return;
  const Texts& T = idiomaControl(game_);
  showing_.clear();
  guard_.reset();
  enemigo_.reset();
  boton_.reset();
  oro_ = 0;
  nuevoRecord_ = false;

  // Taking over: the count is this showing's; the hand-over is spent.
  cuenta_ = game_.*reto_.entrega;
  game_.*reto_.entrega = 0;
  cargarRecordDm();

  pf::Audio::stop(1);
  pf::Audio::stop(2);
  sonido("audio/ME/Victory1.mp3");
  crearPantallaDm(T);
  crearFiguras();
  revelar(0);
}

void ResultadoRetoScene::hide(pf::ScenePhase phase) {
  if (phase != pf::ScenePhase::Will) return;
  // Whatever way the scene is left, nothing of this showing goes on.
  showing_.clear();
  enemigo_.reset();
  boton_.reset();
}

// The record as the file holds it now (another copy of the game, a restore
// may have changed it since start-up). Only a missing file is created with
// "0"; one that cannot be read, or whose last line is no number, keeps the
// record the game has.
void ResultadoRetoScene::cargarRecordDm() {
  const std::string fichero(reto_.ficheroRecord);
  const std::string creamos = "Creamos " + fichero + " e inicializamos a 0";
  const auto leido = readOrCreate(fichero, "0", reto_.avisaFalta ? " FILE NOT FOUND" : creamos);
  if (!leido) {
    if (reto_.avisaFalta) {
      pf::print(" " + creamos);
      pf::print("");
    }
    game_.*reto_.record = 0;
    return;
  }
  // Each line in turn, as the console tells; the last one is the record.
  if (const auto lineas = readLinesQuietly(fichero)) {
    for (const std::string& l : *lineas) pf::print(std::string(reto_.nombreRecord) + " = " + l);
  }
  const auto valor = parseInt(*leido);
  if (!valor || *valor < 0) {   // a count, as the start-up loader reads it
    reportInvalid(fichero, *leido, std::to_string(game_.*reto_.record));
    return;
  }
  game_.*reto_.record = *valor;
}

pf::TextPtr ResultadoRetoScene::enCaja(pf::TextOptions opts, pf::Align align, float caja,
                                       pf::Color color, const std::string& titulo) {
  const float centro = opts.x;
  auto t = showing_.text(std::move(opts), color, titulo);
  switch (align) {
    case pf::Align::Left:
      t->anchorX = 0;
      t->x = centro - caja / 2;
      break;
    case pf::Align::Right:
      t->anchorX = 1;
      t->x = centro + caja / 2;
      break;
    case pf::Align::Center:
      t->anchorX = 0.5f;
      break;
  }
  ajustarAncho(t, caja);
  return t;
}

void ResultadoRetoScene::crearPantallaDm(const Texts& T) {
  const float cx = pf::Display::contentWidth / 2;
  showing_.image("backgrounds/victoryDeathMatch.png", 750, 420, cx, pf::Display::contentHeight / 2,
                 "fondoResultado");
  enCaja({.text = item(T.victoryText, 1), .x = cx, .y = top() + kTituloY, .font = pf::Font::File,
          .fontSize = 70},
         pf::Align::Center, kCajaTitulo, kBlanco, "tituloResultado");
  enCaja({.text = item(T.victoryText, reto_.nombre), .x = cx, .y = top() + kNombreY,
          .font = pf::Font::File, .fontSize = 30},
         pf::Align::Center, kCajaNombre, kRojoOscuro, "nombreReto");
  const int etiquetas[3] = {2, reto_.etiquetaCuenta, 4};   // hero, count, rewards
  for (int n = 1; n <= 3; ++n) {
    enCaja({.text = item(T.victoryText, etiquetas[n - 1]), .x = left() + kEtiquetaX, .y = etiquetaY(n),
            .font = pf::Font::File, .fontSize = 40},
           pf::Align::Right, kCajaEtiqueta, kNegro, "etiquetaResultado" + std::to_string(n));
  }
}

void ResultadoRetoScene::crearFiguras() {
  auto hoja = pf::Display::newImageSheet("charas/" + game_.PJ + ".png", {32, 32, 96});
  auto heroe =
      showing_.add(pf::Display::newSprite(hoja, {secuencia("walking_down", {2, 3, 2, 1}, 1000, pf::kForever)}));
  heroe->x = heroeX();
  heroe->y = heroeY();
  heroe->title = "PJResultado";
  heroe->setSequence("walking_down");
  heroe->play();

  const FiguraReto& f = reto_.figura;
  const pf::Sequence pose = secuencia(std::string(f.secuencia), {f.frames.begin(), f.frames.begin() + f.numFrames},
                                      f.ms, pf::kForever);
  auto hojaEnemigo = pf::Display::newImageSheet(std::string(f.hoja), {f.lado, f.lado, 96});
  enemigo_ = showing_.add(pf::Display::newSprite(hojaEnemigo, {pose}));
  enemigo_->x = heroeX();
  enemigo_->y = heroeY() + f.bajoHeroe;
  enemigo_->title = "enemigoResultado";
  enemigo_->setSequence(std::string(f.secuencia));
  if (f.numFrames > 1) enemigo_->play();
  enemigo_->isVisible = false;
}

void ResultadoRetoScene::revelar(std::size_t paso) {
  if (paso >= std::size(kRevelado)) return;
  showing_.after(kRevelado[paso].tras, [this, paso] {
    (this->*kRevelado[paso].hacer)();
    revelar(paso + 1);
  });
}

void ResultadoRetoScene::mostrarEnemigos() {
  if (enemigo_) enemigo_->isVisible = true;
  enCaja({.text = "x   " + std::to_string(cuenta_), .x = heroeX() + kCuentaTrasHeroe,
          .y = heroeY() + kCuentaBajoHeroe, .font = pf::Font::File, .fontSize = 40},
         pf::Align::Left, kCajaCuenta, kRojo, "enemigostext");
  sonido("audio/ME/Item.mp3");
}

// The gold is the player's from the moment it shows, and so is the record
// the run has set: both reach their files together, as one save.
void ResultadoRetoScene::calcularOroDm() {
  oro_ = oroReto(reto_, cuenta_);
  enCaja({.text = std::to_string(oro_), .x = heroeX() + kOroTrasHeroe, .y = etiquetaY(3),
          .font = pf::Font::File, .fontSize = 40},
         pf::Align::Left, kCajaOro, kAmarillo, "oroText");
  sonido("audio/SE/Coin.mp3");
  game_.dinero = sumarOro(game_.dinero, oro_);
  guardarResultado();
}

void ResultadoRetoScene::guardarResultado() {
  nuevoRecord_ = game_.*reto_.record < cuenta_;
  SaveBatch lote;
  lote.keepForTheRun();
  lote.set("G.txt", std::to_string(game_.dinero));
  if (nuevoRecord_) {
    game_.*reto_.record = cuenta_;
    pf::print(" Guardamos nuevo Record " + std::string(reto_.etiquetaRecord) + ": " + std::to_string(cuenta_));
    lote.set(std::string(reto_.ficheroRecord), std::to_string(cuenta_));
  }
  if (lote.commit()) pf::print(" Actualizamos fichero oro: " + std::to_string(game_.dinero));
}

// The record line says what the gold step has kept.
void ResultadoRetoScene::mostrarRecord() {
  const Texts& T = idiomaControl(game_);
  auto linea = showing_.text({.text = nuevoRecord_ ? item(T.victoryText, 9) : "",
                              .x = pf::Display::contentWidth / 2, .y = heroeY() + kRecordBajoHeroe,
                              .font = pf::Font::SystemBold, .fontSize = 18, .align = pf::Align::Center},
                             kRojo, "recordText");
  ajustarAncho(linea, pf::Display::contentWidth - 20);
  if (nuevoRecord_) {
    sonido("audio/ME/Item.mp3");
  } else {
    sonido("audio/SE/Ice1.mp3");
  }
}

void ResultadoRetoScene::crearBotonDm() {
  const Texts& T = idiomaControl(game_);
  const float cx = pf::Display::contentWidth / 2;
  const float y = pf::Display::contentHeight - kBotonSobreElFondo;
  boton_ = showing_.image("elements/menuFondoBoton.png", kBotonAncho, kBotonAlto, cx, y, "botonReto");
  auto etiqueta = showing_.text({.text = item(T.victoryText, 1), .x = cx, .y = y, .font = pf::Font::File,
                                 .fontSize = 30, .align = pf::Align::Center},
                                kNegro, "botonRetoText");
  ajustarAncho(etiqueta, kBotonAncho - 10);
  botonTocable(boton_, kAzulPulsado, [this] {
    if (guard_.left()) return false;
    if (!guard_.claim("deathMatch")) return true;
    sonido("audio/SE/Ice1.mp3");
    showing_.after(1000, [this] { salirDm(); });
    return true;
  });
  // colorASuOrigen: a touch that began on the button and ended off it.
  showing_.onTouch([this](const pf::TouchEvent& e) {
    if (e.phase == pf::Phase::Ended && boton_) boton_->setFillColor(kBlanco);
    return false;
  });
}

// Gold and record were stored at the gold step; only the leaderboard is left.
void ResultadoRetoScene::salirDm() {
  showing_.clear();
  enemigo_.reset();
  boton_.reset();
  game_.secondsLeft = game_.secondsIni;
  if (nuevoRecord_ && game_.gpgs) {
    const auto id = identificadorMarcador(reto_.marcador, pf::System::platformName());
    game_.gpgs->submitScore(std::string(id), cuenta_);
  }
  SaveDatosNube(game_);
  pf::SceneManager::gotoScene("deathMatch", pf::Effect::Fade, 400);
}

void registerResultadosReto(Game& game) {
  for (const ResultadoReto& reto : resultadosReto()) {
    pf::SceneManager::registerScene(std::string(reto.escena), [&game, &reto] {
      return std::make_unique<ResultadoRetoScene>(game, reto);
    });
  }
}

}  // namespace ostrevia
