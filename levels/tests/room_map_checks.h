// Checks shared by the room map tests: where the compiled maps lie, tile
// positions of a card, shortest walks in seconds for Cron at level 1 (4 px a
// frame, 120 px a second), walls all round and the camera's range.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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

// A room's compiled map; an empty grid (and a failure) when it cannot load.
inline MapGrid loadGrid(const std::string& file) {
  std::string error;
  auto grid = MapGrid::load(mapPath(file), &error);
  EXPECT_TRUE(grid) << error;
  return grid ? *grid : MapGrid{};
}
inline MapGrid loadGrid(const RoomConfig& c) { return loadGrid(c.mapFile); }

// The layers the game draws its own objects in; any other tile layer is
// decoration, drawn above them.
inline bool gameLayer(const std::string& name) {
  return name == "terreno" || name == "paredes" || name == "objetos" || name == "objetosSuperioresHeroe";
}

// The named tiles open (off walls), a decoration layer in the map, and no
// decoration drawn over a named tile.
inline void expectNamedTilesBare(const MapGrid& grid, const std::string& file, const std::vector<TilePos>& named) {
  Requirements req;
  req.open = named;
  Result r = check(grid, req);
  EXPECT_TRUE(r.ok) << r.message();
  EXPECT_TRUE(std::any_of(grid.layers().begin(), grid.layers().end(),
                          [](const std::string& l) { return !gameLayer(l) && l != "spots"; }))
      << file << " has no decoration layer";
  for (const TilePos& p : named)
    for (const std::string& l : grid.tileLayersAt(tileOf(p.x), tileOf(p.y)))
      EXPECT_TRUE(gameLayer(l)) << file << ": layer " << l << " draws over " << text(p);
}

// The 3 by 3 tiles round a tile where foes appear, all open: bodies pushed
// apart there are not wedged against a wall.
inline std::vector<TilePos> around(TilePos t) {
  std::vector<TilePos> out;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) out.push_back({t.x + dx, t.y + dy});
  return out;
}

// The routes to the targets of the hero's body (or, with a zero walker,
// anything that fits a tile) from `start`, with the `solid` tiles walled.
inline std::vector<Route> routes(const MapGrid& grid, TilePos start, const std::vector<TilePos>& targets,
                                 const std::vector<TilePos>& solid, Walker walker = {32, 32, 4}) {
  Requirements req;
  req.start = start;
  req.targets = targets;
  req.solid = solid;
  req.walker = walker;
  Result r = check(grid, req);
  r.routes.resize(targets.size());
  return r.routes;
}

// Which of the targets the hero's body reaches from the start.
inline std::vector<bool> reached(const MapGrid& grid, TilePos start, const std::vector<TilePos>& targets,
                                 const std::vector<TilePos>& solid, Walker walker = {32, 32, 4}) {
  std::vector<bool> out;
  for (const Route& route : routes(grid, start, targets, solid, walker)) out.push_back(route.reachable);
  return out;
}

}  // namespace ostrevia::roommaps
