// The whole of stage one played by script, from level0 to the request of
// "victoryLvl9", with Cron at level 1: in normal mode within the stage clock
// (20 s at level0, 10 s per exit crystal, 60 s per time crystal), and again
// in easy mode. Each room is played the way a player would, with the pad:
// the switch, lever and ball rooms by their routes (support/stage1_routes.h),
// the door, rock and Death rooms by their players (support/stage1_routes2.h);
// level6's doors are tried in turn, the rocks and the figure are watched.
#include <cstdio>

#include "level_support.h"
#include "support/stage1_routes.h"
#include "support/stage1_routes2.h"

namespace ostrevia::testing {
namespace {

struct Visit {
  std::string room;
  int entered = 0;   // secondsLeft at the build
  double seconds = 0;
};

class Stage : public TrapRooms<Stage1Fixture> {
 protected:

  bool playRoom(const std::string& name) {
    if (name == "level0") return walkPath({kLevel0Route.begin(), kLevel0Route.end() - 1}) && pushUntilWon("flechaDerecha");
    if (name == "level1") return playRoute(kLevel1Route);
    if (name == "level2")
      return walkTo({64, 1024}) && walkTo({64, 704}) && walkPath({kLevel2Route.begin(), kLevel2Route.end() - 1}) &&
             pushUntilWon("flechaDerecha");
    if (name == "level3") return playRoute(kLevel3Route);
    if (name == "level4") return playRoute(kLevel4Route);
    if (name == "level5") return playRoute(kLevel5Route);
    if (name == "level6") return playLevel6();
    if (name == "level7") return playLevel7();
    if (name == "level8") return playRoute(kLevel8Route);
    if (name == "level9") return playLevel9();
    return false;
  }

  // Plays level0 to level9 in a row; returns the visits, or fewer on a failure.
  std::vector<Visit> playStage() {
    const char* rooms[] = {"level0", "level1", "level2", "level3", "level4",
                           "level5", "level6", "level7", "level8", "level9"};
    std::vector<Visit> visits;
    LevelScene* r = room();
    for (const char* name : rooms) {
      if (!r || pf::SceneManager::currentName() != name) {
        ADD_FAILURE() << "expected " << name << ", running " << pf::SceneManager::currentName();
        return visits;
      }
      Visit v{name, game().secondsLeft, 0};
      EXPECT_EQ(clockText(), formatoReloj(v.entered)) << name << " shows the clock it was given";
      roomChecks(name);
      const int frame0 = pf::Engine::frame();
      const bool won = playRoom(name);
      v.seconds = (pf::Engine::frame() - frame0) / 30.0;
      visits.push_back(v);
      if (!won || !r->finNivel() || game().HP <= 0) {
        ADD_FAILURE() << name << " not won: hero at " << (heroe() ? heroe()->x : -1) << ", "
                      << (heroe() ? heroe()->y : -1) << ", " << game().secondsLeft << " s left";
        return visits;
      }
      if (std::string(name) == "level9") break;
      r = nextRoom(r);
    }
    return visits;
  }

  // What each room's entry must show of the stage's sound.
  void roomChecks(const std::string& name) {
    EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/Dungeon1.mp3") << name << ": the stage's music plays on";
    const auto& log = pf::Audio::log();
    if (name == "level8") {
      EXPECT_EQ(pf::Audio::channelFile(2), "") << "level8 ends level7's quake";
    }
    if (name == "level7") {
      EXPECT_EQ(pf::Audio::channelFile(2), "audio/BGS/Quake.mp3");
    }
    if (name == "level9") {
      EXPECT_NE(std::find(log.begin(), log.end(), "play 2 audio/SE/Devil3.mp3 loops=0"), log.end());
    }
  }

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

}  // namespace
}  // namespace ostrevia::testing
