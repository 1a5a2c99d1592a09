// level7: the rolling-rock room (see level7.h).
#include "levels/rooms/level7.h"

namespace ostrevia {

namespace {

const char* kQuake = "audio/BGS/Quake.mp3";
const char* kEarth = "audio/SE/Earth1.mp3";

struct RocaCard {
  const char* title;
  float tx, ty;   // start tile
};
constexpr RocaCard kRocas[2] = {{"Roca1", 44, 6.5f}, {"Roca2", 44, 10.5f}};

// A rock whose x falls below this is put back on its start tile.
constexpr double kWrapX = 52;
// A rock kills within 20 px across and 28 px along y of its centre.
constexpr float kHitX = 20, kHitY = 28;

}  // namespace

RoomConfig level7Card() {
  RoomConfig c;
  c.nombreNivel = "level7";
  c.tituloEs = "nivel7";
  c.mapFile = "maps/level7Rocas.json";
  c.mapX = -35;
  c.camera = CameraMargins{-192, -48, -16, 64};
  c.start = {2, 2.5f};
  c.crystal = {6, 14.5f};
  c.crystalTime = Tile{6, 3.5f};
  c.crystalStyle.halfWidth = 12;
  c.siguiente = "level8";
  c.sonidos = {kQuake, kEarth};
  return c;
}

Level7Scene::Level7Scene(Game& g) : LevelScene(g, level7Card()) {}

std::unique_ptr<pf::Scene> makeLevel7(Game& game) { return std::make_unique<Level7Scene>(game); }

void Level7Scene::crearObjetosSala() { crearRocas(); }

void Level7Scene::cargarSonidosSala() {
  // The quake is the room's ambient sound; the room never stops it itself.
  pf::Audio::stop(2);
  pf::PlayOptions o;
  o.channel = 2;
  o.loops = pf::kForever;
  pf::Audio::play(sonidos_[kQuake], o);
}

void Level7Scene::registrarSala() {
  escucharFrame([this] { moverRocas(); });
  escucharFrame([this] { colisionRocas(); });
}

void Level7Scene::colocar(Roca& r, double x, double y) {
  r.x = x;
  r.y = y;
  r.sprite->x = static_cast<float>(x);
  r.sprite->y = static_cast<float>(y);
}

void Level7Scene::crearRocas() {
  auto sheet = pf::Display::newImageSheet("charas/other1.png", {32, 32, 96});
  pf::Sequence rodando;
  rodando.name = "rodando_izq";
  rodando.frames = {13, 14, 15};
  rodando.time = 300;
  rodando.loopCount = pf::kForever;
  RocaSpeed = 6;
  RocaSpeed2 = 7.4;
  for (int i = 0; i < 2; ++i) {
    Roca& r = rocas_[i];
    r.sprite = pf::Display::newSprite(sheet, {rodando});
    auto [px, py] = pf::TileMap::tilesToPixels(kRocas[i].tx, kRocas[i].ty);
    r.sprite->title = kRocas[i].title;
    ponerEnCapa("objetosSuperioresHeroe", r.sprite);
    r.sprite->setSequence("rodando_izq");
    r.sprite->play();
    colocar(r, px, py);
  }
}

void Level7Scene::moverRocas() {
  // The rocks roll on whatever happens: behind the prompt, after the crystal.
  for (int i = 0; i < 2; ++i) {
    Roca& r = rocas_[i];
    if (r.x >= kWrapX) {
      colocar(r, r.x - rocaSpeed(i + 1), r.y);
    } else {
      play(kEarth);
      auto [px, py] = pf::TileMap::tilesToPixels(kRocas[i].tx, kRocas[i].ty);
      colocar(r, px, py);
    }
  }
}

void Level7Scene::colisionRocas() {
  const float hx = rig_.heroe->x, hy = rig_.heroe->y;
  for (const Roca& r : rocas_) {
    if (finNivel_) return;   // one death, whatever rolls over him afterwards
    if (hx < r.x - kHitX || hx > r.x + kHitX || hy < r.y - kHitY || hy > r.y + kHitY) continue;
    hud_.textoHPHeroe->setText("HP: " + std::to_string(game.HPMax) + " / 0");
    hud_.textoHPHeroe->setFillColor(1, 0, 0);
    play(kEarth);
    rig_.heroe->setSequence("muerto");
    finNivel_ = true;
    pjMuere();
  }
}

}  // namespace ostrevia
