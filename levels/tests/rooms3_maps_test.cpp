// The maps of stage three's combat and key rooms (level21, level23, level27,
// level28 and level29) against the tiles their rooms use: layers, walls all
// round, every named tile on open, undecorated floor, the camera's range,
// what the run-time bodies (doors, the rock) shut off, and the walks
// measured for Cron at level 1 (4 px a frame, 120 px a second).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// The camera margins of every room here but level23 (placed at y = 32).
const CameraMargins kCamera{-144, 48, -9.6f, 6.4f};
// A zombie of level23 walks 1 px a frame.
constexpr double kSlowZombiePxPerSecond = 30;

// Every map here: the game's layers and at least one decoration layer,
// walls all round, and every named tile inside, off walls and with no
// decoration drawn over it.
void expectRoomBasics(const std::string& file, const std::vector<TilePos>& named) {
  const MapGrid grid = loadGrid(file);
  ASSERT_GT(grid.width(), 0) << file;
  expectEdgesWalled(grid, file);
  expectNamedTilesBare(grid, file, named);
}

void expectReachable(const MapGrid& grid, TilePos start, const std::vector<TilePos>& targets,
                     const std::vector<TilePos>& solid, const char* what) {
  const auto r = reached(grid, start, targets, solid);
  for (size_t i = 0; i < targets.size(); ++i) EXPECT_TRUE(r[i]) << what << " " << text(targets[i]);
}

// Unreachable even tile by tile (so by no body that fits a tile).
void expectShutOff(const MapGrid& grid, TilePos start, const std::vector<TilePos>& targets,
                   const std::vector<TilePos>& solid, const char* what) {
  const auto r = reached(grid, start, targets, solid, Walker{});
  for (size_t i = 0; i < targets.size(); ++i) EXPECT_FALSE(r[i]) << what << " " << text(targets[i]);
}

// A door stands in a wall line: walls left and right, floor below to walk
// up into it from.
void expectDoorInWall(const MapGrid& grid, TilePos door) {
  const int x = tileOf(door.x), y = tileOf(door.y);
  EXPECT_FALSE(grid.wall(x, y)) << "door " << text(door);
  EXPECT_TRUE(grid.wall(x - 1, y) && grid.wall(x + 1, y)) << "door " << text(door) << " between walls";
  EXPECT_FALSE(grid.wall(x, y + 1)) << "door " << text(door) << " with floor below";
}

// ---------------------------------------------------------------- level21

const TilePos kL21Start{10.5, 42}, kL21Crystal{45, 3}, kL21Below{45, 22};
const TilePos kL21TimeNorth{10.5, 32.5}, kL21TimeSouth{38, 39};
// Keys 1 to 9, each among its tiles.
const std::vector<std::vector<TilePos>> kL21Keys = {
    {{22, 10}, {29, 38}, {8, 20}, {42, 25}}, {{32, 30}}, {{19, 35}},
    {{7, 14}, {26, 26}},                     {{33, 24}}, {{39, 13}, {35, 17}, {16, 29}},
    {{37, 40}},                              {{24, 17}, {32, 14}}, {{13, 25}, {5, 20}}};
// The tiles of the south quarter (the start's, south of the rock).
const std::vector<TilePos> kL21South{{19, 35}, {29, 38}, {37, 40}, {38, 39}};
// The rock's body covers x 272..368, y 1088..1152: columns 10-11 whole
// (halves of the walls 9 and 12), rows 35-36.
const std::vector<TilePos> kL21Rock{{10, 35}, {11, 35}, {10, 36}, {11, 36}};

std::vector<TilePos> l21Doors() {
  std::vector<TilePos> d;
  for (int i = 1; i <= 9; ++i) d.push_back({45, 23.0 - 2 * i});
  return d;
}

bool inSouth(TilePos p) {
  return std::any_of(kL21South.begin(), kL21South.end(), [&](TilePos s) { return s.x == p.x && s.y == p.y; });
}

// The shortest walk from `first` through all of `mids` (any order) to
// `last`, by the distances d[a][b] between indices.
double shortestTour(const std::vector<std::vector<double>>& d, size_t first, const std::vector<size_t>& mids,
                    size_t last) {
  const size_t n = mids.size(), full = (size_t(1) << n) - 1;
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<std::vector<double>> best(full + 1, std::vector<double>(n, inf));
  for (size_t j = 0; j < n; ++j) best[size_t(1) << j][j] = d[first][mids[j]];
  for (size_t m = 1; m <= full; ++m)
    for (size_t j = 0; j < n; ++j) {
      if (best[m][j] == inf) continue;
      for (size_t k = 0; k < n; ++k)
        if (!(m & (size_t(1) << k)))
          best[m | (size_t(1) << k)][k] = std::min(best[m | (size_t(1) << k)][k], best[m][j] + d[mids[j]][mids[k]]);
    }
  double out = n ? inf : d[first][last];
  for (size_t j = 0; j < n; ++j) out = std::min(out, best[full][j] + d[mids[j]][last]);
  return out;
}

TEST(Rooms3Maps, Level21TilesDoorsAndCamera) {
  const std::string file = "maps/level21.json";
  std::vector<TilePos> named{kL21Start, {11, 42}, kL21Crystal, kL21TimeNorth, kL21TimeSouth, kL21Below};
  named.insert(named.end(), kL21Rock.begin(), kL21Rock.end());
  for (const auto& options : kL21Keys) named.insert(named.end(), options.begin(), options.end());
  for (int y = 3; y <= 21; ++y) named.push_back({45, double(y)});   // doors and the floor between them
  expectRoomBasics(file, named);
  const MapGrid grid = loadGrid(file);
  expectCameraBounds(grid, kCamera, file);
  EXPECT_GE(grid.width(), 47);
  EXPECT_GE(grid.height(), 44);
  for (const TilePos& d : l21Doors()) expectDoorInWall(grid, d);
  // The tower: one tile wide from the crystal down to door 1, walled on
  // both sides, shut above the crystal.
  for (int y = 2; y <= 21; ++y) EXPECT_TRUE(grid.wall(44, y) && grid.wall(46, y)) << "tower wall at row " << y;
  EXPECT_TRUE(grid.wall(45, 2));
}

TEST(Rooms3Maps, Level21KeysLieBeforeTheDoorsAndTheRockIsTheOnlyWayNorth) {
  const MapGrid grid = loadGrid("maps/level21.json");
  std::vector<TilePos> keys;
  for (const auto& options : kL21Keys) keys.insert(keys.end(), options.begin(), options.end());
  std::vector<TilePos> all = keys;
  all.insert(all.end(), {kL21TimeNorth, kL21TimeSouth, kL21Below});
  // With every door shut, the rock taken away: every key tile, both time
  // crystals and the foot of the tower.
  expectReachable(grid, kL21Start, all, l21Doors(), "with the doors shut");
  // With the rock in place: the south quarter and nothing north of it.
  std::vector<TilePos> solid = l21Doors();
  solid.insert(solid.end(), kL21Rock.begin(), kL21Rock.end());
  std::vector<TilePos> south, north;
  for (const TilePos& p : all) (inSouth(p) ? south : north).push_back(p);
  EXPECT_EQ(south.size(), 4u);
  expectReachable(grid, kL21Start, south, solid, "with the rock in place");
  expectShutOff(grid, kL21Start, north, solid, "with the rock in place");
  // Door 1 shut: nothing of the tower above it, the crystal least of all.
  expectShutOff(grid, kL21Start, {{45, 20}, {45, 10}, kL21Crystal}, {{45, 21}}, "with door 1 shut");
}

TEST(Rooms3Maps, Level21WalksToTheRockAndRoundAllTheKeys) {
  const MapGrid grid = loadGrid("maps/level21.json");
  const TilePos rockFace = at(320, 1152 + 16);   // pressed against the rock from the south
  const double toRock = walkSeconds("maps/level21.json", {kL21Start, rockFace}, {});
  const double toTime = walkSeconds("maps/level21.json", {kL21Start, kL21TimeSouth}, {});
  // Every stop of a tour: the start, the key tiles, the time crystals, the
  // foot of the tower; distances from each to each with the doors shut.
  std::vector<TilePos> stops{kL21Start, kL21Below, kL21TimeNorth, kL21TimeSouth};
  std::vector<std::vector<size_t>> keyStops;
  for (const auto& options : kL21Keys) {
    keyStops.emplace_back();
    for (const TilePos& p : options) {
      keyStops.back().push_back(stops.size());
      stops.push_back(p);
    }
  }
  std::vector<std::vector<double>> walk(stops.size()), straight(stops.size());
  for (size_t i = 0; i < stops.size(); ++i) {
    Requirements req;
    req.start = stops[i];
    req.targets = stops;
    req.solid = l21Doors();
    req.walker = {32, 32, 4};
    Result r = check(grid, req);
    ASSERT_TRUE(r.ok) << r.message();
    for (size_t j = 0; j < stops.size(); ++j) {
      walk[i].push_back(r.routes[j].pixels);
      straight[i].push_back(32 * (std::fabs(stops[i].x - stops[j].x) + std::fabs(stops[i].y - stops[j].y)));
    }
  }
  // Every draw of the keys' tiles: the shortest whole tour, and its part
  // north of the rock against the same stops on an empty square (walking
  // along the axes, as the walker does).
  double worst = 0, worstNorthRatio = 0;
  std::string worstDraw;
  std::function<void(size_t, std::vector<size_t>&)> draw = [&](size_t k, std::vector<size_t>& picked) {
    if (k == keyStops.size()) {
      std::vector<size_t> mids = picked, north;
      mids.insert(mids.end(), {2, 3});
      for (size_t s : picked)
        if (!inSouth(stops[s])) north.push_back(s);
      const double tour = shortestTour(walk, 0, mids, 1);
      const double ratio = shortestTour(walk, 2, north, 1) / shortestTour(straight, 2, north, 1);
      worstNorthRatio = std::max(worstNorthRatio, ratio);
      if (tour > worst) {
        worst = tour;
        worstDraw.clear();
        for (size_t s : picked) worstDraw += text(stops[s]);
      }
      return;
    }
    for (size_t s : keyStops[k]) {
      picked.push_back(s);
      draw(k + 1, picked);
      picked.pop_back();
    }
  };
  std::vector<size_t> picked;
  draw(0, picked);
  std::printf("level21: %.1f s to the rock's face, %.1f s to the south time crystal; all keys and both time "
              "crystals to the tower's foot %.1f s at the worst draw %s; north of the rock at most %.2f times "
              "the open-square walk\n",
              toRock, toTime, worst / kPxPerSecond, worstDraw.c_str(), worstNorthRatio);
  // The stage's first room: its 20 s reach the south time crystal with a third to spare.
  EXPECT_LE(toTime, 20 * kSpare);
  // The north quarter's houses and walls cost the tour little.
  EXPECT_LE(worstNorthRatio, 1.15);
  // The 20 s and both time crystals, a third to spare for the rock and the doors.
  EXPECT_LE(worst / kPxPerSecond, (20 + 60 + 60) * kSpare);
}

// ---------------------------------------------------------------- level23

TEST(Rooms3Maps, Level23HallLetsTheHeroPastTheBlockOfTwenty) {
  const std::string file = "maps/level23.json";
  const TilePos start{9, 56}, crystal{9, 4}, scroll{5, 1}, read{5, 4};
  std::vector<TilePos> block;
  for (int y = 8; y <= 13; ++y)
    for (int x = 8; x <= 10; ++x) block.push_back({double(x), double(y)});
  block.insert(block.end(), {{8.5, 14}, {9.5, 14}, {8, 14}, {10, 14}});
  // The hero stands in the read area (x 128..160, y 112..128) with his
  // body over (5, 4) and (5, 5).
  std::vector<TilePos> named{start, crystal, read, {5, 5}, at(144, 120)};
  named.insert(named.end(), block.begin(), block.end());
  expectRoomBasics(file, named);
  const MapGrid grid = loadGrid(file);
  EXPECT_GE(grid.height(), 58);
  // The scroll hangs on the top wall, nothing drawn over it.
  EXPECT_TRUE(grid.wall(tileOf(scroll.x), tileOf(scroll.y)));
  for (const std::string& l : grid.tileLayersAt(5, 1)) EXPECT_TRUE(gameLayer(l)) << l << " over the scroll";
  // The hall is open from wall to wall in the rows round the block.
  for (int y = 5; y <= 16; ++y)
    for (int x = 2; x <= 16; ++x) EXPECT_FALSE(grid.wall(x, y)) << "hall tile (" << x << ", " << y << ")";
  const double toCrystal = walkSeconds(file, {start, crystal}, {});
  const double toRead = walkSeconds(file, {start, at(144, 120)}, {});
  // The way into the hall: the first tile of row 26 and above the hero's
  // walk reaches.
  double toHall = 1e9;
  TilePos gate{};
  for (int x = 2; x <= 16; ++x) {
    const TilePos p{double(x), 26};
    if (grid.wall(x, 26)) continue;
    Requirements req;
    req.start = start;
    req.targets = {p};
    req.walker = {32, 32, 4};
    Result r = check(grid, req);
    if (r.ok && r.routes[0].pixels / kPxPerSecond < toHall) {
      toHall = r.routes[0].pixels / kPxPerSecond;
      gate = p;
    }
  }
  // The nearest of the block, walking straight at it from the first frame.
  double blockToGate = 1e9;
  for (const TilePos& z : block)
    blockToGate = std::min(blockToGate, 32 * std::hypot(z.x - gate.x, z.y - gate.y) / kSlowZombiePxPerSecond);
  std::printf("level23: %.1f s to the crystal, %.1f s to the read area; into the hall at %s after %.1f s, the "
              "nearest zombie %.1f s from there\n",
              toCrystal, toRead, text(gate).c_str(), toHall, blockToGate);
  EXPECT_GE(toCrystal, 15);
  EXPECT_LE(toCrystal, 20);
  EXPECT_LT(toHall + 2, blockToGate) << "the hero is in the hall before the dead can block its way in";
}

// ---------------------------------------------------------------- level27

TEST(Rooms3Maps, Level27LaneWeavesToTheCrystalWithRoomForTheDead) {
  const std::string file = "maps/level27.json";
  const TilePos start{3.5, 6.5}, crystal{43, 6};
  const std::vector<TilePos> spawns{{46, 6}, {46, 7}, {26, 6}};
  std::vector<TilePos> named{start, {3, 6}, {4, 6}, {3, 7}, {4, 7}, crystal};
  for (const TilePos& s : spawns)
    for (const TilePos& t : around(s)) named.push_back(t);
  expectRoomBasics(file, named);
  const MapGrid grid = loadGrid(file);
  expectCameraBounds(grid, kCamera, file);
  EXPECT_GE(grid.width(), 48);
  EXPECT_GE(grid.height(), 13);
  expectReachable(grid, start, spawns, {}, "foe ground");
  // Not one straight run: some wall stands on the start's rows between it
  // and the crystal.
  bool turn = false;
  for (int x = 5; x < 43; ++x) turn = turn || grid.wall(x, 6) || grid.wall(x, 7);
  EXPECT_TRUE(turn) << "a wall to walk round between start and crystal";
  const double s = walkSeconds(file, {start, crystal}, {});
  std::printf("level27: %.1f s from the start to the crystal\n", s);
  EXPECT_LE(s, 13);
}

// ---------------------------------------------------------------- level28

TEST(Rooms3Maps, Level28CrystalOnlyThroughTheKeyDoor) {
  const std::string file = "maps/level28.json";
  const TilePos start{8, 7}, crystal{37, 17}, door{37, 20}, below{37, 21};
  const TilePos timeCrystal{15, 25}, hp{11, 8}, mp{4, 18};
  const std::vector<TilePos> keys{{34, 6}, {36, 6}, {9, 23}, {18, 21}};
  const std::vector<TilePos> spawns{{8, 21}, {24, 10}, {37, 22}};
  std::vector<TilePos> named{start, crystal, {37, 18}, {37, 19}, door, below, timeCrystal, hp, mp};
  named.insert(named.end(), keys.begin(), keys.end());
  for (const TilePos& s : spawns)
    for (const TilePos& t : around(s)) named.push_back(t);
  expectRoomBasics(file, named);
  const MapGrid grid = loadGrid(file);
  expectCameraBounds(grid, kCamera, file);
  expectDoorInWall(grid, door);
  // The crypt passage: one tile wide from the door up to the crystal, shut above.
  for (int y = 17; y <= 19; ++y) EXPECT_TRUE(grid.wall(36, y) && grid.wall(38, y)) << "passage wall at row " << y;
  EXPECT_TRUE(grid.wall(37, 16));
  // Door shut: every key tile, the crystals and the foes' ground, not the exit.
  std::vector<TilePos> before = keys;
  before.insert(before.end(), {timeCrystal, hp, mp, below});
  before.insert(before.end(), spawns.begin(), spawns.end());
  expectReachable(grid, start, before, {door}, "with the door shut");
  expectShutOff(grid, start, {crystal}, {door}, "with the door shut");
  std::string walks;
  double worst = 0;
  for (const TilePos& k : keys) {
    const double s = walkSeconds(file, {start, k, below, crystal}, {});
    worst = std::max(worst, s);
    char line[64];
    std::snprintf(line, sizeof line, " %s %.1f s", text(k).c_str(), s);
    walks += line;
  }
  std::printf("level28: start, key, door, crystal:%s\n", walks.c_str());
  EXPECT_LE(worst, 25);
}

// ---------------------------------------------------------------- level29

TEST(Rooms3Maps, Level29CrystalRoundAWallAndOpenGroundForTheDead) {
  const std::string file = "maps/level29.json";
  const TilePos start{4, 12}, crystal{4, 4}, spawn{27, 16}, hidden{8, 21};
  std::vector<TilePos> named{start, crystal, hidden};
  for (const TilePos& t : around(spawn)) named.push_back(t);
  expectRoomBasics(file, named);
  const MapGrid grid = loadGrid(file);
  expectCameraBounds(grid, kCamera, file);
  EXPECT_GE(grid.width(), 28);
  EXPECT_GE(grid.height(), 22);
  expectReachable(grid, start, {spawn, hidden}, {}, "from the start");
  bool wallBetween = false;
  for (int y = 5; y < 12; ++y) wallBetween = wallBetween || grid.wall(4, y);
  EXPECT_TRUE(wallBetween) << "a wall to walk round between start and crystal";
  const double s = walkSeconds(file, {start, crystal}, {});
  std::printf("level29: %.1f s from the start to the crystal\n", s);
  EXPECT_GE(s, 4);
  EXPECT_LE(s, 6);
}

}  // namespace
}  // namespace ostrevia
