// level16: its card; the room's own objects come with its map.
#include "levels/rooms/room_scene.h"

namespace ostrevia {

RoomConfig level16Card() {
  return monstruosCard("level16", {5, 12}, {7, 6}, "level17", {{13, 6}, {23, 6}, {13, 15}});
}

std::unique_ptr<pf::Scene> makeLevel16(Game& game) { return std::make_unique<LevelScene>(game, level16Card()); }

}  // namespace ostrevia
