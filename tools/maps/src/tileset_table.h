// The tileset table (tools/manifest/tilesets.txt): which looks exist, their
// image files and sizes, and what each tile id holds. Every look puts the
// same kind at the same id, so one table serves them all.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ostrevia::maps {

struct Look {
  std::string name, image;  // "castle", "tilesets/castle.png"
  int columns = 0, count = 0;
};

enum class TileUse { Open, Solid, Overlay };

struct TileKind {
  int id = 0;
  std::string kind;         // "floor1", "wall_top"
  TileUse use = TileUse::Open;
};

struct TilesetTable {
  std::map<std::string, Look> looks;
  std::map<std::string, TileKind> byKind;
  std::vector<TileKind> tiles;  // in id order

  // Tile id of a kind, -1 when the table has none.
  int id(const std::string& kind) const;
  bool solid(int id) const;
};

// Parses the table; errors are "FILE:LINE: what is wrong".
bool parseTilesetTable(const std::string& text, const std::string& source, TilesetTable& out,
                       std::vector<std::string>& errors);
bool loadTilesetTable(const std::string& path, TilesetTable& out, std::vector<std::string>& errors);

// Reads a whole file; false when it cannot be opened.
bool readFile(const std::string& path, std::string& out);

}  // namespace ostrevia::maps
