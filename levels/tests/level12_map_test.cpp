// The map of level12 (the bomb switches) against what the room places on it:
// walls all round, the camera's range, the switches, the tiles below them
// where the hero works them, the start, the crystal and the grass hint's
// four tiles on open floor with no decoration drawn over them; the switches
// (solid at run time) and the fence between them leave the start's row only
// by the ends of the row; and the walk from the start to any switch and on
// to the crystal fits the time the stage can have left here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "levels/rooms/stage2.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

std::vector<TilePos> switches() { return {{7, 11}, {9, 11}, {11, 11}, {13, 11}}; }
std::vector<TilePos> belowSwitches() { return {{7, 12}, {9, 12}, {11, 12}, {13, 12}}; }
std::vector<TilePos> grassTiles() { return {{15, 10}, {16, 10}, {17, 10}, {18, 10}}; }

TEST(Level12Map, NamedTilesLieOnBareFloorInsideWalls) {
  const RoomConfig c = level12Card();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  expectCameraBounds(c, EdgeWalls::Checked);
  std::vector<TilePos> named = switches();
  for (const auto& list : {belowSwitches(), grassTiles()}) named.insert(named.end(), list.begin(), list.end());
  expectNamedTilesBare(grid, c.mapFile, withRoomTiles(c, named));
}

TEST(Level12Map, TheSwitchRowIsCrossedOnlyRoundItsEnds) {
  const RoomConfig c = level12Card();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  // Nothing of the row between the first and the last switch lets a body
  // through: each tile is a switch or a wall.
  for (int x = 7; x <= 13; ++x) {
    const bool isSwitch = x % 2 == 1;
    EXPECT_EQ(grid.wall(x, 11), !isSwitch) << "(" << x << ", 11)";
  }
  // With the switches solid, the crystal is still reached, and each reach
  // tile from the start; a walk round the row is longer than straight up.
  const TilePos start = tile(c.start);
  auto withSwitches = routes(grid, start, {tile(c.crystal)}, switches());
  ASSERT_TRUE(withSwitches[0].reachable);
  EXPECT_GT(withSwitches[0].pixels, (start.y - c.crystal.y) * 32 + 64) << "straight up through the row";
  for (bool r : reached(grid, start, belowSwitches(), switches())) EXPECT_TRUE(r);
}

TEST(Level12Map, EverySwitchAndTheCrystalFitTheClock) {
  const RoomConfig c = level12Card();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  // The route's own budget is 8 s; a player who is not a script needs a
  // third of it to spare. The switches are solid on the way.
  double worst = 0;
  for (const TilePos& reach : belowSwitches()) {
    const Route toSwitch = routes(grid, tile(c.start), {reach}, switches())[0];
    const Route toCrystal = routes(grid, reach, {tile(c.crystal)}, switches())[0];
    ASSERT_TRUE(toSwitch.reachable && toCrystal.reachable) << text(reach);
    worst = std::max(worst, (toSwitch.pixels + toCrystal.pixels) / kPxPerSecond);
  }
  std::printf("level12: start, switch, crystal at most %.1f s for Cron at level 1\n", worst);
  EXPECT_LE(worst, 8 * kSpare);
}

}  // namespace
}  // namespace ostrevia
