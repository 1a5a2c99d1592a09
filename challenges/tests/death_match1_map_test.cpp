// The soldier waves' arena against what the challenge uses of it: the
// game's layers, walls all round, the hero's start, the crystal's dais and
// the ten spawn tiles on open, undecorated floor and reachable from one
// another by a 32 by 32 body; and the view, wherever the hero can stand,
// kept inside the map on the sides the map decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <string>
#include <vector>

#include "challenges/oleadas_soldados.h"
#include "levels/tests/room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

const char* kMapa = "maps/deathMatch1.json";
const TilePos kStart{26, 22}, kCrystal{26, 12};
const CameraMargins kCamara{-96, -41.6f, -9.6f, 112};

std::vector<TilePos> spawns() {
  std::vector<TilePos> out;
  for (const TileXY& t : casillasSoldados()) out.push_back({t.x, t.y});
  return out;
}

TEST(DeathMatch1Map, NamedTilesAreOpenBareFloorAndReachEachOther) {
  const MapGrid grid = loadGrid(kMapa);
  ASSERT_GT(grid.width(), 0);
  expectEdgesWalled(grid, kMapa);
  std::vector<TilePos> named = spawns();
  named.push_back(kStart);
  named.push_back(kCrystal);
  expectNamedTilesBare(grid, kMapa, named);
  // From the start to each, and from each soldier's tile to the next: the
  // yard is one open space for the hero and for the soldiers who chase him.
  std::vector<TilePos> ring = named;
  for (size_t i = 0; i < ring.size(); ++i) {
    const TilePos from = ring[i], to = ring[(i + 1) % ring.size()];
    const auto r = reached(grid, from, {to}, {});
    EXPECT_TRUE(r[0]) << text(from) << " to " << text(to);
  }
}

// Where the camera's bounds put the view's edges for a screen `visibleW`
// wide (content height 420), with the hero on each tile he can reach: the
// same formula as the level scene's configurarCamara, with the screen's
// left edge at (560 - visibleW) / 2.
struct Vista {
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
};

Vista vistaExtrema(const MapGrid& grid, double visibleW) {
  const double W = 560, H = 420, ox = (W - visibleW) / 2;
  const double mapW = grid.width() * 32.0, mapH = grid.height() * 32.0;
  const double xMin = (W - ox) * 0.5 + kCamara.A, xMax = mapW - (W - ox) * 0.5 + kCamara.B;
  const double yMin = H * 0.5 + kCamara.C, yMax = mapH - H * 0.5 + kCamara.D;
  // Every tile the hero's body reaches from the start, tile by tile.
  std::vector<char> seen(static_cast<size_t>(grid.width() * grid.height()), 0);
  std::queue<std::pair<int, int>> q;
  q.push({26, 22});
  Vista v;
  while (!q.empty()) {
    auto [x, y] = q.front();
    q.pop();
    if (x < 1 || y < 1 || x > grid.width() || y > grid.height() || grid.wall(x, y)) continue;
    char& s = seen[static_cast<size_t>((y - 1) * grid.width() + (x - 1))];
    if (s) continue;
    s = 1;
    const double cx = std::clamp((x - 0.5) * 32, xMin, xMax), cy = std::clamp((y - 0.5) * 32, yMin, yMax);
    v.left = std::min(v.left, cx - visibleW / 2);
    v.right = std::max(v.right, cx + visibleW / 2);
    v.top = std::min(v.top, cy - H / 2);
    v.bottom = std::max(v.bottom, cy + H / 2);
    q.push({x + 1, y}), q.push({x - 1, y}), q.push({x, y + 1}), q.push({x, y - 1});
  }
  return v;
}

TEST(DeathMatch1Map, TheViewStaysInsideTheMapOnTheRightAndBelowWhereverTheHeroWalks) {
  const MapGrid grid = loadGrid(kMapa);
  ASSERT_GT(grid.width(), 0);
  const double mapW = grid.width() * 32.0, mapH = grid.height() * 32.0;
  // The game's screen (the content's shape) and a 2:1 phone.
  for (double visibleW : {560.0, 840.0}) {
    SCOPED_TRACE(visibleW);
    const Vista v = vistaExtrema(grid, visibleW);
    EXPECT_LE(v.right, mapW);
    EXPECT_LE(v.bottom, mapH);
    // The left and top margins are the camera's own: up to 96 px (A) past
    // the left edge when the hero stands by the west spawn tiles, and the
    // north wall keeps the top within 2 px of the map.
    EXPECT_GE(v.top, -2.0);
    EXPECT_GE(v.left, -96.0 - (visibleW - 560) * 0.25);
  }
}

}  // namespace
}  // namespace ostrevia
