// level12: (being built) the card alone for now.
#include "levels/rooms/stage2.h"

namespace ostrevia {

RoomConfig level12Card() {
  RoomConfig c = etapaDosCard("level12", 128, {10, 12}, {10, 4}, {-160, 128, 137.6f, 108.8f}, "level13");
  c.crystalFromStart = false;   // the good switch shows it
  c.botonAccionShown = true;
  return c;
}

std::unique_ptr<pf::Scene> makeLevel12(Game& game) { return std::make_unique<LevelScene>(game, level12Card()); }

}  // namespace ostrevia
