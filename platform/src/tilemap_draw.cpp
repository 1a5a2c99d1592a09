// Tile layers, tile objects and image layers as display objects.
#include "tilemap_draw.h"

#include <algorithm>
#include <cmath>

namespace pf::detail {
namespace {

// Tiles drawn beyond the visible edge, so nothing pops in at the borders.
constexpr int kMarginTiles = 1;

class TileLayerDraw final : public CustomDraw {
 public:
  TileLayerDraw(int w, int h, int tile, std::vector<TileCell> cells, std::vector<std::shared_ptr<Texture>> textures)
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
      const TileCell* row = &cells_[std::size_t(ty) * std::size_t(w_)];
      for (int tx = x0; tx <= x1; ++tx) {
        const TileCell& c = row[tx];
        if (c.tileset < 0) continue;
        ctx.blit(textures_[std::size_t(c.tileset)], {c.srcX, c.srcY, tile_, tile_}, tx * t, ty * t, t, t,
                 c.flags & 1, c.flags & 2, c.flags & 4);
      }
    }
  }

 private:
  int w_, h_, tile_;
  std::vector<TileCell> cells_;
  std::vector<std::shared_ptr<Texture>> textures_;
};

// A part of an image over the object's size, flipped as a tile layer's
// cell is: diagonally first, then across, then down.
class PartDraw final : public CustomDraw {
 public:
  PartDraw(std::shared_ptr<Texture> tex, DrawContext::Src src, float w, float h, bool fx, bool fy, bool fd)
      : tex_(std::move(tex)), src_(src), fx_(fx), fy_(fy), fd_(fd) {
    width_ = w;
    height_ = h;
  }
  void draw(DrawContext& ctx) override {
    // A diagonal flip turns the image a quarter about its centre: the part
    // is laid out with the sides swapped so that it then covers w by h.
    if (fd_)
      ctx.blit(tex_, src_, (width_ - height_) * 0.5f, (height_ - width_) * 0.5f, height_, width_, fx_, fy_, true);
    else
      ctx.blit(tex_, src_, 0, 0, width_, height_, fx_, fy_, false);
  }

 private:
  std::shared_ptr<Texture> tex_;
  DrawContext::Src src_;
  bool fx_, fy_, fd_;
};

// 2x2 integer matrices on image coordinates (y down).
struct M2 {
  int a, b, c, d;
  M2 operator*(const M2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
  }
  bool operator==(const M2&) const = default;
};
constexpr M2 kId{1, 0, 0, 1}, kFx{-1, 0, 0, 1}, kFy{1, 0, 0, -1}, kFd{0, 1, 1, 0}, kQuarter{0, -1, 1, 0};

// Flips and then q clockwise quarter turns, as a tile layer's three flags.
void asCellFlags(bool fx, bool fy, int q, bool& outX, bool& outY, bool& outD) {
  M2 want = (fy ? kFy : kId) * (fx ? kFx : kId);
  for (int i = 0; i < q; ++i) want = kQuarter * want;
  for (int k = 0; k < 8; ++k) {
    const bool d = k & 1, x = k & 2, y = k & 4;
    if ((y ? kFy : kId) * (x ? kFx : kId) * (d ? kFd : kId) == want) {
      outX = x, outY = y, outD = d;
      return;
    }
  }
}

}  // namespace

std::shared_ptr<CustomDraw> newTileLayerDraw(int w, int h, int tile, std::vector<TileCell> cells,
                                             std::vector<std::shared_ptr<Texture>> textures) {
  return std::make_shared<TileLayerDraw>(w, h, tile, std::move(cells), std::move(textures));
}

std::shared_ptr<CustomDraw> newTileObjectDraw(std::shared_ptr<Texture> tex, DrawContext::Src src,
                                              const MapObject& o, float alignX, float alignY) {
  float x0, y0, x1, y1;
  int q;
  if (!quarterTurnBox(o, alignX, alignY, x0, y0, x1, y1, q)) {   // any angle: turned by the renderer
    auto d = std::make_shared<PartDraw>(std::move(tex), src, o.width, o.height, o.flipX, o.flipY, false);
    d->x = o.x;
    d->y = o.y;
    d->anchorX = alignX;
    d->anchorY = alignY;
    d->rotation = o.rotation;
    return d;
  }
  // Quarter turns are drawn upright with a tile layer's flags, on exactly
  // the pixels that Tiled covers.
  bool fx = false, fy = false, fd = false;
  asCellFlags(o.flipX, o.flipY, q, fx, fy, fd);
  auto d = std::make_shared<PartDraw>(std::move(tex), src, x1 - x0, y1 - y0, fx, fy, fd);
  d->x = x0;
  d->y = y0;
  d->anchorX = d->anchorY = 0;
  return d;
}

std::shared_ptr<CustomDraw> newImageDraw(std::shared_ptr<Texture> tex) {
  const int w = tex->w, h = tex->h;
  auto d = std::make_shared<PartDraw>(std::move(tex), DrawContext::Src{0, 0, w, h}, float(w), float(h), false, false,
                                      false);
  d->anchorX = d->anchorY = 0;
  return d;
}

std::shared_ptr<Texture> withoutColour(const std::shared_ptr<Texture>& tex, Rgb key) {
  if (!tex || !tex->surface) return tex;
  SDL_Surface* copy = SDL_ConvertSurfaceFormat(tex->surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!copy) return tex;
  for (int y = 0; y < copy->h; ++y) {
    auto* p = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
    for (int x = 0; x < copy->w; ++x, p += 4)
      if (p[0] == key.r && p[1] == key.g && p[2] == key.b) p[0] = p[1] = p[2] = p[3] = 0;
  }
  auto out = textureFromSurface(copy, tex->file);
  return out ? out : tex;
}

}  // namespace pf::detail
