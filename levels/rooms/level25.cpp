// level25: its card; the room's own objects come with its map.
#include "levels/rooms/room_scene.h"

namespace ostrevia {

RoomConfig level25Card() {
  RoomConfig c = salaCard("level25", {9, 9.5f}, {15, 9}, "level26");
  c.camera.reset();   // a fixed view
  c.botonAccionShown = true;
  return c;
}

std::unique_ptr<pf::Scene> makeLevel25(Game& game) { return std::make_unique<LevelScene>(game, level25Card()); }

}  // namespace ostrevia
