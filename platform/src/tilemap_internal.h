// The parsed form of a Tiled JSON map, before any display object is made.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/tilemap.h"

namespace pf::detail {

inline constexpr std::uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipD = 0x20000000u;
inline constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;   // also drops Tiled's hex-rotation bit

struct TilesetData {
  int firstGid = 1, tileCount = 0, columns = 1;
  int margin = 0, spacing = 0;
  std::string image;        // asset-relative (or, from loadPath, relative to its root)
  std::string imagePath;    // where it is on disk
  std::vector<bool> wall;   // per local tile id
};

struct LayerData {
  std::string name;
  bool isTiles = false;
  bool visible = true;
  float opacity = 1;
  std::vector<std::uint32_t> gids;   // w * h, row-major, with flip bits
  std::vector<MapObject> objects;
};

struct MapData {
  int width = 0, height = 0, tileSize = 32;
  std::vector<TilesetData> tilesets;   // sorted by firstGid
  std::vector<LayerData> layers;
  std::vector<MapObject> wallObjects;   // objects whose properties ask for a body
};

// Reads and checks a map file. `root` is the folder that tileset images and
// external tilesets must stay in; `mapPath` is the map on disk. On failure
// returns nullptr and sets *why to what is wrong (without the file name).
std::unique_ptr<MapData> parseMapFile(const std::string& mapPath, const std::string& root,
                                      std::string* why);
// Which tileset holds a gid (flip bits cleared); -1 when none.
int tilesetOf(const MapData& m, std::uint32_t gid);

}  // namespace pf::detail
