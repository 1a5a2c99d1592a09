// level17: its card; the room's own objects come with its map.
#include "levels/rooms/room_scene.h"

namespace ostrevia {

RoomConfig level17Card() {
  RoomConfig c = salaCard("level17", {9, 21}, {17, 14.5f}, "level18");
  c.botonAccionShown = true;
  c.crystalTime = Tile{7, 19.5f};
  c.cajaTiempo = CajaTiempo{.layer = "paredes", .halfWidth = 12, .boxAbove = 42, .boxBelow = 32, .needsShown = false};
  c.pasos.insert(c.pasos.begin() + 1, "CrystalTimeCollision");   // its test comes before the exit's
  return c;
}

std::unique_ptr<pf::Scene> makeLevel17(Game& game) { return std::make_unique<LevelScene>(game, level17Card()); }

}  // namespace ostrevia
