// The parsed form of a Tiled JSON map, before any display object is made.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/tilemap.h"

namespace pf::detail {

inline constexpr std::uint32_t kFlipX = 0x80000000u, kFlipY = 0x40000000u, kFlipD = 0x20000000u;
inline constexpr std::uint32_t kFlipHex = 0x10000000u;   // hexagonal maps' 120-degree turn
inline constexpr std::uint32_t kGidMask = 0x0FFFFFFFu;   // also drops the hex-rotation bit

// Sizes beyond any room, refused before anything is allocated for them.
inline constexpr int kMaxTileCount = 65536;          // tiles in one tileset
inline constexpr int kMaxMapSide = 4096;             // tiles across or down
inline constexpr long long kMaxMapCells = 2097152;   // width x height x tile layers

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct TilesetData {
  std::string name;
  int firstGid = 1, tileCount = 0, columns = 1;
  int margin = 0, spacing = 0;
  std::string image;        // asset-relative (or, from loadPath, relative to its root)
  std::string imagePath;    // where it is on disk
  std::optional<Rgb> transparent;   // pixels of this colour are not drawn
  float alignX = 0, alignY = 1;     // where a tile object's x, y is on its image (0..1)
  std::vector<bool> wall;   // per local tile id
  // How lines name it: tileset "castle" (by its first gid when it has no name).
  std::string label() const {
    return name.empty() ? "tileset with first gid " + std::to_string(firstGid) : "tileset \"" + name + "\"";
  }
};

enum class LayerKind { Tiles, Objects, Image, Group };

struct LayerData {
  std::string name;
  LayerKind kind = LayerKind::Group;
  bool visible = true;
  float opacity = 1;
  float offsetX = 0, offsetY = 0;    // within the parent (the map or a group layer)
  std::vector<std::uint32_t> gids;   // tile layers: w * h, row-major, with flip bits
  std::vector<MapObject> objects;    // object layers, in file order
  bool topDown = true;               // object layers: drawn in order of y, else in file order
  std::string image, imagePath;      // image layers
  std::optional<Rgb> transparent;
  std::vector<LayerData> children;   // group layers
};

// A static box of a wall object, in the layers' pixels (offsets applied).
struct WallBox {
  float cx = 0, cy = 0, w = 0, h = 0;
};

struct MapData {
  int width = 0, height = 0, tileSize = 32;
  std::vector<TilesetData> tilesets;   // sorted by firstGid
  std::vector<LayerData> layers;       // the map's own; group layers hold theirs
  std::vector<WallBox> wallObjects;    // objects whose properties ask for a body
  std::vector<std::string> refusedWalls;   // "wall object "x" (ellipse) is not built: ..."
  std::vector<std::string> notDrawn;       // "parallax (layer "sky")", each feature once
  std::vector<std::string> tilesetFiles;   // external tilesets read for it, on disk
};

// Reads and checks a map file. `root` is the folder that tileset images and
// external tilesets must stay in; `mapPath` is the map on disk. On failure
// returns nullptr and sets *why to what is wrong (without the file name)
// and *unsupported to whether the map is valid but in a form not taken.
std::unique_ptr<MapData> parseMapFile(const std::string& mapPath, const std::string& root,
                                      std::string* why, bool* unsupported = nullptr);
// Which tileset holds a gid (flip bits cleared); -1 when none.
int tilesetOf(const MapData& m, std::uint32_t gid);
// The box an object covers, turned about (x, y) by whole quarter turns
// (x, y sits at (ax, ay) of its size), and how many clockwise quarters;
// false for any other angle.
bool quarterTurnBox(const MapObject& o, float ax, float ay, float& x0, float& y0, float& x1, float& y1,
                    int& quarters);
// Every layer, depth first in drawing order (a group before its layers).
template <class F>
void forEachLayer(const std::vector<LayerData>& layers, F&& f) {
  for (const LayerData& l : layers) {
    f(l);
    forEachLayer(l.children, f);
  }
}

}  // namespace pf::detail
