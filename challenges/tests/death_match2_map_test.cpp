// deathMatch2's arena against what the scene uses of it: the game's layers
// and a decoration layer, walls all round, the hero's start and the three
// spawn tiles on open, undecorated floor with open floor round each spawn,
// all reached by the hero's body from the start, and the camera's view kept
// inside the map on the right and below wherever the hero can stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "challenges/death_match2.h"
#include "levels/tests/room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

std::vector<TilePos> spawnTiles() {
  std::vector<TilePos> out;
  for (int i = 1; i <= 3; ++i) out.push_back({aparicionZombie(i).x, aparicionZombie(i).y});
  return out;
}

// The hero's centre can stand anywhere on the open tiles joined to the
// start's: from the centre of the leftmost (topmost) to that of the
// rightmost (lowest), as a 32 px body in a one-tile gap.
struct Alcance {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};

Alcance heroReach(const MapGrid& grid, TilePos start) {
  const int w = grid.width(), h = grid.height();
  std::vector<char> seen(static_cast<size_t>(w * h), 0);
  std::deque<std::pair<int, int>> todo{{tileOf(start.x), tileOf(start.y)}};
  Alcance a;
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop_front();
    if (x < 1 || y < 1 || x > w || y > h || grid.wall(x, y)) continue;
    char& s = seen[static_cast<size_t>((y - 1) * w + (x - 1))];
    if (s) continue;
    s = 1;
    a.minX = std::min(a.minX, pixelOf(x)), a.maxX = std::max(a.maxX, pixelOf(x));
    a.minY = std::min(a.minY, pixelOf(y)), a.maxY = std::max(a.maxY, pixelOf(y));
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  return a;
}

TEST(DeathMatch2Map, WalledStartAndSpawnsOpenBareAndReachedByTheHero) {
  const RoomConfig c = cartaDeathMatch2();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  expectEdgesWalled(grid, c.mapFile);
  const std::vector<TilePos> spawns = spawnTiles();
  std::vector<TilePos> named = spawns;
  named.push_back(tile(c.start));
  expectNamedTilesBare(grid, c.mapFile, named);
  // Zombies pushed apart where they appear are not wedged against a wall.
  for (const TilePos& s : spawns) {
    Requirements req;
    req.open = around(s);
    const Result r = check(grid, req);
    EXPECT_TRUE(r.ok) << text(s) << ": " << r.message();
  }
  const auto got = reached(grid, tile(c.start), spawns, {});
  for (size_t i = 0; i < spawns.size(); ++i) EXPECT_TRUE(got[i]) << "spawn " << text(spawns[i]);
  EXPECT_EQ(spawns[0].x, 13);   // zombie 1 at (13, 5), pixel (400, 144)
  EXPECT_EQ(pixelOf(spawns[0].x), 400);
  EXPECT_EQ(pixelOf(spawns[0].y), 144);
}

// The camera's centre is the hero, held inside configurarCamara's bounds; the
// screen shows half the visible width and height round it. On the 4:3
// content and on wider phones (letter-boxed: the same 420 high, wider to the
// sides) the view stays inside the map on the right and below; on the left
// and above the constants themselves let it past the edge, by no more than
// they say.
TEST(DeathMatch2Map, CameraViewStaysInsideTheMapRightAndBelowOnEveryScreenShape) {
  const RoomConfig c = cartaDeathMatch2();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  ASSERT_TRUE(c.camera);
  const CameraMargins& m = *c.camera;
  const double W = 560, H = 420, mapW = grid.width() * 32.0, mapH = grid.height() * 32.0;
  const Alcance a = heroReach(grid, tile(c.start));
  ASSERT_LT(a.minX, a.maxX);
  for (double visibleW : {560.0, 420 * 16 / 9.0, 420 * 20 / 9.0}) {
    SCOPED_TRACE(visibleW);
    const double ox = -(visibleW - W) / 2;
    const double xMin = (W - ox) * 0.5 + m.A, xMax = mapW - (W - ox) * 0.5 + m.B;
    const double yMin = H * 0.5 + m.C, yMax = mapH - H * 0.5 + m.D;
    ASSERT_LE(xMin, xMax);
    ASSERT_LE(yMin, yMax);
    auto centreX = [&](double heroX) { return std::clamp(heroX, xMin, xMax); };
    auto centreY = [&](double heroY) { return std::clamp(heroY, yMin, yMax); };
    EXPECT_LE(centreX(a.maxX) + visibleW / 2, mapW);
    EXPECT_LE(centreY(a.maxY) + H / 2, mapH);
    EXPECT_GE(centreX(a.minX) - visibleW / 2, ox / 2 + m.A - 0.01);
    EXPECT_GE(centreY(a.minY) - H / 2, m.C - 0.01);
  }
}

}  // namespace
}  // namespace ostrevia
