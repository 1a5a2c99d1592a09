// Turns a map source into tile layers and writes them in the Tiled editor's
// JSON map format, with the look's tileset embedded.
#pragma once

#include <string>
#include <vector>

#include "mapsource.h"
#include "tileset_table.h"

namespace ostrevia::maps {

struct BuiltLayer {
  std::string name;
  std::vector<int> gids;  // width * height, row after row; 0 for no tile
};

struct BuiltMap {
  std::string name, look;
  int width = 0, height = 0;
  std::vector<BuiltLayer> layers;  // in drawing order, bottom first
  std::vector<Spot> spots;
};

// The layers the game itself uses, always written.
extern const char* const kGameLayers[4];  // terreno, paredes, objetos, objetosSuperioresHeroe

// Builds the layers: floors get seeded variants and a shadow below walls,
// walls a lit top or a front face, pits a rim. Errors name file, line and
// column.
bool buildMap(const MapSource& src, const TilesetTable& table, BuiltMap& out, std::vector<std::string>& errors);

// The map as Tiled JSON; the tileset image path is relative to the map file
// in maps/ ("../tilesets/castle.png"). Same map, same text.
std::string toTiledJson(const BuiltMap& map, const TilesetTable& table);

}  // namespace ostrevia::maps
