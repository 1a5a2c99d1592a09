// The renderer: walks the stage and draws it into the window or the offscreen surface.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "display_internal.h"
#include "engine_internal.h"
#include "internal.h"
#include "render_cache.h"
#include "render_record.h"
#include "text_internal.h"
#include "window.h"

namespace pf {

using detail::Affine;

namespace {

struct RenderState {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;   // headless target
  SDL_Window* window = nullptr;
  unsigned generation = 1;
  int w = 560, h = 420;
  bool drewFrame = false;
  // Where this frame's drawing can still change a pixel: the target, within
  // the screen between the bars and the clip of the groups being drawn.
  SDL_Rect view{0, 0, 560, 420};
};
RenderState& R() {
  static auto* r = new RenderState;   // never destroyed: safe at exit
  return *r;
}

Uint8 to8(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Objects fainter than this (their alpha times their groups') are not drawn.
constexpr float kFaintest = 0.02f;

// std::lround, without the library call: the nearest whole number, halves
// away from zero (the difference of a float and its whole part is exact).
int nearest(float v) {
  if (!(std::fabs(v) < 1e9f)) return int(std::lround(v));
  int i = int(v);
  const float f = v - float(i);
  if (f >= 0.5f) ++i;
  else if (f <= -0.5f) --i;
  return i;
}

// The pixel box of the local box (x0, y0)-(x1, y1) under an axis-aligned
// transform, each corner rounded to the nearest pixel; the flips it takes
// (a negative scale) are added to *flip when given.
SDL_Rect pixelBox(const Affine& m, float x0, float y0, float x1, float y1, int* flip = nullptr) {
  float ax, ay, bx, by;
  m.apply(x0, y0, ax, ay);
  m.apply(x1, y1, bx, by);
  if (ax > bx) {
    std::swap(ax, bx);
    if (flip) *flip ^= SDL_FLIP_HORIZONTAL;
  }
  if (ay > by) {
    std::swap(ay, by);
    if (flip) *flip ^= SDL_FLIP_VERTICAL;
  }
  const int ix = nearest(ax), iy = nearest(ay);
  return SDL_Rect{ix, iy, nearest(bx) - ix, nearest(by) - iy};
}

// Whether a copy or fill into `d` can change a pixel: SDL draws nothing of
// it off the target or outside the clip, so such a part is not sent at all.
bool reachesView(const SDL_Rect& d) {
  const SDL_Rect& v = R().view;
  if (d.w > 0 && d.h > 0 && d.x < v.x + v.w && d.y < v.y + v.h && d.x + d.w > v.x && d.y + d.h > v.y)
    return true;
  ++detail::drawCacheCounts().offView;
  return false;
}

// The texture's SDL texture: the one made for this renderer when there is
// one (the common case, without a call), else made by detail::sdlTexture.
SDL_Texture* sdlTextureOf(Texture& t) {
  if (t.texture && t.surface && t.generation == R().generation && R().renderer) return t.texture;
  return detail::sdlTexture(t);
}

// How an object is drawn: tint, alpha and fill effect.
struct Paint {
  Color tint;
  float alpha = 1;
  FillEffect effect = FillEffect::None;
  float intensity = 0;
};

Paint paintOf(const Object& o, float alpha) {
  return {o.fillColor(), alpha, o.fillEffect(), o.fillEffectIntensity()};
}

Texture* greyOf(Texture& t) {
  if (t.grey) return t.grey.get();
  if (!t.surface) return &t;
  SDL_Surface* g = SDL_ConvertSurfaceFormat(t.surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!g) return &t;
  auto* px = static_cast<Uint8*>(g->pixels);
  for (int y = 0; y < g->h; ++y) {
    Uint8* row = px + y * g->pitch;
    for (int x = 0; x < g->w; ++x) {
      Uint8* p = row + 4 * x;
      Uint8 l = Uint8((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
      p[0] = p[1] = p[2] = l;
    }
  }
  t.grey = detail::textureFromSurface(g, t.file + "#grey");
  return t.grey ? t.grey.get() : &t;
}

// The colour and alpha modulation and the blend mode a part is drawn with.
struct Look {
  SDL_Color mod{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  bool plain() const { return mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255; }
};

void setLook(SDL_Texture* t, SDL_Color mod, SDL_BlendMode blend) {
  SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(t, mod.a);
  SDL_SetTextureBlendMode(t, blend);
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

// How the software target copies an unturned part: stretched copies are
// made once and kept, tints are applied to a kept copy of the part (no
// stretching again when only the colour or alpha changes), and parts with no
// transparent pixel are copied without blending. The pixels are those of SDL
// stretching and tinting the part before a plain blend. Flipped parts go to
// SDL as they are. Returns false when SDL should draw the part itself.
bool copyPrepared(Texture& tex, const SDL_Rect& src, const SDL_Rect& dst, const Look& look) {
  if (look.blend != SDL_BLENDMODE_BLEND && look.blend != SDL_BLENDMODE_ADD) return false;
  Texture* base = &tex;
  SDL_Rect from = src;
  if (dst.w != src.w || dst.h != src.h) {
    base = detail::stretchedPart(tex, src, dst.w, dst.h);
    if (!base) return false;
    from = {0, 0, dst.w, dst.h};
  }
  SDL_Texture* bt = sdlTextureOf(*base);
  if (!bt) return false;
  SDL_Renderer* r = R().renderer;
  if (look.blend == SDL_BLENDMODE_ADD) {   // SDL adds an unstretched part with its modulation as it would a stretched one
    setLook(bt, look.mod, SDL_BLENDMODE_ADD);
    detail::sdlCopy(r, bt, from, dst, 0);
    return true;
  }
  const bool opaque = look.mod.a == 255 && detail::opaquePart(*base, from);
  if (!look.plain()) {
    Texture* tinted = detail::tintedPart(*base, from, look.mod);
    bt = tinted ? sdlTextureOf(*tinted) : nullptr;
    if (!bt) return false;
  }
  setLook(bt, kWhite, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  detail::drawCacheCounts().opaqueCopies += opaque;
  detail::sdlCopy(r, bt, from, dst, 0);
  return true;
}

void copyOne(Texture& tex, SDL_Texture* st, const SDL_Rect& src, const Affine& m, float x0, float y0,
             float x1, float y1, bool flipX, bool flipY, double extraAngle, const Look& look) {
  SDL_Renderer* r = R().renderer;
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (m.axisAligned() && extraAngle == 0) {
    const SDL_Rect dst = pixelBox(m, x0, y0, x1, y1, &flip);
    if (!reachesView(dst)) return;
    if (R().surface && !flip && copyPrepared(tex, src, dst, look)) return;
    if (R().surface && flip && look.plain() && look.blend == SDL_BLENDMODE_BLEND && dst.w == src.w &&
        dst.h == src.h && detail::opaquePart(tex, src)) {   // an opaque part: no blending needed
      setLook(st, kWhite, SDL_BLENDMODE_NONE);
      ++detail::drawCacheCounts().opaqueCopies;
      detail::sdlCopy(r, st, src, dst, flip);
      return;
    }
    setLook(st, look.mod, look.blend);
    detail::sdlCopy(r, st, src, dst, flip);
    return;
  }
  setLook(st, look.mod, look.blend);
  float sx = std::hypot(m.a, m.b);
  if (sx > 0 && std::fabs(m.a * m.c + m.b * m.d) < 1e-4f * sx * sx) {   // rotation and scale only
    float sy = (m.a * m.d - m.b * m.c) / sx;
    if (sy < 0) { sy = -sy; flip ^= SDL_FLIP_VERTICAL; }
    float cx, cy;
    m.apply((x0 + x1) / 2, (y0 + y1) / 2, cx, cy);
    float w = std::fabs(x1 - x0) * sx, h = std::fabs(y1 - y0) * sy;
    if (x1 < x0) flip ^= SDL_FLIP_HORIZONTAL;
    if (y1 < y0) flip ^= SDL_FLIP_VERTICAL;
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    double angle = std::atan2(m.b, m.a) * 180.0 / 3.14159265358979 + extraAngle;
    detail::sdlCopyTurned(r, st, src, dst, angle, flip);
    return;
  }
  // Skewed (a rotated parent with uneven scale): a textured quad.
  int tw = 1, th = 1;
  SDL_QueryTexture(st, nullptr, nullptr, &tw, &th);
  float u0 = float(src.x) / tw, v0 = float(src.y) / th;
  float u1 = float(src.x + src.w) / tw, v1 = float(src.y + src.h) / th;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  SDL_Vertex v[4];
  const float lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
  const float uu[4] = {u0, u1, u1, u0}, vv[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    m.apply(lx[i], ly[i], v[i].position.x, v[i].position.y);
    v[i].color = look.mod;
    v[i].tex_coord = {uu[i], vv[i]};
  }
  detail::sdlQuad(r, st, v);
}

void drawTexture(Texture& tex, const SDL_Rect& src, const Affine& m, float x0, float y0, float x1,
                 float y1, const Paint& p, bool flipX = false, bool flipY = false,
                 double extraAngle = 0) {
  Texture* t = p.effect == FillEffect::Grayscale ? greyOf(tex) : &tex;
  SDL_Texture* st = sdlTextureOf(*t);
  if (!st) return;
  float k = 1;
  if (p.effect == FillEffect::Brightness && p.intensity < 0) k = 1 + std::max(-1.0f, p.intensity);
  Look look;
  look.mod = {to8(p.tint.r * k), to8(p.tint.g * k), to8(p.tint.b * k), to8(p.alpha)};
  copyOne(*t, st, src, m, x0, y0, x1, y1, flipX, flipY, extraAngle, look);
  if (p.effect == FillEffect::Brightness && p.intensity > 0) {   // lighten: add the image again
    float a = std::min(1.0f, p.intensity);
    look.mod = {to8(p.tint.r * a), to8(p.tint.g * a), to8(p.tint.b * a), look.mod.a};
    look.blend = SDL_BLENDMODE_ADD;
    copyOne(*t, st, src, m, x0, y0, x1, y1, flipX, flipY, extraAngle, look);
  }
}

void fillQuad(const Affine& m, float x0, float y0, float x1, float y1, Color c, float alpha) {
  SDL_Renderer* r = R().renderer;
  if (m.axisAligned()) {
    const SDL_Rect dst = pixelBox(m, x0, y0, x1, y1);
    if (!reachesView(dst)) return;
    detail::sdlFill(r, dst, SDL_Color{to8(c.r), to8(c.g), to8(c.b), to8(alpha)});
    return;
  }
  SDL_Color col{to8(c.r), to8(c.g), to8(c.b), to8(alpha)};
  SDL_Vertex v[4];
  const float lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
  for (int i = 0; i < 4; ++i) {
    m.apply(lx[i], ly[i], v[i].position.x, v[i].position.y);
    v[i].color = col;
    v[i].tex_coord = {0, 0};
  }
  detail::sdlQuad(r, nullptr, v);
}

class Context final : public DrawContext {
 public:
  Affine m;
  Paint paint;
  void blit(const std::shared_ptr<Texture>& tex, Src src, float x, float y, float w, float h,
            bool flipX, bool flipY, bool flipDiagonal) override {
    if (!tex) return;
    SDL_Rect s{src.x, src.y, src.w, src.h};
    if (flipDiagonal)   // transpose = vertical flip, then a quarter turn clockwise
      drawTexture(*tex, s, m, x, y, x + w, y + h, paint, flipY, !flipX, 90);
    else
      drawTexture(*tex, s, m, x, y, x + w, y + h, paint, flipX, flipY);
  }
  Object::Bounds visibleLocal() const override {
    Affine inv;
    if (!m.invert(inv)) return {0, 0, 0, 0};
    const detail::PixelRect scr = detail::screenRect();   // the bars are never drawn into
    float x0 = float(scr.x), y0 = float(scr.y), x1 = float(scr.x + scr.w), y1 = float(scr.y + scr.h);
    inv.applyBox(x0, y0, x1, y1);
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

void drawMissing(const Affine& m, float w, float h, float alpha) {
  fillQuad(m, 0, 0, w, h, Color{1, 0, 1}, alpha);
}

void drawObject(Object& o, const Affine& parent, float parentAlpha);

// How many children ahead of the one being drawn are asked for, and how
// much of each: the fields drawing reads, a sprite's included.
constexpr std::size_t kReadAhead = 4;
constexpr std::size_t kReadBytes = sizeof(Sprite);

void readAhead(const Object* o) {
  const char* p = reinterpret_cast<const char*>(o);
  for (std::size_t at = 0; at < kReadBytes; at += 64) __builtin_prefetch(p + at);
}

void drawGroup(Group& g, const Affine& m, float alpha) {
  SDL_Renderer* r = R().renderer;
  SDL_Rect oldClip;
  const SDL_Rect oldView = R().view;
  bool hadClip = SDL_RenderIsClipEnabled(r);
  if (hadClip) SDL_RenderGetClipRect(r, &oldClip);
  if (g.clip) {
    float ax, ay, bx, by;
    m.apply(g.clip->x, g.clip->y, ax, ay);
    m.apply(g.clip->x + g.clip->w, g.clip->y + g.clip->h, bx, by);
    SDL_Rect c{int(std::lround(std::min(ax, bx))), int(std::lround(std::min(ay, by))),
               int(std::lround(std::fabs(bx - ax))), int(std::lround(std::fabs(by - ay)))};
    if (hadClip) SDL_IntersectRect(&c, &oldClip, &c);
    detail::sdlClip(r, &c);
    // An empty clip is left to SDL: only a clip with something in it narrows the view.
    if (c.w > 0 && c.h > 0 && !SDL_IntersectRect(&c, &oldView, &R().view)) R().view = {0, 0, 0, 0};
  }
  // Only the shown children: a hidden one costs nothing, however many there
  // are. Index loop: children are not changed while drawing. Each child lies
  // wherever it was made, so the memory of those a few places ahead is asked
  // for early: a crowd is then not read one waiting object at a time.
  const auto& kids = g.shownChildren();
  const std::size_t n = kids.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kReadAhead < n) readAhead(kids[i + kReadAhead]);
    drawObject(*kids[i], m, alpha);
  }
  if (g.clip) detail::sdlClip(r, hadClip ? &oldClip : nullptr);
  R().view = oldView;
}

void drawObject(Object& o, const Affine& parent, float parentAlpha) {
  if (!o.isVisible || o.removed()) return;
  float alpha = parentAlpha * std::clamp(o.alpha, 0.0f, 1.0f);
  if (alpha < kFaintest) return;   // cannot be seen: not drawn (it still takes touches)
  Affine m = parent * detail::localMatrix(o);
  // Told apart by their kind tag: no search of the class tree per object.
  using Kind = Object::Kind;
  if (o.kind() == Kind::Group) return drawGroup(static_cast<Group&>(o), m, alpha);
  // A sprite or image wholly off the view is dropped before its texture is looked at.
  if ((o.kind() == Kind::Sprite || o.kind() == Kind::Image) && m.axisAligned() &&
      !reachesView(pixelBox(m, 0, 0, o.width(), o.height())))
    return;
  if (auto* s = o.kind() == Kind::Sprite ? static_cast<Sprite*>(&o) : nullptr) {
    Texture* tex = s->shownTexture();
    if (!tex) return drawMissing(m, s->width(), s->height(), alpha);
    const auto& fr = s->shownPart();
    return drawTexture(*tex, SDL_Rect{fr.x, fr.y, fr.w, fr.h}, m, 0, 0, s->width(), s->height(),
                       paintOf(o, alpha));
  }
  if (auto* img = o.kind() == Kind::Image ? static_cast<Image*>(&o) : nullptr) {
    if (!img->texture()) return drawMissing(m, img->width(), img->height(), alpha);
    auto& t = *img->texture();
    return drawTexture(t, SDL_Rect{0, 0, t.w, t.h}, m, 0, 0, img->width(), img->height(),
                       paintOf(o, alpha));
  }
  if (auto* rc = o.kind() == Kind::Rect ? static_cast<Rect*>(&o) : nullptr) {
    fillQuad(m, 0, 0, rc->width(), rc->height(), rc->fillColor(), alpha);
    if (rc->strokeWidth > 0) {
      float sw = rc->strokeWidth, w = rc->width(), h = rc->height();
      Color c = rc->strokeColor;
      fillQuad(m, -sw / 2, -sw / 2, w + sw / 2, sw / 2, c, alpha);
      fillQuad(m, -sw / 2, h - sw / 2, w + sw / 2, h + sw / 2, c, alpha);
      fillQuad(m, -sw / 2, sw / 2, sw / 2, h - sw / 2, c, alpha);
      fillQuad(m, w - sw / 2, sw / 2, w + sw / 2, h - sw / 2, c, alpha);
    }
    return;
  }
  if (auto* t = o.kind() == Kind::Text ? static_cast<Text*>(&o) : nullptr) {
    float scale = detail::contentScale();
    if (t->dirty || !t->cache || t->cache->generation != detail::rendererGeneration()) {
      t->cache = detail::renderText(*t, scale);
      t->dirty = false;
      ++detail::drawCacheCounts().texts;
    }
    if (!t->cache) return;
    auto& tex = *t->cache;
    // Laid out at target resolution; the box keeps the measured size.
    float w = tex.w / scale, h = tex.h / scale;
    return drawTexture(tex, SDL_Rect{0, 0, tex.w, tex.h}, m, 0, 0, w, h, paintOf(o, alpha));
  }
  if (auto* c = o.kind() == Kind::Custom ? static_cast<CustomDraw*>(&o) : nullptr) {
    Context ctx;
    ctx.m = m;
    ctx.paint = paintOf(o, alpha);
    c->draw(ctx);
  }
}

}  // namespace

namespace detail {

SDL_Renderer* renderer() { return R().renderer; }
unsigned rendererGeneration() { return R().generation; }
int targetWidth() { return R().w; }
int targetHeight() { return R().h; }

namespace {
// The offscreen surface (headless) or the window's renderer, at targetW x targetH.
bool makeTarget(int targetW, int targetH, bool headless, SDL_Window* window, std::string* error) {
  auto& r = R();
  rendererShutdown();
  ++r.generation;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");   // nearest pixel
  if (headless || !window) {
    r.surface = SDL_CreateRGBSurfaceWithFormat(0, targetW, targetH, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r.surface) {
      if (error) *error = std::string("cannot make the offscreen surface: ") + SDL_GetError();
      return false;
    }
    r.renderer = SDL_CreateSoftwareRenderer(r.surface);
  } else {
    r.window = window;
    r.renderer = SDL_CreateRenderer(r.window, -1, 0);
    if (r.renderer) SDL_GetRendererOutputSize(r.renderer, &targetW, &targetH);
  }
  if (!r.renderer) {
    if (error) *error = std::string("cannot make the renderer: ") + SDL_GetError();
    if (r.surface) SDL_FreeSurface(r.surface);
    r.surface = nullptr;
    return false;
  }
  r.w = targetW;
  r.h = targetH;
  r.drewFrame = false;
  return true;
}
}  // namespace

bool rendererInit(int targetW, int targetH, bool headless, void* window, std::string* error) {
  if (!makeTarget(targetW, targetH, headless, static_cast<SDL_Window*>(window), error)) return false;
  setTarget(R().w, R().h);
  return true;
}

// Every texture is made again for the new renderer, and texts are laid out
// again at the new scale.
bool rendererResize(int w, int h, std::string* error) {
  auto& r = R();
  SDL_Window* window = r.window;
  if (!makeTarget(w, h, window == nullptr, window, error)) return false;
  resizeTarget(r.w, r.h);
  return true;
}

void rendererShutdown() {
  auto& r = R();
  if (r.renderer) SDL_DestroyRenderer(r.renderer);   // frees its textures
  r.renderer = nullptr;
  ++r.generation;   // every Texture's SDL texture is now stale
  if (r.surface) SDL_FreeSurface(r.surface);
  r.surface = nullptr;
  r.window = nullptr;
  r.drewFrame = false;
}

void drawFrame() {
  auto& r = R();
  if (!r.renderer) return;
  Color bg = backgroundColor();
  const PixelRect scr = screenRect();
  const SDL_Rect screen{scr.x, scr.y, scr.w, scr.h};
  // A window resized to another shape: black bars round the visible screen, never drawn into.
  const bool bars = screen.x != 0 || screen.y != 0 || screen.w != r.w || screen.h != r.h;
  SDL_RenderSetClipRect(r.renderer, nullptr);
  if (bars) SDL_SetRenderDrawColor(r.renderer, 0, 0, 0, 255);
  else SDL_SetRenderDrawColor(r.renderer, to8(bg.r), to8(bg.g), to8(bg.b), 255);
  SDL_RenderClear(r.renderer);
  r.view = SDL_Rect{0, 0, r.w, r.h};
  if (bars) {
    SDL_SetRenderDrawBlendMode(r.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r.renderer, to8(bg.r), to8(bg.g), to8(bg.b), 255);
    SDL_RenderFillRect(r.renderer, &screen);
    SDL_RenderSetClipRect(r.renderer, &screen);
    SDL_Rect inside;
    if (SDL_IntersectRect(&screen, &r.view, &inside)) r.view = inside;
  }
  Affine root = Affine::translate(contentOffsetX(), contentOffsetY()) *
                Affine::scale(contentScale(), contentScale());
  drawObject(Display::stage(), root, 1.0f);
  if (bars) SDL_RenderSetClipRect(r.renderer, nullptr);
  if (r.window) SDL_RenderPresent(r.renderer);
  r.drewFrame = true;
}

bool savePng(const std::string& file, std::string* error) {
  auto& r = R();
  if (!r.renderer) {
    if (error) *error = file + ": no renderer (engine not started)";
    return false;
  }
  SDL_Surface* shot = nullptr;
  if (r.surface) {
    if (!r.drewFrame) drawFrame();
    shot = r.surface;
  } else {
    shot = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (shot) {
      bool present = r.window != nullptr;
      r.window = nullptr;   // draw again without presenting, then read it back
      drawFrame();
      r.window = present ? SDL_RenderGetWindow(r.renderer) : nullptr;
      SDL_RenderReadPixels(r.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    }
  }
  if (!shot) {
    if (error) *error = file + ": " + SDL_GetError();
    return false;
  }
  int rc = IMG_SavePNG(shot, file.c_str());
  if (shot != r.surface) SDL_FreeSurface(shot);
  if (rc != 0) {
    if (error) *error = file + ": " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace detail
}  // namespace pf

namespace pf::detail {
// Test hook: one pixel of the last headless frame (RGBA).
bool pixelAt(int x, int y, unsigned char out[4]) {
  SDL_Surface* s = R().surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
  const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x;
  for (int i = 0; i < 4; ++i) out[i] = p[i];
  return true;
}
}  // namespace pf::detail

namespace pf::detail {
// Test hook: the pixels of a PNG file as RGBA rows; false if it does not load.
bool readPngRgba(const std::string& file, int& w, int& h, std::vector<unsigned char>& rgba) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return false;
  w = s->w;
  h = s->h;
  rgba.resize(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    std::copy(row, row + 4 * w, rgba.begin() + static_cast<std::ptrdiff_t>(y) * w * 4);
  }
  SDL_FreeSurface(s);
  return true;
}
}  // namespace pf::detail
