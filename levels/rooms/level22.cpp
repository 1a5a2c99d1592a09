// level22: its card; the room's own objects come with its map.
#include "levels/rooms/room_scene.h"

namespace ostrevia {

RoomConfig level22Card() {
  RoomConfig c = monstruosCard("level22", {9, 11.5f}, {12, 3.5f}, "level23", {{10, 4}});
  c.mapY = 120;
  c.camera = CameraMargins{-48, 48, 105.6f, 134.4f};
  c.crystalTime = Tile{6, 11};
  c.cajaTiempo =
      CajaTiempo{.layer = "objetosSuperioresHeroe", .halfWidth = 16, .boxAbove = 42, .boxBelow = 42, .needsShown = true};
  pasoTras(c, "CrystalCollision", "CrystalTimeCollision");
  FightCard& f = *c.pelea;
  f.tipoEnemigo = "Switch1";
  f.stats = FoeStats{.hpMax = 1, .hp = 1, .atack = 3, .cooldownTime = 1500, .pow = 0, .speed = 0, .vision = 0,
                     .taunt = false, .contact = 33};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel22(Game& game) { return std::make_unique<LevelScene>(game, level22Card()); }

}  // namespace ostrevia
