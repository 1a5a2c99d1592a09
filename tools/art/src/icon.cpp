// The window's icon: the exit crystal on a framed stone plate, readable at
// the 16 to 64 pixels a desktop shows it at.
#include <cmath>

#include "painters.h"

namespace art {

namespace {
const Ramp kPlate{Night, Indigo, Slate, DimGrey, Black};
const Ramp kGem{Indigo, Blue, Sky, Ice, Night};

// A plate with cut corners, a lit top-left edge and a dark bottom-right edge.
void plate(Image& im, const Ramp& r) {
  const int w = im.w(), h = im.h(), cut = w / 8;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
      if (dx + dy < cut) continue;
      Pal p = r.base;
      if (dx == 0 || dy == 0 || dx + dy == cut) p = r.outline;
      else if (y <= 2 || x <= 2) p = r.high;
      else if (y >= h - 3 || x >= w - 3) p = r.shadow;
      else if (y <= 4 || x <= 4) p = r.light;
      im.put(x, y, p);
    }
}
}  // namespace

void paintIcon(Image& im) {
  plate(im, kPlate);
  const double s = im.w() / 64.0, cx = im.w() / 2.0;
  auto at = [&](double x, double y) { return std::pair<double, double>{cx + x * s, y * s}; };
  // Glow on the plate under the stone: lighter rings, all opaque.
  fillEllipse(im, cx, 52 * s, 20 * s, 6 * s, pal(Navy));
  fillEllipse(im, cx, 52 * s, 14 * s, 4 * s, pal(Blue));
  fillEllipse(im, cx, 52 * s, 8 * s, 2.2 * s, pal(Sky));
  // The stone: six sides, a lit facet on the left, a shaded one on the right.
  const double top = 8, mid1 = 22, mid2 = 40, bot = 54;
  fillPolygon(im, {at(0, top - 1), at(15, mid1), at(13, mid2), at(0, bot + 1), at(-13, mid2), at(-15, mid1)},
              pal(kGem.outline));
  fillPolygon(im, {at(0, top), at(14, mid1), at(12, mid2), at(0, bot), at(-12, mid2), at(-14, mid1)},
              pal(kGem.base));
  fillPolygon(im, {at(0, top), at(-14, mid1), at(-12, mid2), at(0, bot), at(-4, mid2), at(-4, mid1)},
              pal(kGem.light));
  fillPolygon(im, {at(0, top), at(14, mid1), at(12, mid2), at(0, bot), at(5, mid2), at(5, mid1)},
              pal(kGem.shadow));
  auto [ax, ay] = at(-4, mid1);
  auto [bx, by] = at(-4, mid2);
  line(im, int(ax), int(ay), int(bx), int(by), pal(kGem.high));
  auto [tx, ty] = at(0, top + 1);
  line(im, int(tx), int(ty), int(ax), int(ay), pal(kGem.high));
  // Glints.
  auto [gx, gy] = at(-8, mid1 + 3);
  fillRect(im, int(gx), int(gy), std::max(1, int(2 * s)), std::max(1, int(4 * s)), White);
}

}  // namespace art
