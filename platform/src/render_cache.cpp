// Opaque parts, stretched copies and tinted copies of textures.
#include "render_cache.h"

#include <algorithm>
#include <cstdint>

namespace pf::detail {
namespace {

// Stretched copies kept per texture: every frame of an animation at the
// size it is shown, and no more pixels than a few screens.
constexpr std::size_t kMaxStretched = 64;
constexpr long kMaxStretchedPixels = 4 * 560 * 420;
constexpr int kMaxSide = 4096;     // no stretched copy larger than this

std::uint64_t partKey(const SDL_Rect& r) {
  return std::uint64_t(std::uint16_t(r.x)) | std::uint64_t(std::uint16_t(r.y)) << 16 |
         std::uint64_t(std::uint16_t(r.w)) << 32 | std::uint64_t(std::uint16_t(r.h)) << 48;
}

bool inside(const Texture& t, const SDL_Rect& r) {
  return t.surface && r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= t.w && r.y + r.h <= t.h;
}

bool noTransparentPixel(const SDL_Surface* s, const SDL_Rect& r) {
  for (int y = 0; y < r.h; ++y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + (r.y + y) * s->pitch + 4 * r.x;
    for (int x = 0; x < r.w; ++x)
      if (p[4 * x + 3] != 255) return false;
  }
  return true;
}

std::shared_ptr<Texture> newTexture(int w, int h, const std::string& name) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  ++drawCacheCounts().copies;
  return textureFromSurface(s, name);
}

// v * k / 255 rounded to the nearest, for 8-bit v and k (exact: x / 255
// is (x + 1 + x / 256) / 256 for x below 65535), written so that the
// compiler can do many at once.
inline Uint8 times(unsigned v, unsigned k) {
  const unsigned x = v * k + 127;
  return Uint8((x + 1 + (x >> 8)) >> 8);
}

void tintRow(const Uint8* __restrict p, Uint8* __restrict q, int pixels, const unsigned k[4]) {
  const unsigned kr = k[0], kg = k[1], kb = k[2], ka = k[3];
  for (int i = 0; i < pixels; ++i, p += 4, q += 4) {
    q[0] = times(p[0], kr);
    q[1] = times(p[1], kg);
    q[2] = times(p[2], kb);
    q[3] = times(p[3], ka);
  }
}

}  // namespace

DrawCacheCounts& drawCacheCounts() {
  static DrawCacheCounts counts;
  return counts;
}

// The slot of `part` in the table, or the free slot where it goes.
Texture::PartFlag& partSlot(std::vector<Texture::PartFlag>& table, std::uint64_t part) {
  const std::size_t mask = table.size() - 1;
  std::size_t i = std::size_t((part * 0x9E3779B97F4A7C15ull) >> 40) & mask;
  while (table[i].part != 0 && table[i].part != part) i = (i + 1) & mask;
  return table[i];
}

bool opaquePart(Texture& t, const SDL_Rect& src) {
  if (!inside(t, src)) return false;
  if (t.opaque < 0) t.opaque = noTransparentPixel(t.surface, SDL_Rect{0, 0, t.w, t.h}) ? 1 : 0;
  if (t.opaque == 1) return true;
  const std::uint64_t part = partKey(src);
  if (!t.opaqueParts.empty()) {
    const Texture::PartFlag& known = partSlot(t.opaqueParts, part);
    if (known.part == part) return known.opaque;
  }
  if (2 * (t.opaqueParts.size() - t.opaquePartsUsed) <= t.opaqueParts.size()) {   // at most half full
    std::vector<Texture::PartFlag> wider(std::max<std::size_t>(64, 2 * t.opaqueParts.size()));
    for (const auto& e : t.opaqueParts)
      if (e.part) partSlot(wider, e.part) = e;
    t.opaqueParts.swap(wider);
  }
  Texture::PartFlag& slot = partSlot(t.opaqueParts, part);
  slot = {part, noTransparentPixel(t.surface, src)};
  ++t.opaquePartsUsed;
  return slot.opaque;
}

Texture* stretchedPart(Texture& t, const SDL_Rect& src, int w, int h) {
  for (auto& e : t.scaled)
    if (e.w == w && e.h == h && SDL_RectEquals(&e.src, &src)) return e.tex.get();
  if (!inside(t, src) || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
  auto out = newTexture(w, h, t.file + "#stretched");
  if (!out) return nullptr;
  SDL_BlendMode old;
  SDL_GetSurfaceBlendMode(t.surface, &old);
  SDL_SetSurfaceBlendMode(t.surface, SDL_BLENDMODE_NONE);
  SDL_Rect s = src, d{0, 0, w, h};
  SDL_BlitScaled(t.surface, &s, out->surface, &d);
  SDL_SetSurfaceBlendMode(t.surface, old);
  if (opaquePart(t, src)) out->opaque = 1;   // nearest pixels of an opaque part
  ++drawCacheCounts().stretches;
  long pixels = long(w) * h;
  for (const auto& e : t.scaled) pixels += long(e.w) * e.h;
  while (!t.scaled.empty() && (t.scaled.size() >= kMaxStretched || pixels > kMaxStretchedPixels)) {
    pixels -= long(t.scaled.front().w) * t.scaled.front().h;   // the oldest goes
    t.scaled.erase(t.scaled.begin());
  }
  t.scaled.push_back({src, w, h, std::move(out)});
  return t.scaled.back().tex.get();
}

Texture* tintedPart(Texture& t, const SDL_Rect& src, SDL_Color mod) {
  if (!inside(t, src)) return nullptr;
  if (!t.tinted && !(t.tinted = newTexture(t.w, t.h, t.file + "#tinted"))) return nullptr;
  const std::uint32_t stamp = std::uint32_t(mod.r) | std::uint32_t(mod.g) << 8 |
                              std::uint32_t(mod.b) << 16 | std::uint32_t(mod.a) << 24;
  const std::uint64_t key = partKey(src);
  auto it = t.tintStamps.find(key);
  if (it != t.tintStamps.end() && it->second == stamp) return t.tinted.get();
  if (it == t.tintStamps.end()) {
    // Parts that overlap share pixels: then only the last one tinted is known.
    for (const auto& [k, s] : t.tintStamps) {
      const SDL_Rect o{int(k & 0xffff), int(k >> 16 & 0xffff), int(k >> 32 & 0xffff), int(k >> 48)};
      if (SDL_HasIntersection(&o, &src)) t.tintPartsOverlap = true;
    }
  }
  if (t.tintPartsOverlap) t.tintStamps.clear();
  t.tintStamps[key] = stamp;

  const unsigned k[4] = {mod.r, mod.g, mod.b, mod.a};
  SDL_Surface* from = t.surface;
  SDL_Surface* to = t.tinted->surface;
  for (int y = 0; y < src.h; ++y)
    tintRow(static_cast<const Uint8*>(from->pixels) + (src.y + y) * from->pitch + 4 * src.x,
            static_cast<Uint8*>(to->pixels) + (src.y + y) * to->pitch + 4 * src.x, src.w, k);
  Texture& tt = *t.tinted;
  if (tt.texture && tt.generation == rendererGeneration()) {
    const Uint8* first = static_cast<const Uint8*>(to->pixels) + src.y * to->pitch + 4 * src.x;
    SDL_UpdateTexture(tt.texture, &src, first, to->pitch);
  }
  ++drawCacheCounts().tints;
  return t.tinted.get();
}

}  // namespace pf::detail
