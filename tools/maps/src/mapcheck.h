// The map checker: proves for a compiled map (Tiled JSON) that its named
// layers exist, that the tile coordinates a room uses lie inside it and off
// the walls, and that targets can be reached from a start on foot, with the
// length of the shortest walk so that play-through tests can measure time.
//
// Tile coordinates are the game's: 1-based, fractional allowed, and a
// coordinate t stands for the pixel (t - 0.5) * 32; a point belongs to the
// tile that contains that pixel (so 2.5 is the left edge of tile 3).
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ostrevia::mapcheck {

struct TilePos {
  double x = 0, y = 0;
};

double pixelOf(double t);  // (t - 0.5) * 32
int tileOf(double t);      // the 1-based tile holding pixelOf(t)
std::string text(const TilePos& p);  // "(22, 10.5)"

// A compiled map as the checker sees it: its size, layers, walls and spots.
class MapGrid {
 public:
  // Reads a Tiled JSON map. On failure returns nothing and sets *error to
  // "FILE: what is wrong".
  static std::optional<MapGrid> load(const std::string& path, std::string* error);

  const std::string& file() const { return file_; }
  int width() const { return w_; }    // tiles
  int height() const { return h_; }
  bool hasLayer(const std::string& name) const { return layers_.count(name) > 0; }
  const std::set<std::string>& layers() const { return layers_; }
  // Whether the tile (1-based) is a wall in any layer; outside the map counts as wall.
  bool wall(int tx, int ty) const;
  // Spots of the map's "spots" object layer with this name, in tile coordinates.
  std::vector<TilePos> spots(const std::string& name) const;
  // The tile layers that draw a tile on the tile (1-based), in drawing order.
  std::vector<std::string> tileLayersAt(int tx, int ty) const;
  // This map with the tiles holding these points walled too (points outside
  // the map are ignored): the bodies a room places at run time, such as
  // doors and rocks, which the map itself does not show as walls.
  MapGrid withWalls(const std::vector<TilePos>& tiles) const;

 private:
  std::string file_;
  int w_ = 0, h_ = 0;
  std::set<std::string> layers_;
  std::vector<char> walls_;
  std::vector<std::pair<std::string, std::vector<char>>> drawn_;  // per tile layer: a tile there
  std::vector<std::pair<std::string, TilePos>> spots_;
};

// How the walker moves. With a zero box it walks tile by tile, 4 neighbours,
// over non-wall tiles. With a box (the hero's body in pixels) it moves its
// centre in `step`-pixel moves, 4 neighbours, wherever the box overlaps no
// wall tile and stays inside the map; a target is reached once the box
// covers the target's pixel.
struct Walker {
  double boxWidth = 0, boxHeight = 0;
  double step = 4;  // pixels per move (Cron at level 1 walks 4 px a frame)
};

struct Route {
  TilePos target;
  bool reachable = false;
  double pixels = 0;  // length of the shortest walk
  double tiles = 0;   // pixels / 32
};

struct Requirements {
  std::vector<std::string> layers{"terreno", "paredes", "objetos", "objetosSuperioresHeroe"};
  std::vector<TilePos> open;            // must lie inside the map, off walls
  std::optional<TilePos> start;
  std::vector<TilePos> targets;         // must be reachable from start
  std::vector<TilePos> solid;           // tiles taken as walls too (MapGrid::withWalls)
  Walker walker;
};

struct Result {
  bool ok = true;
  std::vector<std::string> errors;  // each "FILE: what is wrong"
  std::vector<Route> routes;        // one per target, in order
  std::string message() const;      // the errors, one a line
};

Result check(const MapGrid& map, const Requirements& req);
// Loads and checks; a map that cannot be read is one error.
Result checkFile(const std::string& path, const Requirements& req);

}  // namespace ostrevia::mapcheck
