// The puzzle rooms in a row through their real exits: level3, level4 and
// level5 won one after the other by their routes, the clock carried from
// room to room, as the stage's play-through will meet them.
#include <cstdio>

#include "support/stage1_routes.h"

namespace ostrevia::testing {
namespace {

using RoomChain = Stage1Fixture;

TEST_F(RoomChain, Level3ThenLevel4ThenLevel5WinInARowOnTheCarriedClock) {
  // level3 entered with what a brisk player keeps after level2's time
  // crystal; the rest follows from the rooms themselves.
  enterRoom("level3", 40);
  const RouteWin rooms[] = {{"level3", &kLevel3Route, "level4"},
               {"level4", &kLevel4Route, "level5"},
               {"level5", &kLevel5Route, "level6"}};
  for (const auto& r : rooms) {
    SCOPED_TRACE(r.room);
    ASSERT_TRUE(stepUntilScene(r.room, 120));
    LevelScene* room_ = room();
    ASSERT_TRUE(room_);
    const int arrived = game().secondsLeft;
    frames_ = 0;
    ASSERT_TRUE(playRoute(*r.route));
    ASSERT_TRUE(room_->finNivel());
    EXPECT_GT(game().HP, 0);
    EXPECT_EQ(pf::SceneManager::requests().back(), r.next);
    std::printf("%s: entered with %d s, won in %.1f s, left with %d s\n", r.room, arrived, frames_ / 30.0,
                game().secondsLeft);
    EXPECT_GE(game().secondsLeft - 10, arrived / 3) << "a third of the clock to spare";
  }
}

}  // namespace
}  // namespace ostrevia::testing
