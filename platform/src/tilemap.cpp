// Tile maps: one group per layer, wall bodies, camera.
#include "platform/tilemap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "internal.h"
#include "physics_internal.h"
#include "platform/storage.h"
#include "tilemap_cache.h"
#include "tilemap_draw.h"
#include "tilemap_internal.h"

namespace fs = std::filesystem;

namespace pf {
namespace {

std::string joinWhy(const std::string& file, const std::string& why) { return file + ": " + why; }

// A layer's display group with what it was made from; offsets are those
// within the parent (the map's view for the map's own layers).
struct ShownLayer {
  GroupPtr group;
  const detail::LayerData* data = nullptr;
  bool top = false;
};

// Wall cells of the tile layers that sit at one offset from the map.
struct WallGrid {
  float ox = 0, oy = 0;
  std::vector<bool> cells;
};

}  // namespace

struct TileMap::Impl {
  std::shared_ptr<const detail::MapData> data;   // shared with later builds of the same map
  std::vector<ShownLayer> layers;          // every layer, depth first in drawing order
  std::vector<std::shared_ptr<ObjectBody>> walls;
  std::vector<bool> wallCells;             // w * h, any tile layer
  std::vector<WallGrid> wallGrids;
  std::weak_ptr<Object> focus;
  bool bounded = false;
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  static const std::vector<MapObject> kNoObjects;
};

const std::vector<MapObject> TileMap::Impl::kNoObjects;

TileMap::TileMap() : impl_(std::make_unique<Impl>()) {}

TileMap::~TileMap() = default;

std::shared_ptr<TileMap> TileMap::load(const std::string& file, std::string* error, MapFault* fault) {
  if (fault) *fault = MapFault::None;
  const fs::path rel(file);
  std::string why;
  if (file.empty() || rel.is_absolute()) why = "not a path inside the asset folder";
  for (const auto& part : rel)
    if (part == "..") why = "not a path inside the asset folder";
  if (!why.empty()) {
    print(joinWhy(file, why));
    if (error) *error = joinWhy(file, why);
    if (fault) *fault = MapFault::Damaged;
    return nullptr;
  }
  auto map = loadFrom(System::assetPath(file), System::assetDir(), file, error, fault);
  return map;
}

std::shared_ptr<TileMap> TileMap::loadPath(const std::string& path, std::string* error, MapFault* fault) {
  // Outside the asset folder the folder above the map's own stands for it,
  // as in the asset tree ("maps/x.json" next to "tilesets/").
  const fs::path full = fs::absolute(path).lexically_normal();
  return loadFrom(full.string(), full.parent_path().parent_path().string(), path, error, fault);
}

namespace {

// What the display layers are made of: the images, keyed where asked.
struct Images {
  bool inAssets = false;
  std::shared_ptr<Texture> load(const std::string& image, const std::string& path,
                                const std::optional<detail::Rgb>& key, std::string* err) const {
    return detail::cachedImage(inAssets, image, path, key, err);
  }
};

// Builds the display group of every layer under `parent`, depth first.
class LayerBuilder {
 public:
  LayerBuilder(const detail::MapData& d, const std::vector<std::shared_ptr<Texture>>& textures,
               const Images& images, std::vector<ShownLayer>& out, std::vector<bool>& wallCells,
               std::vector<WallGrid>& grids)
      : d_(d), textures_(textures), images_(images), out_(out), wallCells_(wallCells), grids_(grids) {}

  // false with *why set when an image layer's image cannot be loaded.
  bool build(const std::vector<detail::LayerData>& layers, Group* parent, bool top, float ox, float oy,
             std::string* why) {
    for (const auto& layer : layers) {
      GroupPtr g = Display::newGroup(parent);
      g->title = layer.name;
      g->isVisible = layer.visible;
      g->alpha = layer.opacity;
      g->x = layer.offsetX;
      g->y = layer.offsetY;
      out_.push_back({g, &layer, top});
      const float lx = ox + layer.offsetX, ly = oy + layer.offsetY;
      switch (layer.kind) {
        case detail::LayerKind::Tiles: tiles(layer, *g, lx, ly); break;
        case detail::LayerKind::Objects: objects(layer, *g); break;
        case detail::LayerKind::Image:
          if (!layer.image.empty()) {
            std::string err;
            auto tex = images_.load(layer.image, layer.imagePath, layer.transparent, &err);
            if (!tex) {
              *why = "layer \"" + layer.name + "\" image " + (err.empty() ? layer.image + ": cannot be loaded" : err);
              return false;
            }
            g->insert(detail::newImageDraw(std::move(tex)));
          }
          break;
        case detail::LayerKind::Group:
          if (!build(layer.children, g.get(), false, lx, ly, why)) return false;
          break;
      }
    }
    return true;
  }

 private:
  DrawContext::Src sourceOf(const detail::TilesetData& ts, int local) const {
    const int t = d_.tileSize;
    return {ts.margin + (local % ts.columns) * (t + ts.spacing), ts.margin + (local / ts.columns) * (t + ts.spacing),
            t, t};
  }

  std::vector<bool>& gridAt(float ox, float oy) {
    for (auto& g : grids_)
      if (g.ox == ox && g.oy == oy) return g.cells;
    grids_.push_back({ox, oy, std::vector<bool>(wallCells_.size(), false)});
    return grids_.back().cells;
  }

  void tiles(const detail::LayerData& layer, Group& g, float ox, float oy) {
    std::vector<detail::TileCell> cells(layer.gids.size());
    std::vector<bool>* grid = nullptr;
    for (std::size_t i = 0; i < layer.gids.size(); ++i) {
      const std::uint32_t raw = layer.gids[i], gid = raw & detail::kGidMask;
      if (gid == 0) continue;
      const int t = detail::tilesetOf(d_, gid);
      const auto& ts = d_.tilesets[std::size_t(t)];
      const int local = int(gid) - ts.firstGid;
      detail::TileCell& c = cells[i];
      c.tileset = std::int16_t(t);
      const auto src = sourceOf(ts, local);
      c.srcX = src.x;
      c.srcY = src.y;
      c.flags = std::uint8_t(((raw & detail::kFlipX) ? 1 : 0) | ((raw & detail::kFlipY) ? 2 : 0) |
                             ((raw & detail::kFlipD) ? 4 : 0));
      if (ts.wall[std::size_t(local)]) {
        wallCells_[i] = true;
        if (!grid) grid = &gridAt(ox, oy);
        (*grid)[i] = true;
      }
    }
    g.insert(detail::newTileLayerDraw(d_.width, d_.height, d_.tileSize, std::move(cells), textures_));
  }

  // Tile objects, drawn as Tiled draws them: in order of y ("topdown") or
  // of the file ("index"), each placed by its tileset's alignment.
  void objects(const detail::LayerData& layer, Group& g) {
    std::vector<const MapObject*> order;
    for (const MapObject& o : layer.objects)
      if (o.gid && o.visible) order.push_back(&o);
    if (layer.topDown)
      std::stable_sort(order.begin(), order.end(), [](const MapObject* a, const MapObject* b) { return a->y < b->y; });
    for (const MapObject* o : order) {
      const int t = detail::tilesetOf(d_, o->gid);
      const auto& ts = d_.tilesets[std::size_t(t)];
      g.insert(detail::newTileObjectDraw(textures_[std::size_t(t)], sourceOf(ts, int(o->gid) - ts.firstGid), *o,
                                         ts.alignX, ts.alignY));
    }
  }

  const detail::MapData& d_;
  const std::vector<std::shared_ptr<Texture>>& textures_;
  const Images& images_;
  std::vector<ShownLayer>& out_;
  std::vector<bool>& wallCells_;
  std::vector<WallGrid>& grids_;
};

}  // namespace

std::shared_ptr<TileMap> TileMap::loadFrom(const std::string& mapPath, const std::string& root,
                                           const std::string& name, std::string* error, MapFault* fault) {
  if (fault) *fault = MapFault::None;
  bool unsupported = false;
  auto report = [&](const std::string& why) -> std::shared_ptr<TileMap> {
    print(joinWhy(name, why));
    if (error) *error = joinWhy(name, why);
    if (fault) *fault = unsupported ? MapFault::Unsupported : MapFault::Damaged;
    return nullptr;
  };
  std::string why;
  auto data = detail::cachedMap(mapPath, root, &why, &unsupported);
  if (!data) return report(why);

  // Tileset images, relative to the asset folder (or the map's root).
  Images images;
  images.inAssets = fs::absolute(root).lexically_normal() == fs::absolute(System::assetDir()).lexically_normal();
  std::vector<std::shared_ptr<Texture>> textures;
  for (const auto& ts : data->tilesets) {
    std::string err;
    auto tex = images.load(ts.image, ts.imagePath, ts.transparent, &err);
    const std::string named = ts.label();
    if (!tex) return report(named + " image " + (err.empty() ? ts.image + ": cannot be loaded" : err));
    // In 64 bits: a tileset's numbers may be anything up to the int range.
    const long long cols = ts.columns, tile = data->tileSize;
    const long long rows = (ts.tileCount + cols - 1) / cols;
    const long long needW = ts.margin + cols * tile + (cols - 1) * ts.spacing;
    const long long needH = ts.margin + rows * tile + (rows - 1) * ts.spacing;
    if (tex->w < needW || tex->h < needH)
      return report(named + " image " + ts.image + " is " + std::to_string(tex->w) + "x" +
                    std::to_string(tex->h) + ", too small for " + std::to_string(ts.tileCount) +
                    " tiles in " + std::to_string(ts.columns) + " columns");
    textures.push_back(std::move(tex));
  }

  std::shared_ptr<TileMap> map(new TileMap());
  Impl& im = *map->impl_;
  map->w_ = data->width;
  map->h_ = data->height;
  map->tile_ = data->tileSize;
  map->group_ = Display::newGroup();
  // The map's top-left corner starts at the screen's top-left corner.
  map->group_->x = Display::screenOriginX();
  map->group_->y = Display::screenOriginY();
  im.wallCells.assign(std::size_t(map->w_) * std::size_t(map->h_), false);
  LayerBuilder builder(*data, textures, images, im.layers, im.wallCells, im.wallGrids);
  if (!builder.build(data->layers, map->group_.get(), true, 0, 0, &why)) {
    map->group_->removeSelf();
    return report(why);
  }
  for (const auto& w : data->refusedWalls) print(joinWhy(name, w));
  if (!data->notDrawn.empty()) {
    std::string line = "not drawn: ";
    for (std::size_t i = 0; i < data->notDrawn.size(); ++i) line += (i ? "; " : "") + data->notDrawn[i];
    print(joinWhy(name, line));
  }
  im.data = std::move(data);
  map->buildWalls();
  map->updateView();
  return map;
}

void TileMap::buildWalls() {
  Impl& im = *impl_;
  if (!detail::hasWorld(currentOwner())) return;
  const float t = float(tile_);
  // One box per horizontal run of wall tiles keeps the body count low.
  for (const WallGrid& grid : im.wallGrids)
    for (int ty = 0; ty < h_; ++ty) {
      const std::size_t row = std::size_t(ty) * std::size_t(w_);
      int tx = 0;
      while (tx < w_) {
        if (!grid.cells[row + std::size_t(tx)]) {
          ++tx;
          continue;
        }
        int end = tx;
        while (end < w_ && grid.cells[row + std::size_t(end)]) ++end;
        const float len = float(end - tx);
        if (auto b = detail::addStaticBox(grid.ox + (float(tx) + len * 0.5f) * t, grid.oy + (float(ty) + 0.5f) * t,
                                          len * t, t, group_))
          im.walls.push_back(std::move(b));
        tx = end;
      }
    }
  for (const detail::WallBox& o : im.data->wallObjects)
    if (auto b = detail::addStaticBox(o.cx, o.cy, o.w, o.h, group_)) im.walls.push_back(std::move(b));
}

Group* TileMap::layer(const std::string& name) const {
  for (const auto& l : impl_->layers)
    if (l.data->name == name) return l.group.get();
  return nullptr;
}

std::vector<std::string> TileMap::layerNames() const {
  std::vector<std::string> out;
  for (const auto& l : impl_->layers) out.push_back(l.data->name);
  return out;
}

const std::vector<MapObject>& TileMap::objects(const std::string& layer) const {
  for (const auto& l : impl_->layers)
    if (l.data->name == layer) return l.data->objects;
  return Impl::kNoObjects;
}

std::pair<float, float> TileMap::tilesToPixels(float tx, float ty) {
  return {(tx - 0.5f) * 32.0f, (ty - 0.5f) * 32.0f};
}

std::pair<float, float> TileMap::pixelsToTiles(float px, float py) {
  return {px / 32.0f + 0.5f, py / 32.0f + 0.5f};
}

int TileMap::tileAt(const std::string& layerName, int tx, int ty) const {
  if (!impl_->data || tx < 1 || ty < 1 || tx > w_ || ty > h_) return 0;
  for (const auto& l : impl_->layers)
    if (l.data->name == layerName && l.data->kind == detail::LayerKind::Tiles)
      return int(l.data->gids[std::size_t(ty - 1) * std::size_t(w_) + std::size_t(tx - 1)] & detail::kGidMask);
  return 0;
}

bool TileMap::isWall(int tx, int ty) const {
  if (tx < 1 || ty < 1 || tx > w_ || ty > h_ || impl_->wallCells.empty()) return false;
  return impl_->wallCells[std::size_t(ty - 1) * std::size_t(w_) + std::size_t(tx - 1)];
}

bool TileMap::hasWalls() const {
  const Impl& im = *impl_;
  return (im.data && !im.data->wallObjects.empty()) ||
         std::find(im.wallCells.begin(), im.wallCells.end(), true) != im.wallCells.end();
}

void TileMap::setCameraBounds(float xMin, float xMax, float yMin, float yMax) {
  Impl& im = *impl_;
  // Each axis's pair is taken as it comes: the smaller value is the minimum,
  // so a pair given crossed (a room narrower than its margins) still bounds.
  im.bounded = true;
  im.xMin = std::min(xMin, xMax);
  im.xMax = std::max(xMin, xMax);
  im.yMin = std::min(yMin, yMax);
  im.yMax = std::max(yMin, yMax);
}

void TileMap::setCameraFocus(const ObjectPtr& focus) {
  impl_->focus = focus;
  const float keep = tracking_;
  tracking_ = 1;   // the first view of a new focus is a jump
  updateView();
  tracking_ = keep;
}

void TileMap::setTrackingLevel(float t) { tracking_ = std::clamp(t, 0.0f, 1.0f); }

namespace {

// One axis: move by the tracking share of the way, in whole units, and
// always at least one unit while not there, so the view settles exactly.
float follow(float current, float wanted, float share) {
  const float d = wanted - current;
  if (d == 0) return current;
  float stepBy = std::round(d * share);
  if (stepBy == 0) stepBy = d > 0 ? std::min(1.0f, d) : std::max(-1.0f, d);
  return current + stepBy;
}

float limit(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

void TileMap::updateView() {
  Impl& im = *impl_;
  if (destroyed_) return;
  auto focus = im.focus.lock();
  if (!focus || focus->removed()) return;
  float tx = focus->x, ty = focus->y;
  if (im.bounded) {
    tx = limit(tx, im.xMin, im.xMax);
    ty = limit(ty, im.yMin, im.yMax);
  }
  // The layers' position that puts the target at the middle of the screen.
  const float cx = Display::screenOriginX() + Display::actualContentWidth() * 0.5f;
  const float cy = Display::screenOriginY() + Display::actualContentHeight() * 0.5f;
  const float wantX = std::round(cx - tx), wantY = std::round(cy - ty);
  viewX_ = follow(viewX_, wantX, tracking_);
  viewY_ = follow(viewY_, wantY, tracking_);
  for (const auto& l : im.layers)
    if (l.top) {
      l.group->x = viewX_ + l.data->offsetX;
      l.group->y = viewY_ + l.data->offsetY;
    }
}

void TileMap::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  impl_->walls.clear();
  impl_->focus.reset();
  if (group_) group_->removeSelf();
}

}  // namespace pf
