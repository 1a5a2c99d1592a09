// Tile maps in the Tiled editor's JSON format, as the editor saves them:
// orthogonal, 32-pixel tiles; tile layers in CSV or base64 (plain, zlib,
// gzip) with flip flags; object layers with tile objects; image layers;
// group layers; layer offsets and opacity; tilesets embedded, in JSON files
// or in .tsx files, with a transparent colour and tile properties.
// A map is one display group with one group per layer (a group layer's
// layers inside its own), each found by name. Only the tiles within the view
// (and a margin) are drawn. Tiles and objects whose properties say so
// ("collision": true, or "bodyType": "static") get static physics bodies in
// the current owner's world. What the map holds that is not drawn is named
// in one console line per map; a wall that cannot be built as drawn is
// refused with a console line of its own.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pf {

enum class MapShape { Rectangle, Ellipse, Point, Polygon, Polyline, Text };

// An object as Tiled writes it: x, y is a rectangle's top-left corner and a
// tile object's bottom-left one (its tileset's alignment aside); rotation in
// degrees clockwise about that point.
struct MapObject {
  std::string name, type;
  float x = 0, y = 0, width = 0, height = 0;
  float rotation = 0;
  std::uint32_t gid = 0;            // tile objects: the tile (flip bits cleared); 0 otherwise
  bool flipX = false, flipY = false;
  bool visible = true;
  MapShape shape = MapShape::Rectangle;
  std::map<std::string, std::string> properties;
};

// Why a map did not load: its files are missing, unreadable or damaged, or
// it is a valid Tiled map in a form this loader does not take (another
// orientation, other tile sizes, an image-collection tileset, ...).
enum class MapFault { None, Damaged, Unsupported };

class TileMap {
 public:
  // Loads "maps/level0.json" etc. from the asset folder. On failure returns
  // nullptr, prints, sets *error to "FILE: what is wrong" and *fault to its kind.
  static std::shared_ptr<TileMap> load(const std::string& file, std::string* error = nullptr,
                                       MapFault* fault = nullptr);
  // Loads from an absolute or working-directory path (tests, tools). The
  // folder above the map's folder stands for the asset folder there (tileset
  // images must stay inside it).
  static std::shared_ptr<TileMap> loadPath(const std::string& path, std::string* error = nullptr,
                                           MapFault* fault = nullptr);
  ~TileMap();

  const GroupPtr& group() const { return group_; }   // insert into a view; x, y offset the map
  // Any layer, also one inside a group layer; nullptr when the map has none.
  Group* layer(const std::string& name) const;
  std::vector<std::string> layerNames() const;        // every layer, in drawing order
  const std::vector<MapObject>& objects(const std::string& layer) const;

  // ((tx - 0.5) * 32, (ty - 0.5) * 32): tile 1 spans 0..32.
  static std::pair<float, float> tilesToPixels(float tx, float ty);
  static std::pair<float, float> pixelsToTiles(float px, float py);

  int widthTiles() const { return w_; }
  int heightTiles() const { return h_; }
  float width() const { return float(w_ * tile_); }    // pixels
  float height() const { return float(h_ * tile_); }
  int tileSize() const { return tile_; }
  // Global tile id at (tx, ty), 1-based tiles, 0 for none; and whether the
  // tile there in any layer makes a wall body.
  int tileAt(const std::string& layer, int tx, int ty) const;
  bool isWall(int tx, int ty) const;
  // Whether any tile or object of the map makes a wall body.
  bool hasWalls() const;

  // Camera: bounds limit the map point shown at the centre of the screen;
  // setting the focus jumps the view to it once; each updateView() moves the
  // layers by the tracking level's share of the remaining distance, to whole
  // units (1 jumps, 0.1 trails).
  // The camera's range on each axis; a pair given crossed is taken the
  // other way round (the smaller value is always the minimum).
  void setCameraBounds(float xMin, float xMax, float yMin, float yMax);
  void setCameraFocus(const ObjectPtr& focus);
  void setTrackingLevel(float t);
  float trackingLevel() const { return tracking_; }
  void updateView();
  // Where the layers are, in the map group's coordinates (all move together).
  float viewX() const { return viewX_; }
  float viewY() const { return viewY_; }
  // Removes the group from its parent and drops the wall bodies.
  void destroy();
  bool destroyed() const { return destroyed_; }

  struct Impl;

 private:
  TileMap();
  static std::shared_ptr<TileMap> loadFrom(const std::string& mapPath, const std::string& root,
                                           const std::string& name, std::string* error, MapFault* fault);
  void buildWalls();
  std::unique_ptr<Impl> impl_;
  GroupPtr group_;
  int w_ = 0, h_ = 0, tile_ = 32;
  float tracking_ = 1, viewX_ = 0, viewY_ = 0;
  bool destroyed_ = false;
};
using TileMapPtr = std::shared_ptr<TileMap>;

}  // namespace pf
