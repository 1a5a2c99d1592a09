// level3: four switches, four fires, all burning at build; only switches 2
// and 3 together put them all out. At the reveal a second crystal sprite is
// built over the first. Leads to level4.
#include "levels/puzzles/switch_fire.h"
#include "levels/rooms/stage1_rooms.h"

namespace ostrevia {

SwitchFireCard level3Card() {
  SwitchFireCard c;
  c.room = switchRoomBase("level3", "nivel3", "maps/level3Interruptores.json", -70);
  c.room.start = {12, 7};
  c.room.crystal = {17.5f, 7.5f};
  c.room.siguiente = "level4";
  c.fuegos = {{{9, 10}}, {{11, 10}}, {{13, 10}}, {{15, 10}}};
  c.interruptores = {
      {{9, 3}, 262, 288, {2}},
      {{11, 3}, 328, 352, {1, 3}},
      {{13, 3}, 388, 413, {2, 4}},
      {{15, 3}, 452, 477, {3}},
  };
  c.segundoCrystal = Tile{17.5f, 7.5f};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel3(Game& game) {
  return std::make_unique<SwitchFireRoom>(game, level3Card());
}

}  // namespace ostrevia
