// The maps of the colour-memory room (level25) and the safe room (level26)
// against their cards: the size of the fixed view, walls all round, the
// tiles the rooms use open and undecorated, what the hero reaches with the
// balls and the safe standing as bodies, the screen corners under the HUD,
// and the walks measured for Cron at level 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "levels/rooms/room_scene.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

struct PuzzleMap {
  RoomConfig card;
  std::vector<TilePos> objects;   // bodies the room puts on the map (balls, the safe)
  std::vector<TilePos> standAt;   // where the hero stands to work each of them
};

std::vector<PuzzleMap> rooms() {
  PuzzleMap l25{level25Card(), {}, {}};
  for (int i = 1; i <= 5; ++i) {
    l25.objects.push_back({3.0 + 2 * i, 4});
    l25.standAt.push_back({3.0 + 2 * i, 5});
  }
  return {l25, PuzzleMap{level26Card(), {{9, 5}}, {{9, 6}}}};
}

TEST(MemorySafeMaps, FillTheFixedViewWithEveryNamedTileOpenAndUndecorated) {
  for (const PuzzleMap& r : rooms()) {
    SCOPED_TRACE(r.card.nombreNivel);
    const MapGrid grid = loadGrid(r.card);
    ASSERT_GT(grid.width(), 0);
    // The view never moves: the map is as large as 32-px tiles fit in 560 by 420.
    EXPECT_EQ(grid.width(), 560 / 32);
    EXPECT_EQ(grid.height(), 420 / 32);
    EXPECT_FALSE(r.card.camera) << "a fixed view";
    expectEdgesWalled(grid, r.card.mapFile);
    EXPECT_TRUE(std::any_of(grid.layers().begin(), grid.layers().end(),
                            [](const std::string& l) { return !gameLayer(l) && l != "spots"; }))
        << "no decoration layer";
    std::vector<TilePos> named = withRoomTiles(r.card, r.objects);
    named.insert(named.end(), r.standAt.begin(), r.standAt.end());
    Requirements req;
    req.open = named;
    Result res = check(grid, req);
    EXPECT_TRUE(res.ok) << res.message();
    for (const TilePos& p : named)
      for (const std::string& l : grid.tileLayersAt(tileOf(p.x), tileOf(p.y)))
        EXPECT_TRUE(gameLayer(l)) << "layer " << l << " draws over " << text(p);
  }
}

// The screen's corners where the HUD, the safe's panel, the pad and the
// action button lie (content pixels on a 560 by 420 screen, the map at the
// origin): every tile they touch is a wall or floor with nothing drawn over
// it, and no tile the room uses has its centre under them.
TEST(MemorySafeMaps, TheHudCornersLieOverWallsOrBareFloor) {
  struct Box {
    const char* what;
    float x0, y0, x1, y1;
  };
  const Box corners[] = {{"hero HUD, Restart and clock", 3, 3, 197, 87},
                         {"foe HUD and safe panel", 357, 1, 557, 67},
                         {"arrow pad", 3, 225, 195, 417},
                         {"action button", 412, 360, 548, 410}};
  for (const PuzzleMap& r : rooms()) {
    SCOPED_TRACE(r.card.nombreNivel);
    const MapGrid grid = loadGrid(r.card);
    std::vector<TilePos> named = withRoomTiles(r.card, r.objects);
    named.insert(named.end(), r.standAt.begin(), r.standAt.end());
    for (const Box& b : corners) {
      // No tile the room uses has its centre under the corner ...
      for (const TilePos& p : named) {
        const double x = pixelOf(p.x), y = pixelOf(p.y);
        EXPECT_FALSE(b.x0 <= x && x <= b.x1 && b.y0 <= y && y <= b.y1) << b.what << " covers " << text(p);
      }
      // ... and every tile it touches is a wall or bare floor.
      for (int ty = int(b.y0) / 32 + 1; ty <= int(b.y1) / 32 + 1; ++ty)
        for (int tx = int(b.x0) / 32 + 1; tx <= int(b.x1) / 32 + 1; ++tx) {
          if (grid.wall(tx, ty)) continue;
          for (const std::string& l : grid.tileLayersAt(tx, ty))
            EXPECT_TRUE(gameLayer(l)) << b.what << ": layer " << l << " draws at (" << tx << ", " << ty << ")";
        }
    }
  }
}

// With the room's bodies in place, the hero's body reaches every place
// below them and the crystal; the whole round, start to each in turn and
// on to the crystal, is a short walk.
TEST(MemorySafeMaps, TheHeroReachesEveryBallTheSafeAndTheCrystal) {
  for (const PuzzleMap& r : rooms()) {
    SCOPED_TRACE(r.card.nombreNivel);
    const MapGrid grid = loadGrid(r.card);
    Requirements req;
    req.start = tile(r.card.start);
    req.targets = r.standAt;
    req.targets.push_back(tile(r.card.crystal));
    req.solid = r.objects;
    req.walker = {32, 32, 4};
    Result res = check(grid, req);
    EXPECT_TRUE(res.ok) << res.message();
    for (const Route& route : res.routes) EXPECT_TRUE(route.reachable) << text(route.target);
    std::vector<TilePos> stops{tile(r.card.start)};
    stops.insert(stops.end(), r.standAt.begin(), r.standAt.end());
    stops.push_back(tile(r.card.crystal));
    const double s = walkSeconds(r.card, stops, {});
    std::printf("  %s: start, %zu places, crystal: %.1f s for Cron at level 1\n", r.card.nombreNivel.c_str(),
                r.standAt.size(), s);
    // Each room comes with at least the 10 s of the crystal before it; the
    // dialling takes its share of them too.
    EXPECT_LT(s, 10 * kSpare);
  }
}

}  // namespace
}  // namespace ostrevia
