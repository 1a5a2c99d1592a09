// The three boss rooms' maps (level10, level20, level30; levelX fights on
// level20's) against what their scenes place on them: walls all round,
// every named tile on open, undecorated floor, the fighting floor open and
// bare, every place reached from the start with the bodies that stand in
// the room from the build, the entry line crossed on the way up to the boss
// and the camera's range. level30 also holds the layer its boss's ball flies
// in, and its ring of walls keeps Vira inside her arena.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// Tiles (1-based, inclusive) whose centres lie on the floor a fight runs over.
struct TileBox {
  int x0, y0, x1, y1;
};

struct BossMap {
  const char* name;
  std::string file;
  TilePos start;
  TilePos boss;
  std::vector<TilePos> crystals;
  // Bodies besides the boss's that stand in the room all through (the prisoner).
  std::vector<TilePos> bodies;
  // Further tiles the scene places something on (zombie spawns).
  std::vector<TilePos> places;
  // The boss speaks once the hero's centre is at most this y (map pixels).
  double entryY;
  CameraMargins camera;
  TileBox floor;
};

std::vector<TilePos> level30Crystals() {
  std::vector<TilePos> out;
  for (int c = 3; c <= 15; ++c) out.push_back({double(c), 15.5});
  return out;
}

const std::vector<BossMap>& bossMaps() {
  static const std::vector<BossMap> maps = {
      // The Knight chases the hero round his hall: open floor on both sides
      // of the carpet, from the throne down to the start.
      {"level10", "maps/level10.json", {11, 13}, {11, 5}, {{11, 4}}, {}, {}, 288, {-160, 105.6f, -9.6f, 128},
       {7, 4, 15, 13}},
      // The prisoner (11, 3) stands all through; ShadowMan's body stands
      // unseen at (18, 7) from the build, with open floor round it.
      {"level20", "maps/level20.json", {11, 13}, {18, 7}, {{11, 6}}, {{11, 3}}, {}, 224,
       {-121.6f, 96, -9.6f, 128}, {12, 5, 20, 9}},
      // Vira's arena: zombies rise all over it, her crystal along its top.
      {"level30", "maps/level30.json", {9, 24.5}, {9, 17}, level30Crystals(), {},
       {{9, 17.5}, {7.8, 17.5}, {10.2, 17.5}, {8, 23}, {11, 22}, {13, 17}, {13, 21}, {15, 19}, {10, 22},
        {3, 17}, {5, 18}, {15, 20}, {5, 19}, {5, 22}, {3, 22}},
       640, {-160, 96, -64, 128}, {3, 15, 15, 25}},
  };
  return maps;
}

std::vector<TilePos> namedTiles(const BossMap& m) {
  std::vector<TilePos> out{m.start, m.boss};
  out.insert(out.end(), m.crystals.begin(), m.crystals.end());
  out.insert(out.end(), m.bodies.begin(), m.bodies.end());
  out.insert(out.end(), m.places.begin(), m.places.end());
  return out;
}

std::vector<TilePos> tilesOf(const TileBox& b) {
  std::vector<TilePos> out;
  for (int y = b.y0; y <= b.y1; ++y)
    for (int x = b.x0; x <= b.x1; ++x) out.push_back({double(x), double(y)});
  return out;
}

// The four tiles beside a tile.
std::vector<TilePos> sides(TilePos t) { return {{t.x - 1, t.y}, {t.x + 1, t.y}, {t.x, t.y - 1}, {t.x, t.y + 1}}; }

TEST(BossMaps, WalledAllRoundWithNamedTilesAndFightingFloorBareAndCameraRanges) {
  for (const BossMap& m : bossMaps()) {
    SCOPED_TRACE(m.name);
    const MapGrid grid = loadGrid(m.file);
    ASSERT_GT(grid.width(), 0);
    expectEdgesWalled(grid, m.file);
    std::vector<TilePos> bare = namedTiles(m);
    for (const TilePos& t : tilesOf(m.floor)) bare.push_back(t);
    expectNamedTilesBare(grid, m.file, bare);
    expectCameraBounds(grid, m.camera, m.name);
  }
}

TEST(BossMaps, EveryPlaceIsReachedFromTheStartPastTheEntryLine) {
  for (const BossMap& m : bossMaps()) {
    SCOPED_TRACE(m.name);
    const MapGrid grid = loadGrid(m.file);
    ASSERT_GT(grid.width(), 0);
    // Before and during the fight the boss's own body stands in the way too.
    std::vector<TilePos> withBoss = m.bodies;
    withBoss.push_back(m.boss);
    // The hero starts below the line; the boss and his crystals lie above
    // it, so every walk from the start to them crosses it.
    EXPECT_GT(pixelOf(m.start.y), m.entryY);
    EXPECT_LE(pixelOf(m.boss.y), m.entryY);
    for (const TilePos& c : m.crystals) EXPECT_LE(pixelOf(c.y), m.entryY) << text(c);
    // Walking straight up from the start meets the line: the walk ends as
    // the hero's top edge reaches the line's top edge, his centre on it.
    const TilePos onLine{m.start.x, (m.entryY - 16) / 32 + 0.5};
    const auto up = routes(grid, m.start, {onLine}, withBoss);
    EXPECT_TRUE(up[0].reachable);
    EXPECT_NEAR(up[0].pixels, pixelOf(m.start.y) - m.entryY, 4) << "not a straight walk up";
    bool besideBoss = false;
    for (const TilePos& s : sides(m.boss)) besideBoss = besideBoss || reached(grid, m.start, {s}, withBoss)[0];
    EXPECT_TRUE(besideBoss) << "nowhere beside the boss " << text(m.boss);
    // Once the boss has fallen (his body gone): where he stood, the
    // crystals and every place the scene uses.
    std::vector<TilePos> targets = m.crystals;
    targets.insert(targets.end(), m.places.begin(), m.places.end());
    targets.push_back(m.boss);
    const auto r = reached(grid, m.start, targets, m.bodies);
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_TRUE(r[i]) << text(targets[i]);
  }
}

TEST(BossMaps, Level20HeroGetsRoundShadowManAndUpToThePrisoner) {
  const BossMap& m = bossMaps()[1];
  const MapGrid grid = loadGrid(m.file);
  ASSERT_GT(grid.width(), 0);
  // Every side of ShadowMan's body, with him and the prisoner standing:
  // the hero is never shut in behind him.
  const std::vector<TilePos> standing{{11, 3}, {18, 7}};
  for (const TilePos& s : sides(m.boss)) EXPECT_TRUE(reached(grid, m.start, {s}, standing)[0]) << text(s);
  // The prisoner is held in a cell open only towards the yard.
  EXPECT_TRUE(reached(grid, m.start, {{11, 4}}, standing)[0]) << "in front of the prisoner";
  for (const TilePos& s : {TilePos{10, 3}, TilePos{12, 3}, TilePos{11, 2}}) EXPECT_TRUE(grid.wall(int(s.x), int(s.y))) << text(s);
}

TEST(BossMaps, Level30ArenaHoldsVirasLayerAndWallsHerIn) {
  const BossMap& m = bossMaps()[2];
  const MapGrid grid = loadGrid(m.file);
  ASSERT_GT(grid.width(), 0);
  EXPECT_TRUE(grid.hasLayer("skill"));
  // From Vira's tile, even tile by tile, nothing outside the arena is
  // reached: walls stand right round it and her body cannot leave it.
  std::vector<TilePos> outside;
  for (int y = 1; y <= grid.height(); ++y)
    for (int x = 1; x <= grid.width(); ++x) {
      const bool in = x >= m.floor.x0 && x <= m.floor.x1 && y >= m.floor.y0 && y <= m.floor.y1;
      if (!in && !grid.wall(x, y)) outside.push_back({double(x), double(y)});
    }
  const auto r = reached(grid, m.boss, outside, {}, Walker{});
  for (size_t i = 0; i < outside.size(); ++i) EXPECT_FALSE(r[i]) << "Vira reaches " << text(outside[i]);
  // Her zones send her back at x 160 and 416, y 544 and 768: the open
  // floor lets her centre get past each of them, into every zone.
  EXPECT_LE(pixelOf(m.floor.x0), 160);
  EXPECT_GE(pixelOf(m.floor.x1), 416);
  EXPECT_LE(pixelOf(m.floor.y0), 544);
  EXPECT_GE(pixelOf(m.floor.y1), 768);
}

}  // namespace
}  // namespace ostrevia
