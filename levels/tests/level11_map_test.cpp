// level11's map against its card: walls all round, the start, the crystal
// and the door on open, undecorated floor, the camera's range, and the door
// as the one way from the start to the crystal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/rooms/stage2.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// The door's two tiles: it covers x 304..336, y 224..256, the middle half
// of the cut's two columns on row 8.
const std::vector<TilePos> kPuerta{{10, 8}, {11, 8}};

TEST(Level11Map, TilesCameraAndWallsAllRound) {
  const RoomConfig c = level11Card();
  ASSERT_EQ(c.mapFile, "maps/level11.json");
  EXPECT_EQ(c.mapY, 96.f);
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  expectEdgesWalled(grid, c.mapFile);
  // Both tiles under each spot the room uses (x 10.5 is the edge between 10 and 11).
  std::vector<TilePos> named{kPuerta};
  for (double y : {c.start.y, c.crystal.y, c.crystal.y - 1})
    for (double x : {10.0, 11.0}) named.push_back({x, y});
  expectNamedTilesBare(grid, c.mapFile, withRoomTiles(c, named));
  expectCameraBounds(c, EdgeWalls::Checked);
}

TEST(Level11Map, TheDoorIsTheOnlyWayFromTheStartToTheCrystal) {
  const RoomConfig c = level11Card();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  // The cut is two tiles wide at the door's row: the 16 px of floor left on
  // each side of the door are half the hero's body.
  for (int x = 1; x <= grid.width(); ++x)
    EXPECT_EQ(grid.wall(x, 8), x != 10 && x != 11) << "row 8, column " << x;
  const TilePos start = tile(c.start), crystal = tile(c.crystal);
  EXPECT_TRUE(reached(grid, start, {crystal}, {})[0]) << "the hero's body reaches the crystal once the door is gone";
  EXPECT_FALSE(reached(grid, start, {crystal}, kPuerta, Walker{})[0])
      << "with the door standing not even a body of one tile gets by";
  // Up to the door's face and on to the crystal: short walks, well inside 20 s.
  const double toDoor = walkSeconds(c, {start, at(320, 272)}, {});
  const double onward = walkSeconds(c, {at(320, 272), crystal}, {});
  EXPECT_LT(toDoor + onward, 3);
}

}  // namespace
}  // namespace ostrevia
