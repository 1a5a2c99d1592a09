// level9: the death-chase room (see level9.h).
#include "levels/rooms/level9.h"
#include "levels/puzzles/room_objects.h"

namespace ostrevia {

namespace {

const char* kReveal = "audio/SE/Saint6.mp3";
const char* kStart = "audio/SE/Devil3.mp3";
const char* kCaught = "audio/SE/Darkness7.mp3";

constexpr Tile kLaMuerteStart{3, 11};
constexpr double kRevealMs = 12000;
// The figure notices the hero as "near" inside these gaps.
constexpr float kNear = 32;
// The catch box: 20 px across, 28 px along y, ends included.
constexpr float kCatchX = 20, kCatchY = 28;

}  // namespace

RoomConfig level9Card() {
  RoomConfig c;
  c.nombreNivel = "level9";
  c.tituloEs = "nivel9";
  c.mapFile = "maps/level9LaMuerte.json";
  c.mapX = -35;
  c.camera = CameraMargins{-208, 48, -80, 80};
  c.start = {8.5f, 12};
  c.siguiente = "victoryLvl9";
  c.crystalStyle.needsShown = true;   // taken only once revealed
  c.sonidos = {kReveal, kStart, kCaught};
  return c;
}

Level9Scene::Level9Scene(Game& g) : LevelScene(g, level9Card()) {}

std::unique_ptr<pf::Scene> makeLevel9(Game& game) { return std::make_unique<Level9Scene>(game); }

void Level9Scene::crearObjetosSala() {
  // The crystal's tile is drawn at each build, x before y; the standard step
  // made it at the card's tile, so it moves there now, hidden until the reveal.
  const int tx = pf::Random::range(5, 11);
  const int ty = pf::Random::range(11, 16);
  moverCrystal({static_cast<float>(tx), static_cast<float>(ty)});
  Crystal_->isVisible = false;
  crearLaMuerte(kLaMuerteStart);
  crearAnimacionMuerte();
}

void Level9Scene::cargarSonidosSala() {
  pf::Audio::stop(2);
  pf::PlayOptions o;
  o.channel = 2;
  pf::Audio::play(sonidos_[kStart], o);
}

void Level9Scene::registrarSala() {
  // After CrystalCollision, so that a pick-up beats a catch in one frame.
  timerCrystal_ = despues(kRevealMs, [this] { mostrarCrystalLvl9(); });
  escucharFrame([this] { moverLaMuerte(); });
  escucharFrame([this] { colisionLaMuerte(); });
}

void Level9Scene::crearLaMuerte(Tile t) {
  auto sheet = pf::Display::newImageSheet("charas/LaMuerte.png", {32, 32, 12});
  auto seq = [](const char* name, std::vector<int> frames) {
    pf::Sequence s;
    s.name = name;
    s.frames = std::move(frames);
    s.time = 600;
    s.loopCount = pf::kForever;
    return s;
  };
  LaMuerte_ = pf::Display::newSprite(
      sheet, {seq("d", {2, 3, 2, 1}), seq("l", {5, 6, 5, 4}), seq("r", {8, 9, 8, 7}), seq("u", {11, 12, 11, 10})});
  colocar(LaMuerte_, t);
  LaMuerteSpeed = 2.8;
  LaMuerte_->title = "LaMuerte";
  ponerEnCapa("objetosSuperioresHeroe", LaMuerte_);
  LaMuerte_->setSequence("d");
  LaMuerte_->play();
  LaMuerteMiraIzquierda = LaMuerteMiraDerecha = LaMuerteMiraArriba = LaMuerteMiraAbajo = false;
}

void Level9Scene::crearAnimacionMuerte() {
  auto sheet = pf::Display::newImageSheet("animations/Death1.png", {192, 192, 25});
  pf::Sequence off;
  off.name = "off";
  off.frames = {25};
  off.time = 1;
  off.loopCount = 1;
  pf::Sequence on;
  on.name = "on";
  on.start = 1;
  on.count = 25;
  on.time = 1500;
  on.loopCount = 1;
  animacion_ = pf::Display::newSprite(sheet, {off, on});
  animacion_->title = "deathAnimation";
  // Where a catch would put it: on the hero, 16 px above his centre.
  animacion_->x = rig_.heroe->x;
  animacion_->y = rig_.heroe->y - 16;
  ponerEnCapa("objetosSuperioresHeroe", animacion_);
  animacion_->setSequence("off");
  animacion_->play();
}

void Level9Scene::mirar(bool& flag, const char* sequence) {
  if (flag) return;
  LaMuerteMiraIzquierda = LaMuerteMiraDerecha = LaMuerteMiraArriba = LaMuerteMiraAbajo = false;
  flag = true;
  LaMuerte_->setSequence(sequence);
  LaMuerte_->play();
}

void Level9Scene::moverLaMuerte() {
  if (finNivel_) return;
  const float hx = rig_.heroe->x, hy = rig_.heroe->y;
  float& mx = LaMuerte_->x;
  float& my = LaMuerte_->y;
  const float s = static_cast<float>(LaMuerteSpeed);
  // The horizontal gap first, then the vertical one; near, a diagonal step.
  if (hx < mx - kNear) {
    mx -= s;
    mirar(LaMuerteMiraIzquierda, "l");
  } else if (hx > mx + kNear) {
    mx += s;
    mirar(LaMuerteMiraDerecha, "r");
  } else if (hy <= my - kNear) {
    my -= s;
    mirar(LaMuerteMiraArriba, "u");
  } else if (hy >= my + kNear) {
    my += s;
    mirar(LaMuerteMiraAbajo, "d");
  } else {
    LaMuerteMiraIzquierda = LaMuerteMiraDerecha = LaMuerteMiraArriba = LaMuerteMiraAbajo = false;
    if (hx < mx && hy <= my) {
      mx -= s;
      my -= s;
    } else if (hx > mx && hy <= my) {
      mx += s;
      my -= s;
    } else if (hx < mx && hy >= my) {
      mx -= s;
      my += s;
    } else if (hx > mx && hy >= my) {
      mx += s;
      my += s;
    }
  }
}

void Level9Scene::colisionLaMuerte() {
  if (finNivel_) return;
  const float hx = rig_.heroe->x, hy = rig_.heroe->y;
  const float mx = LaMuerte_->x, my = LaMuerte_->y;
  if (hx < mx - kCatchX || hx > mx + kCatchX || hy < my - kCatchY || hy > my + kCatchY) return;
  hud_.textoHPHeroe->setText("HP: " + std::to_string(game.HPMax) + " / 0");
  hud_.textoHPHeroe->setFillColor(1, 0, 0);
  play(kCaught);
  animacion_->x = hx;
  animacion_->y = hy - 16;
  animacion_->setSequence("on");
  animacion_->play();
  rig_.heroe->setSequence("muerto");
  finNivel_ = true;
  pjMuere();
}

void Level9Scene::mostrarCrystalLvl9() {
  if (finNivel_) return;   // a dead hero never sees it in this build
  CrystalAparece_ = true;
  Crystal_->isVisible = true;
  play(kReveal);
}

}  // namespace ostrevia
