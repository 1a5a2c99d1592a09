// Every way out of every combat room of stage three (its exit crystal, YES
// and NO on the continue prompt) leaves nothing of the room behind: no
// timer, tween, listener, object or body, and nothing of it runs in the 200
// frames after. Each room is left busy: a swing under way and, where the
// hero has a skill, a ball in flight.
#include <gtest/gtest.h>

#include "support/exits.h"

namespace ostrevia::testing {
namespace {

class Rooms3Exits : public FightFixture {};

TEST_F(Rooms3Exits, EveryWayOutOfEveryRoomLeavesNothingBehind) {
  for (const char* name : {"level21", "level23", "level27", "level28", "level29"}) {
    for (Salida way : {Salida::Cristal, Salida::Si, Salida::No}) {
      SCOPED_TRACE(std::string(name) + " by " + nombreSalida(way));
      presetSave("Cron_Sk.txt", "3");   // two balls a cast
      bootRoom(name);
      freeze();
      pressSkill();
      step();
      releaseSkill();
      step(20);   // the cast pose has ended: a sword swing may start
      pressAttack();
      step();
      releaseAttack();
      expectLeavesNothing(*this, way, {"audio/SE/Slash2.mp3", "audio/SE/Monster7.mp3"});
      shutdown();
    }
  }
}

}  // namespace
}  // namespace ostrevia::testing
