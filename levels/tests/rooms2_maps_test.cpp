// The maps of level6, level7 and level9 against their cards: layers, walls
// all round, every tile the room names on open floor, the camera bounds, and
// the walks measured for Cron at level 1 (4 px a frame, 120 px a second).
// The stage play-through (tests/stage1_playthrough_test.cpp) measures the
// same rooms against the clock the real stage leaves there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "levels/rooms/level6.h"
#include "levels/rooms/level7.h"
#include "levels/rooms/level9.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// Door tiles, row by row from the bottom wall.
const std::vector<std::vector<TilePos>> kDoorRows = {
    {{4, 40}, {8, 40}, {12, 40}},
    {{4, 30}, {7, 30}, {9, 30}, {12, 30}},
    {{4, 19}, {6, 19}, {8, 19}, {10, 19}, {12, 19}},
    {{3, 10}, {5, 10}, {7, 10}, {9, 10}, {11, 10}, {13, 10}}};

// level6 walked through one door per row: pressed against each wall (32 px
// below its doors) at the chosen door, through it, on to the next wall.
double level6Seconds(const std::vector<std::vector<double>>& doorXs) {
  const RoomConfig c = level6Card();
  std::vector<TilePos> open{tile(c.start), tile(c.crystal)};
  for (const auto& row : kDoorRows) open.insert(open.end(), row.begin(), row.end());
  std::vector<TilePos> stops{tile(c.start)};
  for (size_t r = 0; r < kDoorRows.size(); ++r) {
    const double lineY = (kDoorRows[r][0].y - 0.5) * 32 + 32;
    for (double x : doorXs[r]) stops.push_back(at(x, lineY));
  }
  stops.push_back(tile(c.crystal));
  return walkSeconds(c, stops, open);
}

TEST(Rooms2Maps, Level6DoorsStandInTheirWallsAndTheSearchIsMeasured) {
  const RoomConfig c = level6Card();
  expectCameraBounds(c, EdgeWalls::Checked);
  std::string error;
  auto grid = MapGrid::load(mapPath(c), &error);
  ASSERT_TRUE(grid) << error;
  for (const auto& row : kDoorRows) {
    for (const TilePos& d : row) {
      EXPECT_FALSE(grid->wall(tileOf(d.x), tileOf(d.y))) << "door " << text(d) << " on a gap";
      EXPECT_TRUE(grid->wall(tileOf(d.x) - 1, tileOf(d.y)) || grid->wall(tileOf(d.x) + 1, tileOf(d.y)))
          << "door " << text(d) << " in a wall";
    }
    // Every other tile of the wall's row is wall: the doors are the only ways up.
    const int y = tileOf(row[0].y);
    for (int x = 1; x <= grid->width(); ++x) {
      const bool door = std::any_of(row.begin(), row.end(), [&](const TilePos& d) { return tileOf(d.x) == x; });
      EXPECT_EQ(grid->wall(x, y), !door) << "(" << x << ", " << y << ")";
    }
  }
  // The luckiest draws (the doors nearest the middle), and a player who
  // tries every door of each wall before the last one opens.
  const double best = level6Seconds({{240}, {208}, {240}, {208}});
  const double worst = level6Seconds({{112, 368}, {112, 368}, {112, 368}, {80, 400}});
  std::printf("level6: %.1f s with the luckiest draws, %.1f s trying every door\n", best, worst);
  EXPECT_LE(best, 20 * kSpare) << "within the 20 s of a continue, a third to spare";
  EXPECT_LE(worst, 30);
}

TEST(Rooms2Maps, Level7CrossesBothRockRunsOnTheWayToTheCrystal) {
  const RoomConfig c = level7Card();
  expectCameraBounds(c, EdgeWalls::Checked);
  ASSERT_TRUE(c.crystalTime);
  const std::vector<TilePos> open{tile(c.start), tile(c.crystal), tile(*c.crystalTime), {44, 6.5}, {44, 10.5}};
  const double toTime = walkSeconds(c, {tile(c.start), tile(*c.crystalTime)}, open);
  const double toExit = walkSeconds(c, {tile(*c.crystalTime), tile(c.crystal)}, open);
  std::printf("level7: time crystal after %.1f s, exit %.1f s later (plus the waits for the rocks)\n", toTime,
              toExit);
  // Entered with at least the 10 s of level6's exit; the time crystal adds 60.
  EXPECT_LE(toTime, 10 * kSpare);
  EXPECT_LE(toExit + 2 * 7.5, (10 - toTime + 60) * kSpare) << "even waiting a whole pass at each run";
  // The runs are open floor from wall to wall, so every way from the start
  // (above them) to the crystal (below them) crosses both.
  std::string error;
  auto grid = MapGrid::load(mapPath(c), &error);
  ASSERT_TRUE(grid) << error;
  for (int x = 1; x <= grid->width(); ++x) {
    EXPECT_FALSE(grid->wall(x, 6) && x > 1 && x < grid->width()) << "upper run open at column " << x;
    EXPECT_FALSE(grid->wall(x, 10) && x > 1 && x < grid->width()) << "lower run open at column " << x;
  }
}

TEST(Rooms2Maps, Level9EveryCrystalTileIsOpenFloorWithinReachOfTheStart) {
  const RoomConfig c = level9Card();
  expectCameraBounds(c, EdgeWalls::Checked);
  std::vector<TilePos> tiles;
  for (int x = 5; x <= 11; ++x)
    for (int y = 11; y <= 16; ++y) tiles.push_back({double(x), double(y)});
  Requirements req;
  req.start = tile(c.start);
  req.targets = tiles;
  req.open = tiles;
  req.open.push_back({3, 11});   // the Death figure's tile
  req.walker = {32, 32, 4};
  Result r = checkFile(mapPath(c), req);
  ASSERT_TRUE(r.ok) << r.message();
  double farthest = 0;
  for (const Route& route : r.routes) farthest = std::max(farthest, route.pixels);
  std::printf("level9: the farthest crystal tile is %.1f s from the start\n", farthest / kPxPerSecond);
  // After the 12 s wait a continue leaves 8 s for the dash.
  EXPECT_LE(farthest / kPxPerSecond, 8 * kSpare);
}

}  // namespace
}  // namespace ostrevia
