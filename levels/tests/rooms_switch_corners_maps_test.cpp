// The maps of level22 (the canal and its bridge) and level24 (the flame's
// square and the four corners) against the tiles their rooms use: walls all
// round, every named tile on open, undecorated floor, the camera's range,
// what the closed bridge and the flame shut off, and the walks measured for
// Cron at level 1 (4 px a frame, 120 px a second).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "levels/rooms/room_scene.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// Walls all round, a decoration layer, and the named tiles inside, off walls
// and under no decoration.
void expectRoomBasics(const RoomConfig& c, const std::vector<TilePos>& named) {
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  expectEdgesWalled(grid, c.mapFile);
  expectNamedTilesBare(grid, c.mapFile, withRoomTiles(c, named));
  ASSERT_TRUE(c.camera);
  expectCameraBounds(grid, *c.camera, c.nombreNivel);
}

// ---------------------------------------------------------------- level22

const TilePos kL22Switch{10, 4};
// Where the hero strikes the switch from, facing right: the sword's box
// then spans x + 7 .. x + 63 and y - 27 .. y + 45 about his centre.
const TilePos kL22Strike{9, 4};
const std::vector<TilePos> kL22Bridge{{7, 8}, {8, 8}, {7, 9}, {8, 9}, {7, 10}, {8, 10}};

TEST(RoomsSwitchCornersMaps, Level22TilesAndCamera) {
  const RoomConfig c = level22Card();
  std::vector<TilePos> named{kL22Switch, kL22Strike};
  named.insert(named.end(), kL22Bridge.begin(), kL22Bridge.end());
  expectRoomBasics(c, named);
  const MapGrid grid = loadGrid(c);
  // Narrower than the widest screen's view, so its camera's x pair crosses there.
  EXPECT_LT(grid.width(), 32);
  // The switch stands in a niche open only to the west: the hero can push
  // it nowhere.
  EXPECT_TRUE(grid.wall(10, 3) && grid.wall(10, 5) && grid.wall(11, 4));
  // From the strike spot the sword's box holds the switch's centre.
  const double dx = pixelOf(kL22Switch.x) - pixelOf(kL22Strike.x), dy = pixelOf(kL22Switch.y) - pixelOf(kL22Strike.y);
  EXPECT_TRUE(7 <= dx && dx <= 63 && -27 <= dy && dy <= 45) << dx << ", " << dy;
}

TEST(RoomsSwitchCornersMaps, Level22BridgeIsTheOnlyWayToTheCrystalAndTheSwitchIsReachedWithoutIt) {
  const RoomConfig c = level22Card();
  const MapGrid grid = loadGrid(c);
  const TilePos start = tile(c.start), crystal = tile(c.crystal), time = tile(*c.crystalTime);
  // The bridge closed: the strike spot and the time crystal on the start's
  // side; the crystal not even tile by tile, nor the bank the bridge lands on.
  auto closed = routes(grid, start, {kL22Strike, time}, kL22Bridge);
  EXPECT_TRUE(closed[0].reachable) << "the strike spot";
  EXPECT_TRUE(closed[1].reachable) << "the time crystal";
  for (TilePos far : {crystal, TilePos{7.5, 7}, TilePos{12, 7}})
    EXPECT_FALSE(routes(grid, start, {far}, kL22Bridge, Walker{})[0].reachable) << text(far);
  // Laid: across it to the crystal.
  EXPECT_TRUE(routes(grid, kL22Strike, {crystal}, {})[0].reachable);
  // Start, time crystal, strike spot, over the bridge to the crystal.
  const double seconds = walkSeconds(c, {start, time, kL22Strike, crystal}, {});
  std::printf("level22: the time crystal, the switch and the crystal in %.1f s\n", seconds);
  // The stage leaves it a minute at the least (level21's 20 s and two time
  // crystals); a third to spare.
  EXPECT_LE(seconds, 60 * kSpare);
}

// ---------------------------------------------------------------- level24

const std::array<TilePos, 4> kL24Corners{{{39, 27}, {39, 2}, {2, 2}, {2, 27}}};
// The flame covers x 624..656, y 400..464: the halves of columns 20 and 21
// over rows 13 to 15. As walls for the walker: its two full rows.
const std::vector<TilePos> kL24Flame{{20, 13}, {21, 13}, {20, 14}, {21, 14}};
// The hero once the physics has put him below the flame (y 480).
const TilePos kL24Free = at(640, 480);

TEST(RoomsSwitchCornersMaps, Level24TilesSizeAndCamera) {
  const RoomConfig c = level24Card();
  std::vector<TilePos> named(kL24Corners.begin(), kL24Corners.end());
  // The flame stands on floor, and so does the hero wherever it pushes him;
  // the tiles above it are floor too, so only the flame stops him there.
  for (int y = 12; y <= 16; ++y)
    for (int x = 19; x <= 22; ++x) named.push_back({double(x), double(y)});
  expectRoomBasics(c, named);
  const MapGrid grid = loadGrid(c);
  EXPECT_GE(grid.width(), 40);
  EXPECT_GE(grid.height(), 28);
}

TEST(RoomsSwitchCornersMaps, Level24EveryCornerIsReachedAndTheSearchFitsTheClock) {
  const RoomConfig c = level24Card();
  const MapGrid grid = loadGrid(c);
  // Corner to corner and from the start, with the flame in place.
  std::array<std::array<double, 4>, 4> between{};
  std::array<double, 4> fromStart{};
  const std::vector<TilePos> corners(kL24Corners.begin(), kL24Corners.end());
  auto out = routes(grid, kL24Free, corners, kL24Flame);
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(out[i].reachable) << text(corners[i]);
    fromStart[i] = out[i].pixels / kPxPerSecond;
    auto r = routes(grid, corners[i], corners, kL24Flame);
    for (size_t j = 0; j < 4; ++j) {
      ASSERT_TRUE(r[j].reachable) << text(corners[i]) << " to " << text(corners[j]);
      between[i][j] = r[j].pixels / kPxPerSecond;
    }
  }
  // A player who does not know the corner tries the nearest one first, then
  // the nearest left, until he finds it: the walk for each corner it may be in.
  double worst = 0, nearest = 1e9;
  for (size_t crystal = 0; crystal < 4; ++crystal) {
    std::array<bool, 4> seen{};
    size_t here = 0;
    double t = 0;
    for (bool first = true;; first = false) {
      size_t next = 4;
      for (size_t j = 0; j < 4; ++j)
        if (!seen[j] && (next == 4 || (first ? fromStart[j] < fromStart[next] : between[here][j] < between[here][next])))
          next = j;
      t += first ? fromStart[next] : between[here][next];
      seen[next] = true;
      here = next;
      if (next == crystal) break;
    }
    worst = std::max(worst, t);
    nearest = std::min(nearest, fromStart[crystal]);
    std::printf("level24: corner %s %.1f s from the start, found after %.1f s of search\n",
                text(corners[crystal]).c_str(), fromStart[crystal], t);
  }
  // A search it is: from where the hero starts the view (560 by 420 about
  // him, inside the camera's bounds) shows no corner.
  const CameraMargins& m = *c.camera;
  const double cx = std::clamp(pixelOf(kL24Free.x), 280.0 + m.A, grid.width() * 32.0 - 280 + m.B);
  const double cy = std::clamp(pixelOf(kL24Free.y), 210.0 + m.C, grid.height() * 32.0 - 210 + m.D);
  for (const TilePos& k : corners)
    EXPECT_TRUE(std::fabs(pixelOf(k.x) - cx) > 280 || std::fabs(pixelOf(k.y) - cy) > 210) << text(k) << " in view";
  EXPECT_GE(nearest, 5.0);
  // The stage comes here with a minute and more (level21's two time
  // crystals and level22's); the worst search leaves a third of it.
  EXPECT_LE(worst, 60 * kSpare);
}

}  // namespace
}  // namespace ostrevia
