// level26: its card; the room's own objects come with its map.
#include "levels/rooms/room_scene.h"

namespace ostrevia {

RoomConfig level26Card() {
  RoomConfig c = salaCard("level26", {9, 9.5f}, {7, 9}, "level27");
  c.camera.reset();   // a fixed view
  c.botonAccionShown = true;
  return c;
}

std::unique_ptr<pf::Scene> makeLevel26(Game& game) { return std::make_unique<LevelScene>(game, level26Card()); }

}  // namespace ostrevia
