// Tile maps: one group per layer, culled tile drawing, wall bodies, camera.
#include "platform/tilemap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "internal.h"
#include "physics_internal.h"
#include "platform/storage.h"
#include "tilemap_internal.h"

namespace fs = std::filesystem;

namespace pf {
namespace {

// Tiles drawn beyond the visible edge, so nothing pops in at the borders.
constexpr int kMarginTiles = 1;

struct Cell {
  std::int16_t tileset = -1;
  std::uint8_t flags = 0;   // 1 flipX, 2 flipY, 4 diagonal
  int srcX = 0, srcY = 0;
};

// One tile layer, drawn from a precomputed cell table.
class TileLayerDraw final : public CustomDraw {
 public:
  TileLayerDraw(int w, int h, int tile, std::vector<Cell> cells,
                std::vector<std::shared_ptr<Texture>> textures)
      : w_(w), h_(h), tile_(tile), cells_(std::move(cells)), textures_(std::move(textures)) {
    width_ = float(w * tile);
    height_ = float(h * tile);
    anchorX = anchorY = 0;
  }

  void draw(DrawContext& ctx) override {
    const Object::Bounds v = ctx.visibleLocal();
    const float t = float(tile_);
    const int x0 = std::max(0, int(std::floor(v.x / t)) - kMarginTiles);
    const int y0 = std::max(0, int(std::floor(v.y / t)) - kMarginTiles);
    const int x1 = std::min(w_ - 1, int(std::floor((v.x + v.w) / t)) + kMarginTiles);
    const int y1 = std::min(h_ - 1, int(std::floor((v.y + v.h) / t)) + kMarginTiles);
    for (int ty = y0; ty <= y1; ++ty) {
      const Cell* row = &cells_[std::size_t(ty) * std::size_t(w_)];
      for (int tx = x0; tx <= x1; ++tx) {
        const Cell& c = row[tx];
        if (c.tileset < 0) continue;
        ctx.blit(textures_[std::size_t(c.tileset)], {c.srcX, c.srcY, tile_, tile_}, tx * t, ty * t, t, t,
                 c.flags & 1, c.flags & 2, c.flags & 4);
      }
    }
  }

 private:
  int w_, h_, tile_;
  std::vector<Cell> cells_;
  std::vector<std::shared_ptr<Texture>> textures_;
};

std::string joinWhy(const std::string& file, const std::string& why) { return file + ": " + why; }

}  // namespace

struct TileMap::Impl {
  std::unique_ptr<detail::MapData> data;
  std::vector<GroupPtr> layers;            // same order as data->layers
  std::vector<std::shared_ptr<ObjectBody>> walls;
  std::vector<bool> wallCells;             // w * h
  std::weak_ptr<Object> focus;
  bool bounded = false;
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  static const std::vector<MapObject> kNoObjects;
};

const std::vector<MapObject> TileMap::Impl::kNoObjects;

TileMap::TileMap() : impl_(std::make_unique<Impl>()) {}

TileMap::~TileMap() = default;

std::shared_ptr<TileMap> TileMap::load(const std::string& file, std::string* error) {
  const fs::path rel(file);
  std::string why;
  if (file.empty() || rel.is_absolute()) why = "not a path inside the asset folder";
  for (const auto& part : rel)
    if (part == "..") why = "not a path inside the asset folder";
  if (!why.empty()) {
    print(joinWhy(file, why));
    if (error) *error = joinWhy(file, why);
    return nullptr;
  }
  auto map = loadFrom(System::assetPath(file), System::assetDir(), file, error);
  return map;
}

std::shared_ptr<TileMap> TileMap::loadPath(const std::string& path, std::string* error) {
  // Outside the asset folder the folder above the map's own stands for it,
  // as in the asset tree ("maps/x.json" next to "tilesets/").
  const fs::path full = fs::absolute(path).lexically_normal();
  return loadFrom(full.string(), full.parent_path().parent_path().string(), path, error);
}

std::shared_ptr<TileMap> TileMap::loadFrom(const std::string& mapPath, const std::string& root,
                                           const std::string& name, std::string* error) {
  auto report = [&](const std::string& why) -> std::shared_ptr<TileMap> {
    print(joinWhy(name, why));
    if (error) *error = joinWhy(name, why);
    return nullptr;
  };
  std::string why;
  auto data = detail::parseMapFile(mapPath, root, &why);
  if (!data) return report(why);

  // Tileset images, relative to the asset folder (or the map's root).
  std::vector<std::shared_ptr<Texture>> textures;
  const bool inAssets = fs::absolute(root).lexically_normal() ==
                        fs::absolute(System::assetDir()).lexically_normal();
  for (const auto& ts : data->tilesets) {
    std::string err;
    auto tex = inAssets ? detail::loadTexture(ts.image, &err)
                        : detail::loadTexturePath(ts.imagePath, ts.image, &err);
    if (!tex) return report("tileset image " + ts.image + ": " + (err.empty() ? "cannot be loaded" : err));
    // In 64 bits: a tileset's numbers may be anything up to the int range.
    const long long cols = ts.columns, tile = data->tileSize;
    const long long rows = (ts.tileCount + cols - 1) / cols;
    const long long needW = ts.margin + cols * tile + (cols - 1) * ts.spacing;
    const long long needH = ts.margin + rows * tile + (rows - 1) * ts.spacing;
    if (tex->w < needW || tex->h < needH)
      return report("tileset image " + ts.image + " is " + std::to_string(tex->w) + "x" +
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

  for (const auto& layer : data->layers) {
    GroupPtr g = Display::newGroup(map->group_.get());
    g->title = layer.name;
    g->isVisible = layer.visible;
    g->alpha = layer.opacity;
    if (layer.isTiles) {
      std::vector<Cell> cells(layer.gids.size());
      for (std::size_t i = 0; i < layer.gids.size(); ++i) {
        const std::uint32_t raw = layer.gids[i], gid = raw & detail::kGidMask;
        if (gid == 0) continue;
        const int t = detail::tilesetOf(*data, gid);
        const auto& ts = data->tilesets[std::size_t(t)];
        const int local = int(gid) - ts.firstGid;
        Cell& c = cells[i];
        c.tileset = std::int16_t(t);
        c.srcX = ts.margin + (local % ts.columns) * (map->tile_ + ts.spacing);
        c.srcY = ts.margin + (local / ts.columns) * (map->tile_ + ts.spacing);
        c.flags = std::uint8_t(((raw & detail::kFlipX) ? 1 : 0) | ((raw & detail::kFlipY) ? 2 : 0) |
                               ((raw & detail::kFlipD) ? 4 : 0));
        if (ts.wall[std::size_t(local)]) im.wallCells[i] = true;
      }
      g->insert(std::make_shared<TileLayerDraw>(map->w_, map->h_, map->tile_, std::move(cells), textures));
    }
    im.layers.push_back(g);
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
  for (int ty = 0; ty < h_; ++ty) {
    int tx = 0;
    while (tx < w_) {
      if (!im.wallCells[std::size_t(ty) * std::size_t(w_) + std::size_t(tx)]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < w_ && im.wallCells[std::size_t(ty) * std::size_t(w_) + std::size_t(end)]) ++end;
      const float len = float(end - tx);
      if (auto b = detail::addStaticBox((float(tx) + len * 0.5f) * t, (float(ty) + 0.5f) * t, len * t, t, group_))
        im.walls.push_back(std::move(b));
      tx = end;
    }
  }
  for (const MapObject& o : im.data->wallObjects) {
    if (o.width <= 0 || o.height <= 0) continue;
    if (auto b = detail::addStaticBox(o.x + o.width * 0.5f, o.y + o.height * 0.5f, o.width, o.height, group_))
      im.walls.push_back(std::move(b));
  }
}

Group* TileMap::layer(const std::string& name) const {
  if (!impl_->data) return nullptr;
  for (std::size_t i = 0; i < impl_->layers.size(); ++i)
    if (impl_->data->layers[i].name == name) return impl_->layers[i].get();
  return nullptr;
}

std::vector<std::string> TileMap::layerNames() const {
  std::vector<std::string> out;
  if (impl_->data)
    for (const auto& l : impl_->data->layers) out.push_back(l.name);
  return out;
}

const std::vector<MapObject>& TileMap::objects(const std::string& layer) const {
  if (impl_->data)
    for (const auto& l : impl_->data->layers)
      if (l.name == layer) return l.objects;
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
  for (const auto& l : impl_->data->layers)
    if (l.name == layerName && l.isTiles)
      return int(l.gids[std::size_t(ty - 1) * std::size_t(w_) + std::size_t(tx - 1)] & detail::kGidMask);
  return 0;
}

bool TileMap::isWall(int tx, int ty) const {
  if (tx < 1 || ty < 1 || tx > w_ || ty > h_ || impl_->wallCells.empty()) return false;
  return impl_->wallCells[std::size_t(ty - 1) * std::size_t(w_) + std::size_t(tx - 1)];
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
  for (const auto& g : im.layers) {
    g->x = viewX_;
    g->y = viewY_;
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
