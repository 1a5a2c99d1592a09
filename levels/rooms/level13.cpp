// level13: (being built) the card alone for now.
#include "levels/rooms/stage2.h"

namespace ostrevia {

RoomConfig level13Card() {
  RoomConfig c = etapaDosCard("level13", 0, {2, 15}, {2.5f, 3}, {-144, 48, -64, 6.4f}, "level14");
  c.crystalFromStart = false;   // shown once the ball lies on the hexagram
  c.crystalTime = Tile{10, 15};
  c.cajaTiempo = CajaTiempo{.halfWidth = 12};
  c.pasos = {"movimientoFrame", "sala", "CrystalCollision", "CrystalTimeCollision"};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel13(Game& game) { return std::make_unique<LevelScene>(game, level13Card()); }

}  // namespace ostrevia
