// Full-screen backgrounds and scene pictures: skies, hills and walls built
// from palette bands with ordered dithering between them.
#include <algorithm>
#include <cmath>

#include "painters.h"

namespace art {

namespace {

// Vertical gradient through `stops`, dithered (4x4 Bayer) between palette
// entries so that only palette colours appear.
void skyBands(Image& im, int y0, int y1, const std::vector<Pal>& stops) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Counts the gaps between stops, so at least two stops are needed: with one, n is 0 and k below
  // becomes -1.
  int n = int(stops.size()) - 1;
  for (int y = y0; y < y1; ++y) {
    // Maps the rows onto 0 to n. With five stops over 101 rows, row 50 gives t = 2, the pure third
    // colour. The last row gives t = n, which is why k is held to n - 1 and f becomes 1 there. The
    // max keeps a band of one row from dividing by zero.
    double t = double(y - y0) / std::max(1, y1 - y0 - 1) * n;
    int k = std::min(n - 1, int(t));
    double f = t - k;
    for (int x = 0; x < im.w(); ++x) {
      // The half added to the threshold makes both ends exact: f = 0 picks the second colour
      // nowhere and f = 1 picks it everywhere, since 16 is above 15.5. At f = 0.5 it takes the
      // cells 0 to 7, half of the pixels.
      bool second = f * 16 > bayer[y % 4][x % 4] + 0.5;
      im.put(x, y, second ? stops[k + 1] : stops[k]);
    }
  }
}

// The two wave weights add up to 1, so the crest stays within amp of base. Each column is filled
// down to the bottom of the image, so ranges must be painted from the farthest to the nearest.
void hills(Image& im, double base, double amp, double freq, double phase, Pal p, Pal edge) {
  for (int x = 0; x < im.w(); ++x) {
    double y = base - amp * (0.6 * std::sin(x * freq + phase) + 0.4 * std::sin(x * freq * 2.7 + phase * 1.3));
    for (int j = int(y); j < im.h(); ++j) im.put(x, j, j == int(y) ? edge : p);
  }
}

void stars(Image& im, Rng& rng, int count, int maxY) {
  for (int i = 0; i < count; ++i) {
    int x = rng.range(0, im.w() - 1), y = rng.range(0, maxY);
    im.put(x, y, i % 5 ? Ice : White);
    // Each ninth star gets four dim arms, so a few look larger than the rest.
    if (i % 9 == 0) im.put(x + 1, y, Steel), im.put(x - 1, y, Steel), im.put(x, y + 1, Steel), im.put(x, y - 1, Steel);
  }
}

// Stands centred on cx with its foot at baseY, all sizes being multiples of scale. The towers go
// over the wall, and the gate comes last.
void castle(Image& im, int cx, int baseY, int scale, Pal body, Pal lit, Pal window) {
  auto tower = [&](int x, int w, int h) {
    fillRect(im, x, baseY - h, w, h, body);
    fillRect(im, x, baseY - h, 1, h, lit);
    for (int k = 0; k < w; k += 2 * scale) fillRect(im, x + k, baseY - h - scale, scale, scale, body);
    fillPolygon(im, {{double(x - scale), double(baseY - h - scale)}, {double(x + w + scale), double(baseY - h - scale)},
                     {x + w / 2.0, double(baseY - h - 5 * scale)}},
                pal(body));
    // One window for each 6 scales of height, starting 3 below the top: four in a side tower of 26
    // and six in the middle one of 40.
    for (int k = 0; k < h / (6 * scale); ++k) fillRect(im, x + w / 2 - scale / 2, baseY - h + 3 * scale + k * 6 * scale, scale, 2 * scale, window);
  };
  fillRect(im, cx - 30 * scale, baseY - 14 * scale, 60 * scale, 14 * scale, body);
  for (int k = -30; k < 30; k += 4) fillRect(im, cx + k * scale, baseY - 16 * scale, 2 * scale, 2 * scale, body);
  tower(cx - 34 * scale, 8 * scale, 26 * scale);
  tower(cx + 26 * scale, 8 * scale, 26 * scale);
  tower(cx - 6 * scale, 12 * scale, 40 * scale);
  // Painted after the middle tower on purpose, as it covers the lowest window, which would
  // otherwise sit in the gateway.
  fillRect(im, cx - 4 * scale, baseY - 8 * scale, 8 * scale, 8 * scale, Night);
}

void stoneWall(Image& im, Rng& rng, const Ramp& r) {
  for (int y = 0; y < im.h(); y += 16) {
    // Odd rows begin half a block to the left of the image, which staggers the joints and leaves
    // no gap at the left edge.
    int off = (y / 16) % 2 ? 16 : 0;
    for (int x = -off; x < im.w(); x += 32) {
      Pal base = rng.range(0, 5) == 0 ? r.shadow : r.base;
      fillRect(im, x, y, 32, 16, base);
      fillRect(im, x, y, 32, 1, r.light);
      fillRect(im, x, y, 1, 16, r.light);
      // The dark edges follow the light ones, so they win the two corners that both share.
      fillRect(im, x, y + 15, 32, 1, r.outline);
      fillRect(im, x + 31, y, 1, 16, r.outline);
    }
  }
}

void vignette(Image& im, Pal p) {
  double cx = im.w() / 2.0, cy = im.h() / 2.0;
  for (int y = 0; y < im.h(); ++y)
    for (int x = 0; x < im.w(); ++x) {
      // Distance is measured in half-widths and half-heights: 1 at the middle of a side and about
      // 1.41 in a corner. Sides therefore get a checkerboard that lets the picture through, and
      // corners turn solid above 1.1.
      double d = std::hypot((x - cx) / cx, (y - cy) / cy);
      if (d > 0.85 && ((x + y) % 2 == 0 || d > 1.1)) im.put(x, y, p);
    }
}

// Three nested outlines, each one pixel wide, drawn over whatever is there, so this has to be the
// last call of a picture.
void framed(Image& im) {
  frameRect(im, 0, 0, im.w(), im.h(), Night);
  frameRect(im, 1, 1, im.w() - 2, im.h() - 2, Steel);
  frameRect(im, 2, 2, im.w() - 4, im.h() - 4, Night);
}

// The slab's top left corner is at x, y, but the rounded top rises another 2 * s above it.
void grave(Image& im, int x, int y, int s) {
  fillRect(im, x, y, 6 * s, 8 * s, Ash);
  fillEllipse(im, x + 3 * s, y, 3 * s, 2 * s, pal(Ash));
  fillRect(im, x + 3 * s - s / 2, y + s, s, 4 * s, Slate);
  fillRect(im, x + s, y + 2 * s, 4 * s, s, Slate);
}

}  // namespace

// The generator is seeded from the name, so a picture comes out the same on each run. The branches
// paint from back to front, and an unknown name leaves the image as it was.
void paintBackground(Image& im, const std::string& name, const Context& ctx) {
  Rng rng = Rng::fromName(name);
  int w = im.w(), h = im.h();
  if (name == "mainMenuBackground_en") {
    skyBands(im, 0, h, {Night, Indigo, Navy, Purple, Rose});
    stars(im, rng, 160, h / 2);
    // The moon hangs below the title, between it and the castle's right tower.
    fillCircle(im, w * 0.57, 134, 30, Ice);
    // Smaller and shifted up and left, so that the first disc remains visible as a shaded rim at
    // the lower right.
    fillCircle(im, w * 0.57 - 9, 127, 26, White);
    castle(im, w / 2, int(h * 0.82), 3, Night, Indigo, Yellow);
    // These hills come after the castle and bury its foot; each further range starts lower and
    // hides part of the one before.
    hills(im, h * 0.76, 18, 0.008, 1, Indigo, Blue);
    hills(im, h * 0.86, 14, 0.013, 3, OliveDark, Olive);
    hills(im, h * 0.95, 8, 0.021, 5, Black, OliveDark);
  } else if (name == "Options") {
    stoneWall(im, rng, Ramp{Night, Slate, Ash, DimGrey, Black});
    vignette(im, Black);
  } else if (name == "GameOver") {
    skyBands(im, 0, h, {Black, Night, Plum, Red});
    hills(im, h * 0.78, 16, 0.01, 2, Black, Plum);
    // Graves are 85 apart and 24 wide, so a shift of 10 either way cannot make two of them touch.
    for (int k = 0; k < 9; ++k) grave(im, 60 + k * 85 + rng.range(-10, 10), int(h * 0.74) + rng.range(0, 30), 4);
    vignette(im, Black);
  } else if (name == "victoryLvlBackground" || name == "victoryDeathMatch") {
    bool arena = name == "victoryDeathMatch";
    skyBands(im, 0, h, arena ? std::vector<Pal>{Navy, Blue, Sky, Ice} : std::vector<Pal>{Indigo, Purple, Rose, Orange, Yellow});
    // The sun behind the black row labels and the castle to the right of the
    // values, so that the revealed numbers stand on plain sky.
    if (!arena) fillCircle(im, w * 0.27, h * 0.7, 60, Yellow), fillCircle(im, w * 0.27, h * 0.7, 48, White);
    hills(im, h * 0.75, 20, 0.01, 4, arena ? Umber : Plum, arena ? Ochre : Rose);
    if (arena)
      for (int x = 0; x < w; x += 40) fillRect(im, x, int(h * 0.55), 30, int(h * 0.2), Brown), fillRect(im, x, int(h * 0.55), 30, 3, Tan);
    else castle(im, int(w * 0.8), int(h * 0.8), 2, Plum, Rose, Yellow);
    for (int k = 0; k < 6; ++k) {
      // Multiplying before dividing puts the last pole exactly at w - 40, matching the 40 on the
      // left.
      int x = 40 + k * (w - 80) / 5;
      fillRect(im, x, 30, 3, 120, Umber);
      fillPolygon(im, {{x + 3.0, 32}, {x + 40.0, 40}, {x + 3.0, 60}}, pal(k % 2 ? Red : Yellow));
    }
    fillRect(im, 0, int(h * 0.88), w, h - int(h * 0.88), arena ? Ochre : OliveDark);
  } else if (name == "cuadroDialogo") {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        // Distances to the nearest side and to the nearest top or bottom edge let one rule draw
        // all four corners. A sum below 3 is left unpainted, a sum of 3 closes the black outline
        // diagonally, and the next two pixels inward form the rim around the slightly transparent
        // inside.
        int dx = std::min(i, w - 1 - i), dy = std::min(j, h - 1 - j);
        if (dx + dy < 3) continue;
        Pal p = (dx == 0 || dy == 0 || dx + dy == 3) ? Black : dx < 3 || dy < 3 ? (j < h / 2 ? Steel : Grey) : Night;
        im.put(i, j, pal(p, p == Night ? 235 : 255));
      }
    fillRect(im, 4, 3, w - 8, 1, White);
  } else if (name == "dm1Fase") {
    skyBands(im, 0, h, {Plum, Red, Orange});
    castle(im, w / 2, int(h * 0.8), 2, Night, Plum, Yellow);
    fillRect(im, 0, int(h * 0.8), w, h, Umber);
    framed(im);
  } else if (name == "dm2Fase") {
    skyBands(im, 0, h, {Black, OliveDark, Olive, Moss});
    fillCircle(im, w * 0.8, 30, 16, Lime);
    hills(im, h * 0.7, 10, 0.03, 1, Night, Olive);
    for (int k = 0; k < 6; ++k) grave(im, 20 + k * 60, int(h * 0.66) + (k % 2) * 10, 3);
    framed(im);
  } else if (name == "dm3Fase") {
    skyBands(im, 0, h / 2, {Sky, Cyan, Ice});
    hills(im, h * 0.5, 10, 0.02, 2, Green, Lime);
    for (int x = 0; x < w; x += 24) fillRect(im, x + 4, int(h * 0.55), 4, 30, Brown);
    fillRect(im, 0, int(h * 0.6), w, 3, Tan), fillRect(im, 0, int(h * 0.68), w, 3, Tan);
    fillRect(im, int(w * 0.7), int(h * 0.2), 60, 50, Red);
    fillPolygon(im, {{w * 0.7 - 6, h * 0.2}, {w * 0.7 + 66, h * 0.2}, {w * 0.7 + 30, h * 0.05}}, pal(Umber));
    // The door is centred in the 60 wide house, with 22 on each side, and reaches its floor, as 24
    // + 26 = 50.
    fillRect(im, int(w * 0.7) + 22, int(h * 0.2) + 24, 16, 26, Night);
    framed(im);
  } else if (name == "logoTavrel") {
    // On the splash screen's white: an emblem and the studio's name, drawn
    // from the left edge and then moved so that the drawing's own box sits
    // in the middle of the image (the splash centres the image).
    Image logo(w, h);
    fillCircle(logo, 42, h / 2.0, 34, Night);
    fillCircle(logo, 42, h / 2.0, 30, Indigo);
    fillPolygon(logo, {{42, h / 2.0 - 24}, {62, h / 2.0 + 16}, {22, h / 2.0 + 16}}, pal(Yellow));
    // A smaller triangle in the disc's own colour turns the yellow one into an outline.
    fillPolygon(logo, {{42, h / 2.0 - 12}, {52, h / 2.0 + 10}, {32, h / 2.0 + 10}}, pal(Indigo));
    // The text starts at 90, so fitting it into w - 100 keeps 10 free on the right. Shrinking ends
    // at size 10 even if the text is still wider.
    int px = 48;
    while (px > 10 && ctx.font.width("TAVREL", px) > w - 100) --px;
    ctx.font.draw(logo, "TAVREL", 90, h / 2 - px / 2 - 4, px, Indigo, Night);
    // Starts as an empty range, so x1 stays at -1 when nothing was drawn and the copy below is
    // then not shifted.
    int x0 = w, x1 = -1;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (logo.get(i, j).a) x0 = std::min(x0, i), x1 = std::max(x1, i);
    // With w = 400 and a drawing from 8 to 307, the width is 300, the margin 50 and the shift 42,
    // so it lands on 50 to 349.
    blit(im, logo, x1 < 0 ? 0 : (w - (x1 - x0 + 1)) / 2 - x0, 0);
  }
}

}  // namespace art
