// Every way out of every combat room of stage three (its exit crystal, YES
// and NO on the continue prompt) leaves nothing of the room behind: no
// timer, tween, listener, object or body, and nothing of it runs in the 200
// frames after. Each room is left busy: a swing under way and, where the
// hero has a skill, a ball in flight.
#include <gtest/gtest.h>

#include "support/fight_support.h"

namespace ostrevia::testing {
namespace {

class Rooms3Exits : public FightFixture {};

TEST_F(Rooms3Exits, EveryWayOutOfEveryRoomLeavesNothingBehind) {
  enum class Way { Crystal, Yes, No };
  for (const char* name : {"level21", "level23", "level27", "level28", "level29"}) {
    for (Way way : {Way::Crystal, Way::Yes, Way::No}) {
      const char* how = way == Way::Crystal ? "crystal" : way == Way::Yes ? "YES" : "NO";
      SCOPED_TRACE(std::string(name) + " by " + how);
      presetSave("Cron_Sk.txt", "3");   // two balls a cast
      bootRoom(name);
      freeze();
      LevelScene* r = room();
      ASSERT_TRUE(r);
      const pf::OwnerId owner = r->ownerId();
      pressSkill();
      step();
      releaseSkill();
      step(20);   // the cast pose has ended: a sword swing may start
      pressAttack();
      step();
      releaseAttack();
      if (way == Way::Crystal) {
        step(30);   // the weapon is put away again
        put(heroe(), r->crystal()->x, r->crystal()->y);
        for (int i = 0; i < 10 && !r->finNivel(); ++i) step();
        ASSERT_TRUE(r->finNivel());
        ASSERT_TRUE(asked(r->config().siguiente));
      } else {
        dieByRestart();
        waitForPrompt();
        tapTitle(way == Way::Yes ? "continueSiButton" : "continueNoButton");
      }
      for (int i = 0; i < 60 && owned(owner) != 0; ++i) step();
      ASSERT_EQ(owned(owner), 0);
      const int slashes = plays("audio/SE/Slash2.mp3"), roars = plays("audio/SE/Monster7.mp3");
      for (int i = 0; i < 200; ++i) {
        step();
        ASSERT_EQ(owned(owner), 0) << "frame " << i;
      }
      if (way == Way::No) {
        EXPECT_EQ(scene(), "gameOver");
        EXPECT_EQ(plays("audio/SE/Slash2.mp3"), slashes);
        EXPECT_EQ(plays("audio/SE/Monster7.mp3"), roars);
      }
      shutdown();
    }
  }
}

}  // namespace
}  // namespace ostrevia::testing
