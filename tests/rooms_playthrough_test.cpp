// The monster and puzzle rooms played in a row the way a player meets them,
// in normal mode within the clock, carrying the clock and the hero's HP from
// room to room: stage two from level16 to the request of its victory, and
// stage three's middle from level22 through the real level23, whose scroll
// sets the combination that opens level26's safe, to the request of level27.
#include <array>

#include "support/room_row.h"
#include "support/rooms_bridges_spikes.h"
#include "support/rooms_memory_safe.h"
#include "support/rooms_monsters.h"
#include "support/rooms_switch_corners.h"
#include "support/stage3_routes.h"

namespace ostrevia::testing {
namespace {

using RoomsPlaythrough = RoomRowFixture;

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
