// RGBA images on the game's one palette, and the few drawing primitives that
// every painter shares.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

// DawnBringer's 32 colours, in their usual order.
enum Pal : int {
  Black, Night, Plum, Umber, Brown, Orange, Tan, Skin,
  Yellow, Lime, Green, Teal, Olive, OliveDark, Slate, Indigo,
  Navy, Blue, Sky, Cyan, Ice, White, Steel, Grey,
  DimGrey, Ash, Purple, Red, Rose, Pink, Moss, Ochre,
  PalCount
};

Rgba pal(Pal p, uint8_t alpha = 255);
// Index of the nearest palette colour (for checks and for palette-locking).
int nearestPal(Rgba c);

// A material: four shades from dark to light (shadow, base, light, highlight)
// plus the outline colour used at the sprite's edge.
struct Ramp {
  Pal shadow, base, light, high, outline;
};

class Image {
 public:
  Image() = default;
  Image(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}
  int w() const { return w_; }
  int h() const { return h_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
  Rgba get(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : Rgba{}; }
  // Plain write (no blending), clipped.
  void put(int x, int y, Rgba c) {
    if (inside(x, y)) px_[idx(x, y)] = c;
  }
  void put(int x, int y, Pal p) { put(x, y, pal(p)); }
  // Source-over blend, clipped.
  void blend(int x, int y, Rgba c);
  const std::vector<Rgba>& pixels() const { return px_; }
  std::vector<Rgba>& pixels() { return px_; }
  bool empty() const;

 private:
  size_t idx(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
  int w_ = 0, h_ = 0;
  std::vector<Rgba> px_;
};

// Primitives (all clipped; colours are palette entries, optionally with alpha).
void fillRect(Image& im, int x, int y, int w, int h, Rgba c);
void fillRect(Image& im, int x, int y, int w, int h, Pal p);
void frameRect(Image& im, int x, int y, int w, int h, Pal p);
void fillEllipse(Image& im, double cx, double cy, double rx, double ry, Rgba c);
void fillEllipse(Image& im, double cx, double cy, double rx, double ry, Pal p);
void fillCircle(Image& im, double cx, double cy, double r, Pal p);
void ring(Image& im, double cx, double cy, double r0, double r1, Rgba c);
void line(Image& im, int x0, int y0, int x1, int y1, Rgba c);
void line(Image& im, int x0, int y0, int x1, int y1, Pal p);
void thickLine(Image& im, double x0, double y0, double x1, double y1, double r, Rgba c);
void fillPolygon(Image& im, const std::vector<std::pair<double, double>>& pts, Rgba c);

// Shades an opaque ellipse/rect region as a ball lit from the top left.
void shadedEllipse(Image& im, double cx, double cy, double rx, double ry, const Ramp& r);
void shadedRect(Image& im, int x, int y, int w, int h, const Ramp& r);

// Draws `o` round every opaque area of `im` (on transparent pixels that touch
// an opaque one, 4-neighbourhood).
void outline(Image& im, Pal o);
// Copies `src` onto `dst` at (dx, dy) with source-over blending.
void blit(Image& dst, const Image& src, int dx, int dy);
// Copies a rectangle of `src`.
Image crop(const Image& src, int x, int y, int w, int h);
Image flipX(const Image& src);
Image rotate90cw(const Image& src);
// Nearest-neighbour scaling.
Image scaleNearest(const Image& src, int w, int h);
// Box-filtered down-scaling for previews (not used for game images).
Image scaleSmooth(const Image& src, int w, int h);
// Multiplies every alpha by `a` (0..1).
void fade(Image& im, double a);

// Writes a PNG; returns false and fills `err` on failure.
bool writePng(const Image& im, const std::string& path, std::string& err);

// A small deterministic generator (xorshift64*), seeded from a name.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  static Rng fromName(const std::string& name);
  uint64_t next();
  int range(int lo, int hi);  // inclusive
  double unit();              // [0, 1)
 private:
  uint64_t s_;
};

}  // namespace art
