/*
 * Turns palette entries into RGBA pixels and draws, transforms, saves and randomises with them.
 * Most shapes work out which pixels they cover and hand each one to Image::blend, which does the
 * clipping and the alpha rules; borders, ball shading and outlines overwrite through Image::put
 * instead. Reads outside an image give a transparent pixel, so the copying functions need no
 * bounds checks of their own. Transforms return a new image and leave their source alone, while
 * fade and outline change the image in place. The generator at the end is independent of the
 * images and holds only its own state.
 */
#include "image.h"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace art {

namespace {
// Packed as 0xRRGGBB and indexed directly by Pal, so the order here must match the enum in
// image.h.
constexpr uint32_t kPalette[PalCount] = {
    0x000000, 0x222034, 0x45283c, 0x663931, 0x8f563b, 0xdf7126, 0xd9a066, 0xeec39a,
    0xfbf236, 0x99e550, 0x6abe30, 0x37946e, 0x4b692f, 0x524b24, 0x323c39, 0x3f3f74,
    0x306082, 0x5b6ee1, 0x639bff, 0x5fcde4, 0xcbdbfc, 0xffffff, 0x9badb7, 0x847e87,
    0x696a6a, 0x595652, 0x76428a, 0xac3232, 0xd95763, 0xd77bba, 0x8f974a, 0x8a6f30};
}  // namespace

// Unpacks one entry: 0x222034 gives r 34, g 32, b 52. There is no range check, so `p` must be
// below PalCount.
Rgba pal(Pal p, uint8_t alpha) {
  uint32_t v = kPalette[p];
  return Rgba{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), alpha};
}

// Compares squared RGB distance and ignores alpha. A bestD of -1 means nothing has been compared
// yet, and the strict `<` lets the lower index win a tie.
int nearestPal(Rgba c) {
  int best = 0;
  long bestD = -1;
  for (int i = 0; i < PalCount; ++i) {
    Rgba p = pal(Pal(i));
    long dr = p.r - c.r, dg = p.g - c.g, db = p.b - c.b;
    long d = dr * dr + dg * dg + db * db;
    if (bestD < 0 || d < bestD) bestD = d, best = i;
  }
  return best;
}

void Image::blend(int x, int y, Rgba c) {
  if (!inside(x, y) || c.a == 0) return;
  Rgba& d = px_[idx(x, y)];
  // An opaque source, or an empty destination, needs no mixing; the source replaces the pixel,
  // alpha included.
  if (c.a == 255 || d.a == 0) {
    d = c;
    return;
  }
  // Keep colours on the palette: the stronger of the two wins the colour,
  // the alphas combine.
  int a = c.a + d.a * (255 - c.a) / 255;
  // With c.a 100 over d.a 200, the old pixel still shows through at 200 * 155 / 255 = 121. That
  // beats 100, so the old colour stays and the alpha becomes 221.
  Rgba out = (c.a >= d.a * (255 - c.a) / 255) ? c : d;
  out.a = uint8_t(std::min(255, a));
  d = out;
}

// An image with no pixels also counts as empty.
bool Image::empty() const {
  return std::none_of(px_.begin(), px_.end(), [](Rgba c) { return c.a != 0; });
}

void fillRect(Image& im, int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) im.blend(i, j, c);
}
void fillRect(Image& im, int x, int y, int w, int h, Pal p) { fillRect(im, x, y, w, h, pal(p)); }

void frameRect(Image& im, int x, int y, int w, int h, Pal p) {
  for (int i = x; i < x + w; ++i) im.put(i, y, p), im.put(i, y + h - 1, p);
  for (int j = y; j < y + h; ++j) im.put(x, j, p), im.put(x + w - 1, j, p);
}

void fillEllipse(Image& im, double cx, double cy, double rx, double ry, Rgba c) {
  // Keeps the divisions by rx and ry below from dividing by zero.
  if (rx <= 0 || ry <= 0) return;
  int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
  int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Pixels are tested at their centres, hence the 0.5. With cx 2 and rx 2, columns 0 to 3 can
      // be hit and column 4 lies at 1.25 radii, outside.
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) im.blend(x, y, c);
    }
}
void fillEllipse(Image& im, double cx, double cy, double rx, double ry, Pal p) {
  fillEllipse(im, cx, cy, rx, ry, pal(p));
}
void fillCircle(Image& im, double cx, double cy, double r, Pal p) { fillEllipse(im, cx, cy, r, r, p); }

void ring(Image& im, double cx, double cy, double r0, double r1, Rgba c) {
  int x0 = int(std::floor(cx - r1)), x1 = int(std::ceil(cx + r1));
  int y0 = int(std::floor(cy - r1)), y1 = int(std::ceil(cy + r1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      // Both radii are inclusive, so r0 = 0 gives a full disc.
      if (d >= r0 && d <= r1) im.blend(x, y, c);
    }
}

// Bresenham's algorithm, with dy kept negative so that one error term serves both axes and every
// direction. Both end points are drawn. From (0,0) to (3,1) it visits (0,0), (1,0), (2,1), (3,1).
void line(Image& im, int x0, int y0, int x1, int y1, Rgba c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    im.blend(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}
void line(Image& im, int x0, int y0, int x1, int y1, Pal p) { line(im, x0, y0, x1, y1, pal(p)); }

void thickLine(Image& im, double x0, double y0, double x1, double y1, double r, Rgba c) {
  int minx = int(std::floor(std::min(x0, x1) - r)), maxx = int(std::ceil(std::max(x0, x1) + r));
  int miny = int(std::floor(std::min(y0, y1) - r)), maxy = int(std::ceil(std::max(y0, y1) + r));
  double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  for (int y = miny; y <= maxy; ++y)
    for (int x = minx; x <= maxx; ++x) {
      double px = x + 0.5 - x0, py = y + 0.5 - y0;
      // Position of the nearest point on the segment, from 0 at the start to 1 at the end. The
      // clamp gives round caps, and a zero-length line becomes a disc of radius r.
      double t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0, 1.0) : 0.0;
      double dx = px - t * vx, dy = py - t * vy;
      if (dx * dx + dy * dy <= r * r) im.blend(x, y, c);
    }
}

void fillPolygon(Image& im, const std::vector<std::pair<double, double>>& pts, Rgba c) {
  if (pts.size() < 3) return;
  double miny = pts[0].second, maxy = miny;
  for (auto& p : pts) miny = std::min(miny, p.second), maxy = std::max(maxy, p.second);
  for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y) {
    double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < pts.size(); ++i) {
      auto a = pts[i], b = pts[(i + 1) % pts.size()];
      // Each edge includes its upper end and excludes its lower one, so a vertex where the outline
      // carries on downwards counts once. Horizontal edges never match, which also avoids a
      // division by zero.
      if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
        xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up into inside spans (even-odd rule). A span from 1.2 to 4.5 fills
    // pixels 1 to 3: the right end is exclusive, so polygons sharing an edge don't blend twice
    // along it.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = int(std::ceil(xs[i] - 0.5)); x < int(std::ceil(xs[i + 1] - 0.5)); ++x) im.blend(x, y, c);
  }
}

void shadedEllipse(Image& im, double cx, double cy, double rx, double ry, const Ramp& r) {
  if (rx <= 0 || ry <= 0) return;
  int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
  int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = dx * dx + dy * dy;
      if (d > 1.0) continue;
      // Light from the top left.
      double l = -(dx + dy) * 0.7 + (1 - d) * 0.5;
      // The centre has l = 0.5 and gets `light`; the top-left rim reaches about 0.99 and gets
      // `high`; the bottom-right rim falls to about -0.99 and gets `shadow`.
      Pal p = l > 0.75 ? r.high : l > 0.25 ? r.light : l > -0.35 ? r.base : r.shadow;
      im.put(x, y, p);
    }
}

void shadedRect(Image& im, int x, int y, int w, int h, const Ramp& r) {
  fillRect(im, x, y, w, h, r.base);
  for (int i = x; i < x + w; ++i) im.put(i, y, r.light), im.put(i, y + h - 1, r.shadow);
  // Runs after the horizontal edges, so it settles the shared corners: bottom-left ends up light,
  // top-right in shadow.
  for (int j = y; j < y + h; ++j) im.put(x, j, r.light), im.put(x + w - 1, j, r.shadow);
  im.put(x, y, r.high);
}

void outline(Image& im, Pal o) {
  // Neighbours are read from the untouched copy; otherwise each new outline pixel would count as
  // opaque and the outline would spread.
  Image copy = im;
  Rgba c = pal(o);
  for (int y = 0; y < im.h(); ++y)
    for (int x = 0; x < im.w(); ++x) {
      if (copy.get(x, y).a != 0) continue;
      // Neighbours with alpha of 128 or less, such as a faint glow, don't attract an outline.
      if (copy.get(x - 1, y).a > 128 || copy.get(x + 1, y).a > 128 || copy.get(x, y - 1).a > 128 ||
          copy.get(x, y + 1).a > 128)
        im.put(x, y, c);
    }
}

void blit(Image& dst, const Image& src, int dx, int dy) {
  for (int y = 0; y < src.h(); ++y)
    for (int x = 0; x < src.w(); ++x) dst.blend(dx + x, dy + y, src.get(x, y));
}

// Parts of the rectangle beyond `src` come out transparent.
Image crop(const Image& src, int x, int y, int w, int h) {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.put(i, j, src.get(x + i, y + j));
  return out;
}

Image flipX(const Image& src) {
  Image out(src.w(), src.h());
  for (int y = 0; y < src.h(); ++y)
    for (int x = 0; x < src.w(); ++x) out.put(src.w() - 1 - x, y, src.get(x, y));
  return out;
}

Image rotate90cw(const Image& src) {
  // Width and height swap. In a 3x2 source the top-left pixel moves to (1, 0), the top-right of
  // the 2x3 result.
  Image out(src.h(), src.w());
  for (int y = 0; y < src.h(); ++y)
    for (int x = 0; x < src.w(); ++x) out.put(src.h() - 1 - y, x, src.get(x, y));
  return out;
}

Image scaleNearest(const Image& src, int w, int h) {
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) out.put(x, y, src.get(x * src.w() / w, y * src.h() / h));
  return out;
}

Image scaleSmooth(const Image& src, int w, int h) {
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The max keeps at least one source pixel in each box, even when the target is larger than
      // the source.
      int sx0 = x * src.w() / w, sx1 = std::max(sx0 + 1, (x + 1) * src.w() / w);
      int sy0 = y * src.h() / h, sy1 = std::max(sy0 + 1, (y + 1) * src.h() / h);
      double r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int j = sy0; j < sy1; ++j)
        for (int i = sx0; i < sx1; ++i) {
          Rgba c = src.get(i, j);
          // Colours are weighted by alpha so that transparent pixels don't darken the edges.
          double al = c.a / 255.0;
          r += c.r * al, g += c.g * al, b += c.b * al, a += al, ++n;
        }
      if (a <= 0) continue;
      // Colour divides by the summed alpha, but alpha by the pixel count: one opaque red and one
      // clear pixel give full red at alpha 127.
      out.put(x, y, Rgba{uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(255 * a / n)});
    }
  return out;
}

void fade(Image& im, double a) {
  for (auto& p : im.pixels()) p.a = uint8_t(std::clamp(p.a * a, 0.0, 255.0));
}

bool writePng(const Image& im, const std::string& path, std::string& err) {
  // The pixel vector goes out as raw bytes, so Rgba must stay four bytes in r, g, b, a order; the
  // last argument is the row stride.
  if (!stbi_write_png(path.c_str(), im.w(), im.h(), 4, im.pixels().data(), im.w() * 4)) {
    err = "cannot write " + path;
    return false;
  }
  return true;
}

Rng Rng::fromName(const std::string& name) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return Rng(h);
}

// The state must never be 0, because the shifts and XORs would keep it there; the constructor
// replaces a zero seed.
uint64_t Rng::next() {
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  return s_ * 2685821657736338717ull;
}

// Needs hi >= lo. For range(2, 4) the span is 3, so a raw value of 7 gives 2 + 1 = 3.
int Rng::range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }
// Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
double Rng::unit() { return double(next() >> 11) / double(1ull << 53); }

}  // namespace art
