// level14: (being built) the card alone for now.
#include "levels/rooms/stage2.h"

namespace ostrevia {

RoomConfig level14Card() {
  return etapaDosCard("level14", 0, {4, 13}, {10, 7.5f}, {-144, 48, 64, -80}, "level15");
}

std::unique_ptr<pf::Scene> makeLevel14(Game& game) { return std::make_unique<LevelScene>(game, level14Card()); }

}  // namespace ostrevia
