// level1: three switches, three fires, all burning at build. Switch 2 turns
// fires 1 and 3, switch 1 or 3 fire 2. Leads to level2.
#include "levels/puzzles/switch_fire.h"
#include "levels/rooms/stage1_rooms.h"

namespace ostrevia {

SwitchFireCard level1Card() {
  SwitchFireCard c;
  c.room = switchRoomBase("level1", "nivel1", "maps/level1Interruptores.json", -70);
  c.room.start = {12, 7};
  c.room.crystal = {12, 7.5f};
  c.room.siguiente = "level2";
  c.fuegos = {{{10, 10}}, {{12, 10}}, {{14, 10}}};
  c.interruptores = {
      {{10, 3}, 296, 320, {2}},
      {{12, 3}, 360, 385, {1, 3}},
      {{14, 3}, 420, 445, {2}},
  };
  return c;
}

std::unique_ptr<pf::Scene> makeLevel1(Game& game) {
  return std::make_unique<SwitchFireRoom>(game, level1Card());
}

}  // namespace ostrevia
