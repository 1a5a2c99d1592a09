// The monster and puzzle rooms played in a row the way a player meets them,
// in normal mode within the clock, carrying the clock and the hero's HP from
// room to room: stage two from level16 to the request of its victory, and
// stage three's middle from level22 through the real level23, whose scroll
// sets the combination that opens level26's safe, to the request of level27.
#include <array>
#include <functional>

#include "support/rooms_bridges_spikes.h"
#include "support/rooms_memory_safe.h"
#include "support/rooms_monsters.h"
#include "support/rooms_switch_corners.h"
#include "support/stage3_routes.h"

namespace ostrevia::testing {
namespace {

class RoomsPlaythrough : public Stage3Fixture {
 public:
  // One room from its build to its exit: what the clock and the hero had.
  struct Visita {
    std::string room;
    int entered = 0, left = 0, hp = 0;
    double seconds = 0;
  };
  template <class Jugar>
  Visita play(const char* name, Jugar jugar) {
    Visita v;
    v.room = name;
    EXPECT_EQ(scene(), name);
    LevelScene* r = room();
    EXPECT_TRUE(r && r->config().nombreNivel == name);
    v.entered = game().secondsLeft;
    const int frame0 = pf::Engine::frame();
    const bool won = jugar(*this);
    EXPECT_TRUE(won) << name << " not won: hero at (" << (heroe() ? heroe()->x : -1) << ", "
                     << (heroe() ? heroe()->y : -1) << "), HP " << game().HP << ", " << game().secondsLeft
                     << " s left";
    v.left = game().secondsLeft;
    v.hp = game().HP;
    v.seconds = (pf::Engine::frame() - frame0) / 30.0;
    std::printf("  %-8s entered with %3d s, left with %3d s, played in %5.1f s, HP %d of %d\n", name, v.entered,
                v.left, v.seconds, v.hp, game().HPMax);
    return v;
  }
  // Plays rooms one after the other, each entered by the exit of the one
  // before; checks that each counts the clock on from it.
  struct Sala {
    const char* name;
    std::function<bool(Stage3Fixture&)> jugar;
  };
  std::vector<Visita> playRow(std::initializer_list<Sala> salas) {
    std::vector<Visita> row;
    for (const Sala& s : salas) {
      if (!row.empty() && !stepUntilScene(s.name, 90)) {
        ADD_FAILURE() << s.name << " never came";
        break;
      }
      row.push_back(play(s.name, s.jugar));
      if (row.size() > 1) {
        EXPECT_EQ(row.back().entered, row[row.size() - 2].left) << s.name << " counts on from the room before";
      }
    }
    return row;
  }
};

TEST_F(RoomsPlaythrough, StageTwoFromLevel16ToItsVictory) {
  presetCronEtapaDos(*this);
  // What the stage's first five rooms leave a player who plays them well.
  enterRoom("level16", 40);
  ASSERT_EQ(game().mode, "normal");
  const int hpMax = game().HPMax;
  const std::vector<Visita> row = playRow({{"level16", jugarLevel16},
                                           {"level17", jugarLevel17},
                                           {"level18", jugarLevel18},
                                           {"level19", jugarLevel19}});
  ASSERT_EQ(row.size(), 4u);
  step(2);
  EXPECT_TRUE(asked("victoryLvl19"));
  for (size_t i = 1; i < row.size(); ++i)
    EXPECT_LE(row[i].hp, row[i - 1].hp) << row[i].room << ": HP is carried, never refilled";
  EXPECT_GT(row.back().left, 10) << "the exit's 10 s are in what the victory scores";
  EXPECT_LE(row.back().hp, hpMax);
  EXPECT_GT(row.back().hp, 0);
}

TEST_F(RoomsPlaythrough, StageThreeFromLevel22ThroughTheScrollToTheSafe) {
  presetCron();
  // What level21's play-through leaves: a minute and a half.
  enterRoom("level22", 90);
  ASSERT_EQ(game().combinacionCajaFuerte, (std::array<int, 4>{2, 0, 1, 5})) << "the app starts from 2015";
  std::array<int, 4> leida{};
  const auto level23 = [&](Stage3Fixture& f) {
    const bool won = f.playRoute(kLevel23Route);
    leida = f.game().combinacionCajaFuerte;   // what its scroll set
    return won;
  };
  const std::vector<Visita> row = playRow({{"level22", jugarLevel22},
                                           {"level23", level23},
                                           {"level24", jugarLevel24},
                                           {"level25", jugarLevel25},
                                           {"level26", jugarLevel26}});
  ASSERT_EQ(row.size(), 5u);
  EXPECT_NE(leida, (std::array<int, 4>{2, 0, 1, 5})) << "the scroll was read and named another year";
  step(2);
  EXPECT_TRUE(asked("level27"));
  EXPECT_EQ(game().combinacionCajaFuerte, leida) << "the safe opened with it, and only read it";
  EXPECT_GT(row.back().left, 10);
}

}  // namespace
}  // namespace ostrevia::testing
