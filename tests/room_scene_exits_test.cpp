// Every way out of every room of the room scene (its exit crystal, YES and
// NO on the continue prompt) leaves nothing of the room behind. Each room is
// left busy: in the monster rooms a ball in flight, a swing under way, a
// foe's blow just landed (its lock and the hero's tint still running); in
// the puzzle rooms whatever runs there from the start (level18's spikes,
// level25's blackout still to come).
#include "support/exits.h"

namespace ostrevia::testing {
namespace {

class RoomSceneExits : public FightFixture {};

TEST_F(RoomSceneExits, EveryWayOutOfEveryRoomLeavesNothingBehind) {
  for (const char* name : {"level16", "level17", "level18", "level19", "level22", "level24", "level25", "level26"}) {
    for (Salida way : {Salida::Cristal, Salida::Si, Salida::No}) {
      SCOPED_TRACE(std::string(name) + " by " + nombreSalida(way));
      presetSave("Cron_Sk.txt", "3");
      bootRoom(name);
      freeze();
      if (numEnemigos() > 0) {
        put(heroe(), 320, 320);
        pressSkill();
        step();
        releaseSkill();
        step(20);
        pressAttack();
        step();
        releaseAttack();
        // Foe 1 lands a blow on him: its lock and his tint run on.
        fight()->foes().EnemyHitLock[1] = false;
        fight()->foes().EnemySpeed[1] = 0;
        put(foe(1), heroe()->x + 20, heroe()->y);
        step();
      }
      expectLeavesNothing(*this, way,
                          {"audio/SE/Slash2.mp3", "audio/SE/Damage1.mp3", "audio/SE/Pincho.mp3", "audio/SE/Magic4.mp3"});
      shutdown();
    }
  }
}

}  // namespace
}  // namespace ostrevia::testing
