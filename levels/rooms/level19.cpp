// level19: the last room of stage two, ten spiders between the start and
// the exit crystal, which shows from the start: the player may fight them or
// run past. Nothing of its own beyond its card.
#include "levels/rooms/room_scene.h"

namespace ostrevia {

RoomConfig level19Card() {
  RoomConfig c = monstruosCard("level19", {3, 18}, {18, 3}, "victoryLvl19",
                               {{13, 6}, {3, 6}, {13, 15}, {3, 13}, {6, 10}, {15, 3}, {16, 9}, {18, 16}, {4, 4}, {9, 5}});
  c.camera = CameraMargins{-144, 96, -9.6f, 6.4f};
  c.pelea->tinteAcumulado = false;   // a new hit's tint replaces the running one
  masSonidos(c, kSonidosSiete);
  return c;
}

std::unique_ptr<pf::Scene> makeLevel19(Game& game) { return std::make_unique<LevelScene>(game, level19Card()); }

}  // namespace ostrevia
