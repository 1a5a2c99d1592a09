// The maps of the opening cutscenes against their scripts: each is one
// screen (18 by 14 tiles, no camera), has the layers the scripts put their
// sprites in, and leaves open, undecorated floor wherever an actor stands or
// walks. Daz has a physics body, so a wall on his way or on a spot where he
// is put would stop or push him: every place of his 32 by 32 body must be
// clear of wall tiles, along the whole of each walk.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

struct Px {
  double x, y;
};

// The tiles (1-based) that a 32 by 32 body centred at p overlaps.
std::vector<std::pair<int, int>> tilesUnder(Px p) {
  std::vector<std::pair<int, int>> out;
  const int x0 = int(std::floor((p.x - 16) / 32)) + 1, x1 = int(std::ceil((p.x + 16) / 32));
  const int y0 = int(std::floor((p.y - 16) / 32)) + 1, y1 = int(std::ceil((p.y + 16) / 32));
  for (int ty = y0; ty <= y1; ++ty)
    for (int tx = x0; tx <= x1; ++tx) out.push_back({tx, ty});
  return out;
}

// A body moved in a straight line from a to b, one pixel at a time, never
// overlaps a wall tile (nor leaves the map, which counts as wall).
void expectClearLine(const MapGrid& grid, Px a, Px b, const std::string& what) {
  const int n = int(std::ceil(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y))));
  for (int i = 0; i <= n; ++i) {
    const double t = n ? double(i) / n : 0;
    const Px p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    for (auto [tx, ty] : tilesUnder(p)) {
      ASSERT_FALSE(grid.wall(tx, ty)) << grid.file() << ": " << what << " at (" << p.x << ", " << p.y
                                      << ") meets the wall tile (" << tx << ", " << ty << ")";
    }
  }
}

void expectClearSpot(const MapGrid& grid, Px p, const std::string& what) { expectClearLine(grid, p, p, what); }

struct CutsceneMap {
  std::string file;
  std::vector<TilePos> actors;   // tiles where the script puts a sprite
};

const std::vector<CutsceneMap> kMaps = {
    {"maps/intro1.json", {{9, 13}, {9, 3}, {9, 4}}},
    {"maps/intro2.json", {{17, 8.5}, {11, 9}, {9, 8}, {2, 6}, {8, 12}, at(272, 208), at(48, 208), at(208, 368)}},
    {"maps/intro3.json", {{9, 4}, {8, 7}, {10, 7}, {9, 6.5}}},
};

TEST(CutsceneMaps, EachIsOneScreenWithTheGameLayersAndBareActorTiles) {
  for (const CutsceneMap& m : kMaps) {
    SCOPED_TRACE(m.file);
    const MapGrid grid = loadGrid(m.file);
    ASSERT_GT(grid.width(), 0);
    // 576 by 448 px: the whole 560 by 420 content area is map, nothing lies beyond it.
    EXPECT_EQ(grid.width(), 18);
    EXPECT_EQ(grid.height(), 14);
    for (const char* layer : {"terreno", "paredes", "objetos", "objetosSuperioresHeroe"})
      EXPECT_TRUE(grid.hasLayer(layer)) << layer;
    expectNamedTilesBare(grid, m.file, m.actors);
  }
}

TEST(CutsceneMaps, Intro1CarpetIsClearFromTheStairToTheCrystal) {
  const MapGrid grid = loadGrid("maps/intro1.json");
  expectClearLine(grid, {272, 400}, {272, 112}, "Daz's walk");
  // The crystal stands in its alcove, off the walls.
  for (int ty : {2, 3}) EXPECT_FALSE(grid.wall(9, ty)) << "crystal tile (9, " << ty << ")";
}

TEST(CutsceneMaps, Intro2WalkAndStrikeSpotsAreClear) {
  const MapGrid grid = loadGrid("maps/intro2.json");
  expectClearLine(grid, {528, 256}, {366, 256}, "Daz's walk");
  for (Px p : {Px{272, 208}, Px{48, 208}, Px{208, 368}}) expectClearSpot(grid, p, "a strike spot");
}

TEST(CutsceneMaps, Intro3RoadIsClearDownToTheGate) {
  const MapGrid grid = loadGrid("maps/intro3.json");
  expectClearSpot(grid, {272, 112}, "Daz");
  expectClearLine(grid, {272, 192}, {272, 402}, "the Knight's march");
  for (double x : {240.0, 304.0}) expectClearLine(grid, {x, 208}, {x, 402}, "a soldier's march");
}

}  // namespace
}  // namespace ostrevia
