// The tutorial's map against what the scene places on it and the road its
// five lessons describe: walls all round, every named tile on open,
// undecorated floor, the door as the one way on, the lessons' places on the
// road in their order, and the walk for Cron at level 1 within the clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

const std::string kMap = "maps/tutorial.json";
const TilePos kStart{18, 31.5}, kCrystal{24, 20.5}, kTime{50, 30}, kSwitch{70, 27.3}, kMonster{58, 8};
// The door's body (32 by 32 around (2336, 864)) stands on the corners of
// these four tiles: the doorway in the switch chamber's east wall.
const std::vector<TilePos> kDoor{{73, 27}, {74, 27}, {73, 28}, {74, 28}};
// Where the hero stands to work the switch: right below it.
const TilePos kAtSwitch = at(2224, 891);

// A hero's centre (map pixels) just inside each lesson's place: x >= 640,
// x >= 1000, y <= 260, and x <= 500 with y <= 220.
const TilePos kLesson2 = at(656, 992), kLesson3 = at(1008, 992), kLesson4 = at(2432, 256), kLesson5 = at(480, 176);

// Every tile of the map whose centre lies in the hero's place for lesson 5
// (x <= 500, y <= 220), and of the monster's hall (columns 44 to 72).
std::vector<TilePos> tilesWhere(const MapGrid& grid, bool (*in)(int x, int y)) {
  std::vector<TilePos> out;
  for (int y = 1; y <= grid.height(); ++y)
    for (int x = 1; x <= grid.width(); ++x)
      if (in(x, y)) out.push_back({static_cast<double>(x), static_cast<double>(y)});
  return out;
}

TEST(TutorialMap, IsWalledAllRoundWithItsNamedTilesOnBareFloor) {
  const MapGrid grid = loadGrid(kMap);
  ASSERT_GT(grid.width(), 0);
  expectEdgesWalled(grid, kMap);
  std::vector<TilePos> named{kStart, kCrystal, kTime, kSwitch, kAtSwitch};
  named.insert(named.end(), kDoor.begin(), kDoor.end());
  for (const TilePos& t : around(kMonster)) named.push_back(t);
  expectNamedTilesBare(grid, kMap, named);
  // The switch stands at the foot of a wall, worked from the floor below it.
  EXPECT_TRUE(grid.wall(70, 26));
  EXPECT_FALSE(grid.wall(70, 28));
  // The camera's range, with the tutorial's margins, is a range.
  expectCameraBounds(grid, {32, -41.6f, 16, 0}, "tutorial");
}

TEST(TutorialMap, TheDoorIsTheOneWayFromTheStartToTheMonsterAndTheCrystal) {
  const MapGrid grid = loadGrid(kMap);
  const std::vector<TilePos> before{kLesson2, kLesson3, kTime, kAtSwitch};
  const std::vector<TilePos> beyond{kLesson4, kMonster, kLesson5, kCrystal};
  for (bool b : reached(grid, kStart, before, kDoor)) EXPECT_TRUE(b) << "before the door";
  // Shut off even for a body of one tile while the door stands.
  const auto shut = reached(grid, kStart, beyond, kDoor, Walker{});
  for (size_t i = 0; i < beyond.size(); ++i) EXPECT_FALSE(shut[i]) << text(beyond[i]) << " with the door shut";
  const auto open = reached(grid, kStart, beyond, {});
  for (size_t i = 0; i < beyond.size(); ++i) EXPECT_TRUE(open[i]) << text(beyond[i]) << " with the door open";
}

TEST(TutorialMap, TheRoadMeetsTheLessonsInTheirOrder) {
  const MapGrid grid = loadGrid(kMap);
  // The top road (lesson 5) lies beyond the monster's hall ...
  const auto hall = tilesWhere(grid, [](int x, int y) { return x >= 44 && x <= 72 && y <= 12; });
  EXPECT_FALSE(reached(grid, kAtSwitch, {kLesson5}, hall, Walker{})[0]);
  // ... and the crystal beyond the place of lesson 5.
  auto lesson5 = tilesWhere(grid, [](int x, int y) { return (x - 0.5) * 32 <= 500 && (y - 0.5) * 32 <= 220; });
  EXPECT_FALSE(reached(grid, kMonster, {kCrystal}, lesson5, Walker{})[0]);
  EXPECT_TRUE(reached(grid, kMonster, {kCrystal}, {})[0]);
}

TEST(TutorialMap, CronAtLevelOneWalksTheRoadWellWithinTheClock) {
  // 90 s to the time crystal, which adds 60; a third to spare on each part.
  const std::vector<TilePos> open{kStart, kCrystal, kTime};
  const double toTime = walkSeconds(kMap, {kStart, kTime}, open);
  const double rest = walkSeconds(kMap, {kTime, kAtSwitch, {76.5, 27.5}, kLesson4, kMonster, kLesson5, kCrystal}, open);
  std::printf("  tutorial walk: %.1f s to the time crystal, %.1f s from there\n", toTime, rest);
  EXPECT_LT(toTime, 90 * kSpare);
  EXPECT_LT(toTime + rest, 150 * kSpare);
  EXPECT_GT(toTime + rest, 30) << "a road, not a shortcut";
}

}  // namespace
}  // namespace ostrevia
