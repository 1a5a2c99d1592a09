// level15: (being built) the card alone for now.
#include "levels/rooms/stage2.h"

namespace ostrevia {

RoomConfig level15Card() {
  RoomConfig c = etapaDosCard("level15", 0, {3, 21}, {36.5f, 3}, {-176, 48, -80, 6.4f}, "level16");
  c.crystalTime = Tile{7, 7};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel15(Game& game) { return std::make_unique<LevelScene>(game, level15Card()); }

}  // namespace ostrevia
