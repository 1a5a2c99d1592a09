// level18: its card; the room's own objects come with its map.
#include "levels/rooms/room_scene.h"

namespace ostrevia {

RoomConfig level18Card() { return salaCard("level18", {2, 5.5f}, {33, 5}, "level19"); }

std::unique_ptr<pf::Scene> makeLevel18(Game& game) { return std::make_unique<LevelScene>(game, level18Card()); }

}  // namespace ostrevia
