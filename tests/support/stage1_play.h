// Stage one played by script, room after room, as a player plays it: the
// switch, lever and ball rooms by their routes (stage1_routes.h), the door,
// rock and Death rooms by their players (stage1_routes2.h). Shared by the
// stage play-through and the first run of the whole game.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "level_support.h"
#include "support/stage1_routes.h"
#include "support/stage1_routes2.h"

namespace ostrevia::testing {

struct Visit {
  std::string room;
  int entered = 0;   // secondsLeft at the build
  double seconds = 0;
};

class Stage1Player : public TrapRooms<Stage1Fixture> {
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
};

}  // namespace ostrevia::testing
