// Checks shared by the room map tests: where the compiled maps lie, tile
// positions of a card, shortest walks in seconds for Cron at level 1 (4 px a
// frame, 120 px a second), walls all round and the camera's range.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "levels/rooms/rooms.h"
#include "mapcheck.h"

namespace ostrevia::roommaps {

using namespace mapcheck;

inline constexpr double kPxPerSecond = 120;
// What a walk may take of the clock it has: a third to spare.
inline constexpr double kSpare = 2.0 / 3.0;

inline std::string mapPath(const std::string& file) {
  const char* dir = std::getenv("OSTREVIA_ASSETS");
  return std::string(dir ? dir : "assets") + "/" + file;
}
inline std::string mapPath(const RoomConfig& c) { return mapPath(c.mapFile); }

inline TilePos tile(Tile t) { return {t.x, t.y}; }
// The tile coordinates of a hero position in map pixels.
inline TilePos at(double px, double py) { return {px / 32 + 0.5, py / 32 + 0.5}; }

// The given open tiles and then the room's own: its start and its crystals.
inline std::vector<TilePos> withRoomTiles(const RoomConfig& c, std::vector<TilePos> open) {
  open.push_back(tile(c.start));
  open.push_back(tile(c.crystal));
  if (c.crystalTime) open.push_back(tile(*c.crystalTime));
  return open;
}

// The shortest walk through the stops in turn, in seconds, the `open` tiles
// required on open floor; fails the test when a leg is not reachable.
inline double walkSeconds(const std::string& mapFile, const std::vector<TilePos>& stops,
                          const std::vector<TilePos>& open) {
  double px = 0;
  for (size_t i = 1; i < stops.size(); ++i) {
    Requirements req;
    req.start = stops[i - 1];
    req.targets = {stops[i]};
    req.open = open;
    req.walker = {32, 32, 4};
    Result r = checkFile(mapPath(mapFile), req);
    EXPECT_TRUE(r.ok) << mapFile << " leg " << i << ": " << r.message();
    if (!r.ok || r.routes.empty()) return 1e9;
    px += r.routes[0].pixels;
  }
  return px / kPxPerSecond;
}
inline double walkSeconds(const RoomConfig& c, const std::vector<TilePos>& stops, const std::vector<TilePos>& open) {
  return walkSeconds(c.mapFile, stops, open);
}

// Nothing holds the hero inside a map but its walls: every edge tile is one.
inline void expectEdgesWalled(const MapGrid& grid, const std::string& mapFile) {
  for (int x = 1; x <= grid.width(); ++x)
    for (int y : {1, grid.height()}) EXPECT_TRUE(grid.wall(x, y)) << mapFile << " (" << x << ", " << y << ")";
  for (int y = 1; y <= grid.height(); ++y)
    for (int x : {1, grid.width()}) EXPECT_TRUE(grid.wall(x, y)) << mapFile << " (" << x << ", " << y << ")";
}

// The camera's range for a map placed at (0, 0) is a range on a screen of
// the content's shape (560 by 420).
inline void expectCameraBounds(const MapGrid& grid, const CameraMargins& m, const std::string& what) {
  const double w = grid.width() * 32.0, h = grid.height() * 32.0;
  EXPECT_LE(280 + m.A, w - 280 + m.B) << what;
  EXPECT_LE(210 + m.C, h - 210 + m.D) << what;
}

enum class EdgeWalls { Unchecked, Checked };

// The camera's range is a range on a screen of the content's shape (and,
// with EdgeWalls::Checked, the map is walled all round).
inline void expectCameraBounds(const RoomConfig& c, EdgeWalls edges = EdgeWalls::Unchecked) {
  std::string error;
  auto grid = MapGrid::load(mapPath(c), &error);
  ASSERT_TRUE(grid) << error;
  if (edges == EdgeWalls::Checked) expectEdgesWalled(*grid, c.mapFile);
  ASSERT_TRUE(c.camera);
  expectCameraBounds(*grid, *c.camera, c.nombreNivel);
}

}  // namespace ostrevia::roommaps
