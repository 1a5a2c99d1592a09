// The maps of the spider rooms, level16 and level19, against the tiles their
// cards use: walls all round, a decoration layer, every named tile (and the
// three by three round each spider) on open, undecorated floor, the camera's
// range, what level16's grate shuts off, and the walks measured for Cron at
// level 1 (4 px a frame, 120 px a second).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "levels/rooms/room_scene.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// A continue lifts the clock back to 20 s: every room must be won from there.
constexpr double kContinueSeconds = 20;

std::vector<TilePos> spiders(const RoomConfig& c) {
  std::vector<TilePos> out;
  for (const TileXY& t : c.pelea->colocacion.tiles) out.push_back({t.x, t.y});
  return out;
}

// The spiders' tiles and the three by three round each: bodies pushed apart
// there are not wedged against a wall.
std::vector<TilePos> spiderGround(const RoomConfig& c) {
  std::vector<TilePos> out;
  for (const TilePos& s : spiders(c))
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) out.push_back({s.x + dx, s.y + dy});
  return out;
}

void expectRoomBasics(const RoomConfig& c, std::vector<TilePos> named) {
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  expectEdgesWalled(grid, c.mapFile);
  ASSERT_TRUE(c.camera);
  expectCameraBounds(grid, *c.camera, c.nombreNivel);
  named = withRoomTiles(c, named);
  expectNamedTilesBare(grid, c.mapFile, named);
}

// ---------------------------------------------------------------- level16

const TilePos kL16Door{5, 9};
const TilePos kL16BelowDoor{5, 10};
// Where the hero stands to be seen (within 160 px on both axes) by the
// spider at (13, 15), at (13, 6) and at (23, 6): they come to him.
const std::vector<TilePos> kL16Lures{{12, 12}, {13, 8}, {19, 6}};

TEST(RoomsMonstersMaps, Level16TilesGrateAndCamera) {
  const RoomConfig c = level16Card();
  std::vector<TilePos> named = spiderGround(c);
  named.push_back(kL16Door);
  named.push_back(kL16BelowDoor);
  expectRoomBasics(c, named);
  const MapGrid grid = loadGrid(c);
  // The grate stands in the garden's wall line, floor on both sides of it.
  EXPECT_TRUE(grid.wall(4, 9) && grid.wall(6, 9)) << "walls either side of the grate";
  EXPECT_FALSE(grid.wall(5, 8)) << "floor above the grate";
  EXPECT_FALSE(grid.wall(5, 10)) << "floor below the grate";
}

TEST(RoomsMonstersMaps, Level16GrateIsTheOnlyWayToTheCrystalAndTheSpidersLieOnTheStartSide) {
  const RoomConfig c = level16Card();
  const MapGrid grid = loadGrid(c);
  const TilePos start = tile(c.start), crystal = tile(c.crystal);
  // Shut: not even tile by tile (so by no body that fits a tile).
  EXPECT_FALSE(reached(grid, start, {crystal}, {kL16Door}, Walker{})[0]) << "crystal with the grate shut";
  // Open: the hero's body walks in.
  EXPECT_TRUE(reached(grid, start, {crystal}, {}, Walker{32, 32, 4})[0]) << "crystal with the grate open";
  // Every spider, with the grate shut.
  const std::vector<TilePos> s = spiders(c);
  ASSERT_EQ(s.size(), 3u);
  const auto r = reached(grid, start, s, {kL16Door}, Walker{32, 32, 4});
  for (size_t i = 0; i < s.size(); ++i) EXPECT_TRUE(r[i]) << "spider " << i + 1 << " at " << text(s[i]);
}

TEST(RoomsMonstersMaps, Level16RoundOfTheSpidersAndBackFitsAContinuesClock) {
  const RoomConfig c = level16Card();
  std::vector<TilePos> stops{tile(c.start)};
  stops.insert(stops.end(), kL16Lures.begin(), kL16Lures.end());
  stops.push_back(kL16BelowDoor);
  stops.push_back(tile(c.crystal));
  const double s = walkSeconds(c, stops, withRoomTiles(c, {}));
  std::printf("  level16: start, the three spiders' sight, the grate, the crystal: %.1f s\n", s);
  EXPECT_LE(s, kContinueSeconds * kSpare) << "a third of a continue's 20 s left for the fights";
}

// ---------------------------------------------------------------- level19

// The east lane's two corners: the road's end and the lane's top.
const TilePos kL19RoadEnd{22, 20}, kL19LaneTop{22, 3};

TEST(RoomsMonstersMaps, Level19TilesAndCamera) {
  const RoomConfig c = level19Card();
  ASSERT_EQ(spiders(c).size(), 10u);
  expectRoomBasics(c, spiderGround(c));
  EXPECT_FLOAT_EQ(c.camera->B, 96);
}

TEST(RoomsMonstersMaps, Level19CrystalReachedThroughTheMeadowOrRoundByTheLane) {
  const RoomConfig c = level19Card();
  const double meadow = walkSeconds(c, {tile(c.start), tile(c.crystal)}, withRoomTiles(c, {}));
  const double lane =
      walkSeconds(c, {tile(c.start), kL19RoadEnd, kL19LaneTop, tile(c.crystal)}, withRoomTiles(c, {}));
  std::printf("  level19: to the crystal through the meadow %.1f s, round by the lane %.1f s\n", meadow, lane);
  EXPECT_LE(meadow, lane);
  EXPECT_LE(lane, kContinueSeconds * kSpare) << "even the way round, within a continue's 20 s";
  // The lane is walled off from the meadow between the road and the nook.
  const MapGrid grid = loadGrid(c);
  for (int y = 5; y <= 17; ++y) EXPECT_TRUE(grid.wall(20, y)) << "lane wall at row " << y;
}

}  // namespace
}  // namespace ostrevia
