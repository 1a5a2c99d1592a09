// level6: the door-row room (see level6.h).
#include "levels/rooms/level6.h"

#include <string>

namespace ostrevia {

namespace {

// A door: its tile, and the wall (row) it stands in.
struct DoorTile {
  float tx, ty;
};

// Doors 1 to 18, row by row from the bottom wall up.
constexpr DoorTile kDoors[Level6Scene::kPuertas] = {
    {4, 40}, {8, 40}, {12, 40},                                // row 1
    {4, 30}, {7, 30}, {9, 30}, {12, 30},                       // row 2
    {4, 19}, {6, 19}, {8, 19}, {10, 19}, {12, 19},             // row 3
    {3, 10}, {5, 10}, {7, 10}, {9, 10}, {11, 10}, {13, 10}};   // row 4

// First and last door of each row.
constexpr int kRowFirst[Level6Scene::kFilas] = {1, 4, 8, 13};
constexpr int kRowLast[Level6Scene::kFilas] = {3, 7, 12, 18};

// In front of a door: the hero's centre within 10 px across and from the
// door's centre down to 34 px below it, the side he comes from.
constexpr float kAcross = 10, kBelow = 34;

const char* kOpenSound = "audio/SE/Open5.mp3";

}  // namespace

RoomConfig level6Card() {
  RoomConfig c;
  c.nombreNivel = "level6";
  c.tituloEs = "nivel6";
  c.mapFile = "maps/level6Puertas.json";
  c.mapX = 0;
  c.camera = CameraMargins{-96, 96, -9.6f, 6.4f};
  c.start = {8, 48};
  c.crystal = {8, 2.5f};
  c.siguiente = "level7";
  c.sonidos = {kOpenSound};
  return c;
}

Level6Scene::Level6Scene(Game& g) : LevelScene(g, level6Card()) {}

std::unique_ptr<pf::Scene> makeLevel6(Game& game) { return std::make_unique<Level6Scene>(game); }

void Level6Scene::crearObjetosSala() { crearPuertas(); }

void Level6Scene::registrarSala() {
  escucharFrame([this] { comprobarPuertas(); });
}

void Level6Scene::crearPuertas() {
  auto sheet = pf::Display::newImageSheet("charas/door1.png", {32, 32, 96});
  pf::Sequence opening;
  opening.name = "opening";
  opening.frames = {1, 13, 25, 37};
  opening.time = 500;
  opening.loopCount = 1;
  for (int fila = 0; fila < kFilas; ++fila) {
    for (int n = kRowFirst[fila]; n <= kRowLast[fila]; ++n) {
      auto door = pf::Display::newSprite(sheet, {opening});
      auto [px, py] = pf::TileMap::tilesToPixels(kDoors[n - 1].tx, kDoors[n - 1].ty);
      door->x = px;
      door->y = py;
      door->setFrame(1);   // closed
      bloqueada_[n - 1] = true;
      door->title = "Puerta" + std::to_string(n);
      ponerEnCapa("paredes", door);
      pf::BodyOptions body;
      body.type = pf::BodyType::Static;
      pf::Physics::addBody(door, body);
      puertas_[n - 1] = door;
    }
    // One door of the row is the open one.
    abierta_[fila] = pf::Random::range(kRowFirst[fila], kRowLast[fila]);
    bloqueada_[abierta_[fila] - 1] = false;
  }
}

void Level6Scene::comprobarPuertas() {
  const float hx = rig_.heroe->x, hy = rig_.heroe->y;
  for (int fila = 0; fila < kFilas; ++fila) {
    for (int n = kRowFirst[fila]; n <= kRowLast[fila]; ++n) {
      const pf::SpritePtr& door = puertas_[n - 1];
      if (hy < door->y || hy > door->y + kBelow || hx < door->x - kAcross || hx > door->x + kAcross)
        continue;
      if (!bloqueada_[n - 1]) {
        play(kOpenSound);
        door->setSequence("opening");
        door->play();
        pf::Physics::removeBody(door);   // passable while it swings open
        bloqueada_[n - 1] = true;
      }
      break;   // the doors of a row never share a box
    }
  }
}

}  // namespace ostrevia
