// The maps of level14 (the cross ring) and level15 (the random crystal)
// against their rooms: walls all round, a decoration layer, every tile the
// rooms use on open, undecorated floor, the camera's range; level14's ring
// closed but for the cross that gives way, with open ground round it;
// level15's two crystal spots and its time crystal within the stage's time,
// the spots off the straight way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "levels/puzzles/cruces.h"
#include "levels/rooms/stage2.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// The tiles a 32 by 32 cross covers (a cross centred on a tile's edge
// covers the tiles on both sides of it).
std::vector<TilePos> underCross(Tile t) {
  constexpr double k = 15.5 / 32;
  return {{t.x - k, t.y - k}, {t.x + k, t.y - k}, {t.x - k, t.y + k}, {t.x + k, t.y + k}};
}
// Every cross standing, but cross `missing` (0: none missing).
std::vector<TilePos> crossesBut(int missing) {
  std::vector<TilePos> out;
  for (int n = 1; n <= 12; ++n)
    if (n != missing)
      for (const TilePos& p : underCross(kCruces[static_cast<size_t>(n - 1)])) out.push_back(p);
  return out;
}
// Where the hero stands to walk into cross n from outside the ring: above
// the top row, below the bottom row, left or right of the sides.
TilePos outsideOf(int n) {
  const Tile t = kCruces[static_cast<size_t>(n - 1)];
  if (n <= 4) return {t.x, t.y - 1};
  if (n >= 9) return {t.x, t.y + 1};
  return {t.x < 10 ? t.x - 1 : t.x + 1, t.y};
}

void expectBasics(const RoomConfig& c, std::vector<TilePos> named) {
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  expectEdgesWalled(grid, c.mapFile);
  ASSERT_TRUE(c.camera);
  expectCameraBounds(grid, *c.camera, c.nombreNivel);
  expectNamedTilesBare(grid, c.mapFile, withRoomTiles(c, std::move(named)));
}

// ---------------------------------------------------------------- level14

TEST(Level14Map, CrossTilesOpenUndecoratedAndCameraInRange) {
  std::vector<TilePos> named = crossesBut(0);
  for (int n = 1; n <= 12; ++n) named.push_back(outsideOf(n));
  expectBasics(level14Card(), named);
}

TEST(Level14Map, RingShutsTheCrystalOffUnlessOneCrossIsGone) {
  const RoomConfig c = level14Card();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  std::vector<TilePos> outside;
  for (int n = 1; n <= 12; ++n) outside.push_back(outsideOf(n));
  // With all twelve standing, every cross can be walked up to, and the
  // crystal cannot.
  const auto all = reached(grid, tile(c.start), outside, crossesBut(0));
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(all[static_cast<size_t>(n - 1)]) << "the outside of cross " << n;
  EXPECT_FALSE(reached(grid, tile(c.start), {tile(c.crystal)}, crossesBut(0))[0]);
  // Any one of them shoved away opens the way.
  for (int n = 1; n <= 12; ++n)
    EXPECT_TRUE(reached(grid, tile(c.start), {tile(c.crystal)}, crossesBut(n))[0]) << "without cross " << n;
}

TEST(Level14Map, TryingEveryCrossFitsTheClock) {
  // The longest a player who cannot tell the crosses apart walks: round
  // the lane past each cross with all of them standing, then in through
  // the last one to the crystal.
  const RoomConfig c = level14Card();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  const int last = 7;
  std::vector<TilePos> stops{tile(c.start)};
  for (int n : {9, 10, 11, 12, 8, 6, 4, 3, 2, 1, 5, last}) stops.push_back(outsideOf(n));
  double px = 0;
  for (size_t i = 1; i < stops.size(); ++i) {
    const auto r = routes(grid, stops[i - 1], {stops[i]}, crossesBut(0));
    ASSERT_TRUE(r[0].reachable) << text(stops[i]);
    px += r[0].pixels;
  }
  const auto in = routes(grid, stops.back(), {tile(c.crystal)}, crossesBut(last));
  ASSERT_TRUE(in[0].reachable);
  const double s = (px + in[0].pixels) / kPxPerSecond;
  std::printf("level14: round the ring past every cross and in: %.1f s\n", s);
  EXPECT_LE(s, 30 * kSpare);
}

// ---------------------------------------------------------------- level15

const std::vector<TilePos> kL15Spots{{36.5, 3}, {36.5, 7}};

TEST(Level15Map, SpotsTimeCrystalOpenUndecoratedAndCameraInRange) {
  const RoomConfig c = level15Card();
  expectBasics(c, kL15Spots);
  // One column, four tiles apart.
  EXPECT_EQ(kL15Spots[0].x, kL15Spots[1].x);
  EXPECT_EQ(kL15Spots[1].y - kL15Spots[0].y, 4);
  EXPECT_EQ(c.crystal.x, 36.5f);
  EXPECT_EQ(c.crystal.y, 3.0f);
}

TEST(Level15Map, EitherSpotIsReachedRoundAboutWithinTheClock) {
  const RoomConfig c = level15Card();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  const TilePos timeCrystal = tile(*c.crystalTime);
  for (const TilePos& spot : kL15Spots) {
    SCOPED_TRACE(text(spot));
    const double s = walkSeconds(c, {tile(c.start), timeCrystal, spot}, withRoomTiles(c, kL15Spots));
    std::printf("level15: start, time crystal, spot %s: %.1f s\n", text(spot).c_str(), s);
    EXPECT_LE(s, 30 * kSpare);
    // From the north meadow's east end the spot shows over the wall, a few
    // tiles off; the way in goes round through the south fields (the player
    // has to look for it).
    const TilePos meadowEnd{30, 5};
    const auto r = routes(grid, meadowEnd, {spot}, {});
    ASSERT_TRUE(r[0].reachable);
    const double straight = (std::fabs(spot.x - meadowEnd.x) + std::fabs(spot.y - meadowEnd.y)) * 32;
    EXPECT_GE(r[0].pixels, 3 * straight);
  }
}

}  // namespace
}  // namespace ostrevia
