// level8: five switches, five fires, fire 3 green at build. Switches 2, 3
// and 4, or 1, 2, 4 and 5, put them all out. Entering it ends the rolling
// rocks' ambient sound of level7. Leads to level9.
#include "levels/puzzles/switch_fire.h"
#include "levels/rooms/stage1_rooms.h"

namespace ostrevia {

SwitchFireCard level8Card() {
  SwitchFireCard c;
  c.room = switchRoomBase("level8", "nivel8", "maps/level8Interruptores.json", -60);
  c.room.start = {11, 7.5f};
  c.room.crystal = {17.5f, 7.5f};
  c.room.siguiente = "level9";
  c.fuegos = {{{8, 10}}, {{10, 10}}, {{12, 10}, false}, {{14, 10}}, {{16, 10}}};
  c.interruptores = {
      {{8, 3}, 230, 256, {2}},
      {{10, 3}, 298, 320, {1, 3}},
      {{12, 3}, 356, 380, {2, 4}},
      {{14, 3}, 420, 444, {3, 5}},
      {{16, 3}, 484, 508, {4}},
  };
  c.paraCanal2 = true;
  return c;
}

std::unique_ptr<pf::Scene> makeLevel8(Game& game) {
  return std::make_unique<SwitchFireRoom>(game, level8Card());
}

}  // namespace ostrevia
