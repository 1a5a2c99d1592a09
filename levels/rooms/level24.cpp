// level24: its card; the room's own objects come with its map.
#include "levels/rooms/room_scene.h"

namespace ostrevia {

RoomConfig level24Card() {
  RoomConfig c = salaCard("level24", {20.5f, 15}, {39, 27}, "level25");
  c.camera = CameraMargins{-240, 240, -105.6f, 105.6f};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel24(Game& game) { return std::make_unique<LevelScene>(game, level24Card()); }

}  // namespace ostrevia
