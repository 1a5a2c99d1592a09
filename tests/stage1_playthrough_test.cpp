// The whole of stage one played by script, from level0 to the request of
// "victoryLvl9", with Cron at level 1: in normal mode within the stage clock
// (20 s at level0, 10 s per exit crystal, 60 s per time crystal), and again
// in easy mode. Each room is played the way a player would, with the pad:
// the switch, lever and ball rooms by their routes (support/stage1_routes.h),
// the door, rock and Death rooms by their players (support/stage1_routes2.h);
// level6's doors are tried in turn, the rocks and the figure are watched.
#include <cstdio>
#include <string>
#include <vector>

#include "support/stage1_play.h"

namespace ostrevia::testing {
namespace {

class Stage : public Stage1Player {
 protected:
  void report(const std::vector<Visit>& visits) {
    for (const Visit& v : visits)
      std::printf("  %-7s entered with %4d s, played in %5.1f s\n", v.room.c_str(), v.entered, v.seconds);
    std::printf("  victoryLvl9 asked for with %d s left\n", game().secondsLeft);
  }
};

TEST_F(Stage, NormalModeWithCronAtLevelOneWinsTheStageWithinTheClock) {
  boot("level0");
  ASSERT_EQ(game().PJ, "Cron");
  ASSERT_DOUBLE_EQ(game().Speed, 4);
  ASSERT_EQ(game().mode, "normal");
  EXPECT_EQ(clockText(), "00:20");
  const std::vector<Visit> visits = playStage();
  report(visits);
  ASSERT_EQ(visits.size(), 10u);
  EXPECT_EQ(pf::SceneManager::requests().back(), "victoryLvl9");
  EXPECT_EQ(game().continue_, 0) << "no continue on the way";
  EXPECT_GT(game().secondsLeft, 10) << "the last exit's 10 s and more left";
  // The trap rooms leave a third of the clock they had (level7 with its time crystal).
  for (const Visit& v : visits) {
    const int had = v.entered + (v.room == "level7" ? 60 : 0);
    if (v.room == "level6" || v.room == "level7" || v.room == "level9") {
      EXPECT_LE(v.seconds, had * 2.0 / 3) << v.room;
    }
  }
  step(2);
  EXPECT_EQ(pf::SceneManager::loaded("level9"), nullptr) << "level9 tore itself down";
}

TEST_F(Stage, EasyModeWinsTheStageOnItsHourLongClock) {
  presetSave("Mode.txt", "easy");
  boot("level0");
  ASSERT_EQ(game().mode, "easy");
  EXPECT_EQ(clockText(), "60:00");
  EXPECT_FLOAT_EQ(find("relojTexto")->alpha, 0.01f);
  const std::vector<Visit> visits = playStage();
  report(visits);
  ASSERT_EQ(visits.size(), 10u);
  EXPECT_EQ(pf::SceneManager::requests().back(), "victoryLvl9");
  EXPECT_EQ(game().continue_, 0);
  double played = 0;
  for (const Visit& v : visits) played += v.seconds;
  // 3600 s, ten exit crystals and three time crystals, less the time played.
  EXPECT_NEAR(game().secondsLeft, 3600 + 100 + 180 - played, 12);
}


// The stage over the seeds of OSTREVIA_STAGE_SEEDS (say "81-100"), undrawn,
// each run from the world map at progress 9 by the Forgotten Castle's Play:
// how many of them reach and win each room. Skipped without it.
TEST_F(Stage, SweepOverSeeds) {
  sweepStage(*this, "stage one", [&](unsigned long long seed, SweepTally& tally) {
    presetSave("W.txt", "9");
    presetSave("Mode.txt", "normal");
    ASSERT_TRUE(playFromWorldMap("Forgotten Castle", "level0", seed));
    const std::vector<Visit> visits = playStage();
    report(visits);
    const bool all = visits.size() == 10u && asked("victoryLvl9");
    for (size_t i = 0; i < visits.size(); ++i) tally.add(visits[i].room, i + 1 < visits.size() || all, seed);
    tally.add("victoryLvl9 asked", all, seed, game().secondsLeft);
  });
}

}  // namespace
}  // namespace ostrevia::testing
