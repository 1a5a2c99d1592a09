// The maps of level17 (bridges and switches) and level18 (the spikes) against
// what their rooms place on them: layers, walls all round, every named tile
// on open, undecorated floor, the camera's range; for level17 that the bridge
// pieces alone decide every crossing and that some order of switches opens
// the way to the crystal; for level18 that the gallery keeps the hero on its
// two rows under every spike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <queue>
#include <string>
#include <vector>

#include "levels/rooms/room_scene.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// The game's layers and a decoration layer, walls all round, the camera's
// range, and the named tiles inside, off walls and with nothing drawn over them.
void expectRoomBasics(const RoomConfig& card, const std::vector<TilePos>& named) {
  const MapGrid grid = loadGrid(card.mapFile);
  ASSERT_GT(grid.width(), 0) << card.mapFile;
  expectCameraBounds(card, EdgeWalls::Checked);
  expectNamedTilesBare(grid, card.mapFile, withRoomTiles(card, named));
}

// Where a 32 by 32 body can stand, its centre on a lattice of 4 px through
// the tile centres (Cron at level 1 walks 4 px a frame): a flood from one
// point over the map's walls and the extra solid tiles.
class Recorrido {
 public:
  Recorrido(const MapGrid& grid, const std::vector<TilePos>& solid) : grid_(grid.withWalls(solid)) {
    w_ = grid_.width() * 8;
    h_ = grid_.height() * 8;
  }
  // Floods from the map pixel (x, y); false when the body cannot stand there.
  bool desde(double x, double y) {
    seen_.assign(static_cast<size_t>(w_ * h_), 0);
    const int i0 = index(x), j0 = index(y);
    if (!libre(i0, j0)) return false;
    std::queue<std::pair<int, int>> q;
    q.push({i0, j0});
    seen_[static_cast<size_t>(j0 * w_ + i0)] = 1;
    while (!q.empty()) {
      auto [i, j] = q.front();
      q.pop();
      const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
      for (int k = 0; k < 4; ++k) {
        const int ni = i + di[k], nj = j + dj[k];
        if (ni < 0 || nj < 0 || ni >= w_ || nj >= h_ || seen_[static_cast<size_t>(nj * w_ + ni)]) continue;
        if (!libre(ni, nj)) continue;
        seen_[static_cast<size_t>(nj * w_ + ni)] = 1;
        q.push({ni, nj});
      }
    }
    return true;
  }
  // A reached centre inside the box x0..x1, y0..y1 (map pixels), if any.
  bool alcanza(double x0, double x1, double y0, double y1, double* x = nullptr, double* y = nullptr) const {
    for (int j = 0; j < h_; ++j)
      for (int i = 0; i < w_; ++i) {
        const double px = centro(i), py = centro(j);
        if (!seen_[static_cast<size_t>(j * w_ + i)] || px < x0 || px > x1 || py < y0 || py > y1) continue;
        if (x) *x = px;
        if (y) *y = py;
        return true;
      }
    return false;
  }

 private:
  static double centro(int i) { return 4.0 * i; }
  static int index(double px) { return static_cast<int>(px / 4 + 0.5); }
  bool libre(int i, int j) const {
    const double x = centro(i), y = centro(j);
    // The tiles the body's 32 px cover, edges excluded.
    const int tx0 = static_cast<int>((x - 16) / 32) + 1, tx1 = static_cast<int>((x + 16 - 0.01) / 32) + 1;
    const int ty0 = static_cast<int>((y - 16) / 32) + 1, ty1 = static_cast<int>((y + 16 - 0.01) / 32) + 1;
    if (x < 16 || y < 16) return false;
    for (int ty = ty0; ty <= ty1; ++ty)
      for (int tx = tx0; tx <= tx1; ++tx)
        if (grid_.wall(tx, ty)) return false;
    return true;
  }
  MapGrid grid_;
  int w_ = 0, h_ = 0;
  std::vector<char> seen_;
};

// ---------------------------------------------------------------- level17

struct Tramo17 {
  bool vertical;
  int x0, x1, y0, y1;
  bool tendido;
};
// The six sections and the switches, as the room builds them.
const Tramo17 kTramos[6] = {{true, 16, 17, 17, 19, true},  {false, 14, 15, 15, 16, false},
                            {true, 3, 4, 17, 19, false},   {false, 5, 7, 15, 16, true},
                            {false, 5, 6, 8, 9, false},    {true, 24, 25, 18, 19, true}};
const TilePos kSwitches[4] = {{12, 20}, {6, 20}, {4, 6}, {15, 3}};
const std::vector<int> kWorks[4] = {{1, 2}, {3, 4}, {5}, {6}};

std::vector<TilePos> tilesOf(const Tramo17& t) {
  std::vector<TilePos> out;
  for (int y = t.y0; y <= t.y1; ++y)
    for (int x = t.x0; x <= t.x1; ++x) out.push_back({double(x), double(y)});
  return out;
}

// Sections laid after switches used by these parities (bit k: switch k + 1
// used an odd number of times).
std::vector<bool> laidAfter(int parities) {
  std::vector<bool> laid;
  for (const Tramo17& t : kTramos) laid.push_back(t.tendido);
  for (int k = 0; k < 4; ++k)
    if (parities & (1 << k))
      for (int s : kWorks[k]) laid[size_t(s - 1)] = !laid[size_t(s - 1)];
  return laid;
}

// The solid tiles with these sections laid: the withdrawn pieces and the switches.
std::vector<TilePos> solidWith(const std::vector<bool>& laid) {
  std::vector<TilePos> solid(std::begin(kSwitches), std::end(kSwitches));
  for (size_t s = 0; s < 6; ++s)
    if (!laid[s])
      for (const TilePos& p : tilesOf(kTramos[s])) solid.push_back(p);
  return solid;
}

TEST(RoomsBridgesSpikesMaps, Level17NamedTilesAndBridgeTilesAreOpenFloor) {
  std::vector<TilePos> named(std::begin(kSwitches), std::end(kSwitches));
  for (const TilePos& s : kSwitches) named.push_back({s.x, s.y + 1});   // where the hero works it
  for (const Tramo17& t : kTramos)
    for (const TilePos& p : tilesOf(t)) named.push_back(p);
  EXPECT_EQ(named.size(), 8u + 30u);
  named.push_back({17, 14});   // the exit crystal stands over two tiles
  expectRoomBasics(level17Card(), named);
}

TEST(RoomsBridgesSpikesMaps, Level17SectionsAreFlankedByWallsOrWater) {
  // Beside a section, across its way, the map is solid: nobody walks round
  // the planks.
  const MapGrid grid = loadGrid("maps/level17.json");
  for (int s = 0; s < 6; ++s) {
    const Tramo17& t = kTramos[s];
    if (t.vertical) {
      for (int y = t.y0; y <= t.y1; ++y)
        EXPECT_TRUE(grid.wall(t.x0 - 1, y) && grid.wall(t.x1 + 1, y)) << "section " << s + 1 << " row " << y;
    } else {
      for (int x = t.x0; x <= t.x1; ++x)
        EXPECT_TRUE(grid.wall(x, t.y0 - 1) && grid.wall(x, t.y1 + 1)) << "section " << s + 1 << " column " << x;
    }
  }
}

TEST(RoomsBridgesSpikesMaps, Level17WithEveryPieceWithdrawnTheStartsBankIsShutIn) {
  // Only the bridges cross the waters: with all thirty withdrawn, even a
  // walker of one tile reaches neither the crystal nor the far switches.
  const MapGrid grid = loadGrid("maps/level17.json");
  Requirements req;
  req.start = tile(level17Card().start);
  req.targets = {tile(level17Card().crystal), kSwitches[2], kSwitches[3], {20, 10}, {20, 21}, {10, 12}};
  req.solid = solidWith(std::vector<bool>(6, false));
  Result r = check(grid, req);
  for (const Route& route : r.routes) EXPECT_FALSE(route.reachable) << text(route.target);
}

TEST(RoomsBridgesSpikesMaps, Level17SomeOrderOfAtLeastTwoSwitchesOpensTheWayToTheCrystal) {
  // A search over the sixteen switch parities: from where the hero stands,
  // under the sections those parities lay, he may use any switch whose reach
  // box (16 px either side, level with it to 36 px below) his body reaches.
  const MapGrid grid = loadGrid("maps/level17.json");
  const RoomConfig card = level17Card();
  auto [sx, sy] = std::pair{pixelOf(card.start.x), pixelOf(card.start.y)};
  const double cx = pixelOf(card.crystal.x), cy = pixelOf(card.crystal.y);
  struct Estado {
    int paridades;
    double x, y;
    std::vector<int> usados;
  };
  std::vector<Estado> cola{{0, sx, sy, {}}};
  std::vector<std::vector<bool>> visto(16, std::vector<bool>(5, false));   // by the switch last used
  visto[0][0] = true;
  std::vector<int> camino;
  bool ganado = false;
  for (size_t q = 0; q < cola.size() && !ganado; ++q) {
    const Estado e = cola[q];
    Recorrido r(grid, solidWith(laidAfter(e.paridades)));
    ASSERT_TRUE(r.desde(e.x, e.y)) << "the hero cannot stand at (" << e.x << ", " << e.y << ")";
    if (r.alcanza(cx - 16, cx + 16, cy - 42, cy + 32)) {
      ganado = true;
      camino = e.usados;
      if (e.paridades == 0) ADD_FAILURE() << "the crystal is reached with no switch used";
      break;
    }
    for (int k = 0; k < 4; ++k) {
      const double wx = pixelOf(kSwitches[k].x), wy = pixelOf(kSwitches[k].y);
      double hx = 0, hy = 0;
      if (!r.alcanza(wx - 16, wx + 16, wy, wy + 36, &hx, &hy)) continue;
      const int p = e.paridades ^ (1 << k);
      if (visto[size_t(p)][size_t(k + 1)]) continue;
      visto[size_t(p)][size_t(k + 1)] = true;
      std::vector<int> usados = e.usados;
      usados.push_back(k + 1);
      cola.push_back({p, hx, hy, usados});
    }
  }
  ASSERT_TRUE(ganado) << "no order of switches opens the way to the crystal";
  std::string orden;
  for (int k : camino) {
    orden += ' ';
    orden += std::to_string(k);
  }
  std::printf("level17: the switches%s open the way to the crystal\n", orden.c_str());
  EXPECT_GE(camino.size(), 2u) << "one switch alone opens the way";
}

TEST(RoomsBridgesSpikesMaps, Level17RouteFitsTheClockAfterTheTimeCrystal) {
  // The way the play-through takes: switch 2, the time crystal, over bridge
  // 3 to switch 3, over bridge 5 and the terrace, down bridge 6 and up
  // bridge 1 onto the island.
  const RoomConfig card = level17Card();
  const std::string file = card.mapFile;
  const TilePos start = tile(card.start), sw2{6, 21}, time{7, 20}, sw3{4, 7}, crystal = tile(card.crystal);
  const double toTime = walkSeconds(file, {start, sw2, time}, {});
  // The rest, with switches 2 and 3 used: pieces of sections 2, 4 and 5 ... as laid then.
  Requirements req;
  req.walker = {32, 32, 4};
  req.solid = solidWith(laidAfter(0b0110));
  double px = 0;
  const std::vector<TilePos> legs{time, sw3, crystal};
  for (size_t i = 1; i < legs.size(); ++i) {
    req.start = legs[i - 1];
    req.targets = {legs[i]};
    Result r = checkFile(mapPath(file), req);
    ASSERT_TRUE(r.ok) << r.message();
    px += r.routes[0].pixels;
  }
  const double rest = px / kPxPerSecond;
  std::printf("level17: %.1f s to the time crystal, %.1f s from there to the exit crystal\n", toTime, rest);
  // Entered with as little as 10 s, the time crystal's 60 s then carry the rest.
  EXPECT_LE(toTime, 10 * kSpare);
  EXPECT_LE(rest, 60 * kSpare);
}

// ---------------------------------------------------------------- level18

const int kUpper[10] = {7, 9, 13, 14, 15, 16, 20, 22, 24, 26};
const int kLower[4] = {21, 23, 25, 27};

std::vector<TilePos> spikeTiles() {
  std::vector<TilePos> out;
  for (int x : kUpper) out.push_back({double(x), 4});
  for (int x : kLower) out.push_back({double(x), 7});
  return out;
}
bool isSpike(int x, int y) {
  for (const TilePos& p : spikeTiles())
    if (int(p.x) == x && int(p.y) == y) return true;
  return false;
}

TEST(RoomsBridgesSpikesMaps, Level18SpikeTilesAreOpenAndWalledRound) {
  expectRoomBasics(level18Card(), spikeTiles());
  const MapGrid grid = loadGrid("maps/level18.json");
  for (const TilePos& p : spikeTiles()) {
    const int x = int(p.x), y = int(p.y), behind = y == 4 ? 3 : 8;
    EXPECT_TRUE(grid.wall(x, behind)) << "behind the spike at " << text(p);
    for (int side : {x - 1, x + 1})
      EXPECT_TRUE(grid.wall(side, y) || isSpike(side, y)) << "beside the spike at " << text(p);
  }
}

TEST(RoomsBridgesSpikesMaps, Level18TheGalleryKeepsTheHeroOnRowsFiveAndSixUnderEverySpike) {
  const MapGrid grid = loadGrid("maps/level18.json");
  // Along the spikes' columns the hero reaches rows 5 and 6 only, even
  // stepping onto a spike's tile while it has no body: no other floor there
  // (the ravine's ledge below lies beyond the wall) is reached tile by tile.
  const RoomConfig card = level18Card();
  std::vector<TilePos> elsewhere;
  for (int x = 7; x <= 27; ++x)
    for (int y = 1; y <= grid.height(); ++y)
      if (!grid.wall(x, y) && y != 5 && y != 6 && !isSpike(x, y)) elsewhere.push_back({double(x), double(y)});
  ASSERT_FALSE(elsewhere.empty());
  Requirements off;
  off.start = tile(card.start);
  off.targets = elsewhere;
  Result o = check(grid, off);
  for (const Route& route : o.routes) EXPECT_FALSE(route.reachable) << "the hero reaches " << text(route.target);
  // Walled spikes aside, the crystal is reached, and only by the gallery
  // under each spike: shut one column's two rows and it is cut off.
  Requirements req;
  req.start = tile(card.start);
  req.targets = {tile(card.crystal)};
  req.solid = spikeTiles();
  req.walker = {32, 32, 4};
  Result r = check(grid, req);
  ASSERT_TRUE(r.ok) << r.message();
  std::printf("level18: %.1f s from the start to the crystal with no spike in the way\n",
              r.routes[0].pixels / kPxPerSecond);
  for (const TilePos& p : spikeTiles()) {
    Requirements cut = req;
    cut.walker = {};
    cut.solid.push_back({p.x, 5});
    cut.solid.push_back({p.x, 6});
    Result c = check(grid, cut);
    ASSERT_EQ(c.routes.size(), 1u);
    EXPECT_FALSE(c.routes[0].reachable) << "a way round the spike at " << text(p);
  }
}

}  // namespace
}  // namespace ostrevia
