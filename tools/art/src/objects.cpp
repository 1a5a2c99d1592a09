// Things in the rooms: crystals, flames, switches, doors, gates, marks, rocks,
// balls, the key and the safe.
#include <cmath>

#include "figures.h"
#include "painters.h"

namespace art {

namespace {

// Paints the objects that stand in rooms, as sheets of frames or as single images. A sheet painter
// loops over frame numbers, derives colour, step and phase from the frame's row and column, draws
// the frame in an image of its own and hands it to put. That places it row by row from the left,
// in cells as large as the frame, so the frames of one sheet must share a size: frame 14 of a
// 12-column sheet lands in column 2, row 1. Single images such as the key and the safe are drawn
// straight into the image passed in. Frames share nothing but constant ramps.
void put(Image& sheet, const Image& fr, int frameIndex, int cols) {
  blit(sheet, fr, (frameIndex % cols) * fr.w(), (frameIndex / cols) * fr.h());
}

// The order of the five entries matters: the shades run from dark to light and the outline colour
// comes last, while the painters pick them by role (shadow, base, light, high, outline).
const Ramp kStone{Slate, DimGrey, Grey, Steel, Night};
const Ramp kIron{Night, Slate, Ash, Grey, Black};
const Ramp kWood{Umber, Brown, Tan, Skin, Night};
const Ramp kGold{Ochre, Yellow, Yellow, White, Umber};

// Colour ramps of the crystals and flames, by group of three frames.
Ramp groupRamp(int g) {
  // These groups must be caught before the cycle below, which would give them another colour:
  // group 17 would land on 17 % 6 = 5, red, instead of green, and group 2 on purple instead of
  // red.
  switch (g) {
    case 0: return {Navy, Cyan, Ice, White, Indigo};          // "celeste": MP
    case 2: return {Plum, Red, Rose, Pink, Night};            // "rojo": HP
    case 16: return {Indigo, Blue, Sky, Ice, Night};          // the exit crystal
    case 17: return {Teal, Green, Lime, White, OliveDark};    // the time crystal
    case 26: return {Umber, Ochre, Tan, Skin, Night};         // "marronClaro"
    case 11: return {Plum, Purple, Pink, White, Night};       // the kingdom's crystal
    default: break;
  }
  // The remaining groups repeat six ramps, so group 7 takes entry 7 % 6 = 1, the green one. The
  // index has no other guard, so g must not be negative.
  static const Ramp cycle[6] = {{Indigo, Blue, Sky, Ice, Night},   {Teal, Green, Lime, White, OliveDark},
                                {Plum, Purple, Pink, White, Night}, {Umber, Orange, Yellow, White, Night},
                                {Navy, Cyan, Ice, White, Indigo},  {Plum, Red, Rose, Pink, Night}};
  return cycle[g % 6];
}

// Draws one of three phases, 0 to 2. The order builds the picture from back to front: floor glow,
// halo, body, facets, outline, sparkle.
Image crystalFrame(const Ramp& r, int phase) {
  Image im(32, 64);
  // Glow on the floor: a lighter ring round the foot.
  // The sprite is centred on its tile: the stone floats over the tile's
  // centre and its glow lies on the floor at the tile's foot.
  fillEllipse(im, 16, 49, 13, 5, pal(r.light, 110));
  fillEllipse(im, 16, 49, 10, 3.5, pal(r.high, 150));
  fillEllipse(im, 16, 49, 7, 2.2, pal(r.base, 200));
  // Y grows downwards, so phase 1 lifts the stone by one pixel. The halo uses the same offset and
  // rises with it, while the glow on the floor stays put.
  double bobY = phase == 1 ? -1 : 0;
  double top = 12 + bobY, mid1 = 22 + bobY, mid2 = 36 + bobY, bot = 46 + bobY;
  // Halo.
  fillEllipse(im, 16, 29 + bobY, 13, 20, pal(r.light, 45));
  std::vector<std::pair<double, double>> body = {{16, top}, {24, mid1}, {23, mid2}, {16, bot}, {9, mid2}, {8, mid1}};
  fillPolygon(im, body, pal(r.base));
  // Facets turn with the phase: the lit facet moves round the stone.
  double split = 12 + phase * 3;
  // With split at 12, 15 and 18 the lit facet widens from the left. The shaded one starts five
  // pixels further right, at 17, 20 and 23, so a strip of the base colour stays between them and
  // the shaded side has shrunk to a sliver by phase 2.
  fillPolygon(im, {{16, top}, {8, mid1}, {9, mid2}, {16, bot}, {split, mid2}, {split, mid1}}, pal(r.light));
  fillPolygon(im, {{16, top}, {24, mid1}, {23, mid2}, {16, bot}, {split + 5, mid2}, {split + 5, mid1}},
              pal(r.shadow));
  line(im, int(split), int(mid1), int(split), int(mid2), pal(r.high));
  line(im, 16, int(top) + 1, int(split), int(mid1), pal(r.high));
  im.put(int(split) - 2, int(mid1) + 3, White);
  im.put(int(split) - 2, int(mid1) + 4, White);
  Image out = im;
  outline(out, r.outline);
  // Sparkle outside the outline.
  int sx = phase == 0 ? 25 : phase == 1 ? 6 : 26, sy = phase == 0 ? 14 : phase == 1 ? 26 : 40;
  out.put(sx, sy, White), out.put(sx - 1, sy, r.high), out.put(sx + 1, sy, r.high);
  out.put(sx, sy - 1, r.high), out.put(sx, sy + 1, r.high);
  return out;
}

}  // namespace

void paintCrystals(Image& im) {
  // Three phases in a row share a ramp, so a sheet row holds four colour groups. The 96 frames
  // fill 12 columns by 8 rows of 32 x 64 pixels, which needs an image of 384 x 512.
  for (int f = 0; f < 96; ++f) put(im, crystalFrame(groupRamp(f / 3), f % 3), f, 12);
}

void paintFlames(Image& im) {
  for (int f = 0; f < 96; ++f) {
    int g = f / 3, k = f % 3;
    Image fr(32, 64);
    // A fixed seed per frame gives the same sheet on each run, yet different tongues in each
    // frame. The draws below are taken in sequence, so adding or removing one changes the shapes
    // that follow it in that frame.
    Rng rng(uint64_t(1000 + f));
    // Coals in a ring of stones.
    fillEllipse(fr, 16, 57, 12, 4, pal(Night));
    for (int s = 0; s < 7; ++s) shadedEllipse(fr, 6 + s * 3.3, 58 + (s % 2), 2.2, 2, kStone);
    if (g == 31) {
      // Put out: embers and a wisp of smoke.
      for (int s = 0; s < 5; ++s) fr.put(10 + s * 3, 56, s % 2 ? Red : Orange);
      // Phase 0 shows embers alone. In the other two the phase shifts the sine, which makes the
      // wisp waver, and its opacity grows from 80 at y = 20 to 142 at y = 51, so it thins out as
      // it rises.
      if (k > 0)
        for (int y = 20; y < 52; ++y)
          fr.blend(15 + int(std::lround(2.5 * std::sin(y * 0.3 + k))), y, pal(Grey, uint8_t(40 + y * 2)));
    } else {
      // Groups 27 and 23 have to be tested before the remainder by three, which would otherwise
      // make 27 blue (27 % 3 = 0) and 23 red (23 % 3 = 2).
      Ramp r = g == 27 ? Ramp{Red, Orange, Yellow, White, Plum}
               : g == 23 ? Ramp{Teal, Green, Lime, White, OliveDark}
               : g % 3 == 0 ? Ramp{Navy, Blue, Cyan, White, Indigo}
               : g % 3 == 1 ? Ramp{Plum, Purple, Pink, White, Night}
                            : Ramp{Red, Orange, Yellow, White, Plum};
      // Five overlapping tongues stand on y = 56. Before the random part the middle one is 36 high
      // and the outer two 20, which gives the fire its peak. The tip moves by twice the sway and
      // the shoulder by once, so a tongue bends instead of sliding.
      for (int t = 0; t < 5; ++t) {
        double cx = 8 + t * 4 + rng.range(-1, 1), h = 26 + rng.range(0, 16) + (t == 2 ? 10 : 0) - std::abs(t - 2) * 3;
        double sway = (k - 1) * 1.5 + rng.range(-1, 1);
        fillPolygon(fr, {{cx - 5, 56}, {cx + 5, 56}, {cx + 2 + sway, 56 - h * 0.6}, {cx + sway * 2, 56 - h}},
                    pal(r.shadow));
      }
      // Brighter and smaller ellipses cover the tongues from the base colour to the highlight, so
      // the heart looks hottest. The middle one shifts by -1, 0 or 1 with the phase, following the
      // tongues.
      fillEllipse(fr, 16, 46, 9, 12, pal(r.base));
      fillEllipse(fr, 16 + (k - 1), 49, 6, 8, pal(r.light));
      fillEllipse(fr, 16, 52, 3, 4, pal(r.high));
      for (int s = 0; s < 3; ++s) fr.put(rng.range(6, 26), rng.range(8, 30), r.light);
    }
    put(im, fr, f, 12);
  }
}

namespace {
Image plateBase() {
  Image fr(32, 32);
  // The shadow lies one pixel lower than the plate drawn over it, so a single dark row shows along
  // the bottom and gives the plate its thickness.
  fillRect(fr, 4, 8, 24, 20, kStone.shadow);
  shadedRect(fr, 4, 7, 24, 20, kStone);
  return fr;
}
}  // namespace

void paintSwitch2(Image& im) {
  // Four colours in column groups (red, yellow, green, blue); the rows are the
  // steps of the lever from off (row 1) to on (row 4).
  static const Ramp colours[4] = {{Plum, Red, Rose, Pink, Night},
                                  {Ochre, Yellow, Yellow, White, Umber},
                                  {Olive, Green, Lime, White, OliveDark},
                                  {Indigo, Blue, Sky, Ice, Night}};
  for (int f = 0; f < 96; ++f) {
    // The column picks nothing but the colour, so the three frames of a group look the same. Rows
    // 5 to 8 repeat rows 1 to 4 through the remainder.
    int col = f % 12, row = (f / 12) % 4;
    const Ramp& c = colours[col / 3];
    Image fr = plateBase();
    // The bright plate.
    shadedRect(fr, 8, 11, 16, 12, c);
    fillRect(fr, 9, 12, 14, 1, c.high);
    // The lever swings through -50, -16.7, 16.6 and 49.9 degrees from upright. Sine gives x and
    // minus cosine gives y because y grows downwards: in row 0 the knob sits near (7.6, 12.9), up
    // and to the left of the pivot at (16, 20).
    double a = (-50 + row * 33.3) * 3.14159 / 180;
    double bx = 16, by = 20, tx = bx + 11 * std::sin(a), ty = by - 11 * std::cos(a);
    thickLine(fr, bx, by, tx, ty, 1.1, pal(kIron.light));
    thickLine(fr, bx - 0.5, by, tx - 0.5, ty, 0.4, pal(Ice));
    shadedEllipse(fr, tx, ty, 2.8, 2.8, c);
    fr.put(int(tx) - 1, int(ty) - 1, White);
    // The hub comes after the lever so that it covers the lever's lower end.
    shadedEllipse(fr, bx, by, 3, 2, kIron);
    if (row == 3) fillRect(fr, 6, 24, 20, 1, c.high);  // lit when on
    outline(fr, Night);
    put(im, fr, f, 12);
  }
}

void paintSwitch1(Image& im) {
  // A standing rune switch: rows 1-3 intact (its glow pulses), row 4 broken.
  for (int f = 0; f < 96; ++f) {
    int row = (f / 12) % 4, col = f % 12;
    Image fr(32, 32);
    fillEllipse(fr, 16, 28, 10, 2.5, pal(Night, 120));
    if (row < 3) {
      shadedRect(fr, 9, 6, 14, 22, kStone);
      // The glow steps through three colours along the columns, and adding the row starts each row
      // one step later: column 0 shows Cyan, Sky and Ice in rows 1 to 3.
      Pal glow = (row + col) % 3 == 0 ? Cyan : (row + col) % 3 == 1 ? Sky : Ice;
      fillRect(fr, 12, 10, 8, 8, Navy);
      fillRect(fr, 13, 11, 6, 6, glow);
      fr.put(14, 12, White);
      fillRect(fr, 11, 21, 10, 2, Cyan);
      ring(fr, 16, 14, 7, 8, pal(Ice, 80));
    } else {
      // The broken stone keeps its lower part, from y = 18 down. The polygon adds a jagged edge on
      // top, and two chips lie beside the foot.
      shadedRect(fr, 9, 18, 14, 10, kStone);
      fillPolygon(fr, {{10, 18}, {14, 12}, {17, 16}, {21, 11}, {22, 18}}, pal(kStone.base));
      line(fr, 14, 20, 17, 26, pal(Night));
      fillRect(fr, 5, 26, 3, 2, kStone.shadow), fillRect(fr, 24, 25, 3, 3, kStone.base);
      fr.put(13, 22, Navy), fr.put(18, 23, Navy);
    }
    outline(fr, Night);
    put(im, fr, f, 12);
  }
}

namespace {
Image doorFrame(int step) {
  // A wooden door in a stone frame; step 0 closed, 3 open.
  Image fr(32, 32);
  shadedRect(fr, 0, 0, 32, 32, kStone);
  // The doorway shows the floor through it once the door swings open.
  fillRect(fr, 4, 4, 24, 28, Rgba{});
  fillRect(fr, 4, 4, 24, 2, Night);
  // The leaf stays attached on the left and narrows to 24, 17, 10 and 3 pixels, which reads as
  // swinging open. The knob is left out once the leaf is 10 pixels wide or less.
  int w = 24 - step * 7;
  if (w > 0) {
    shadedRect(fr, 4, 4, w, 28, kWood);
    for (int x = 4 + 6; x < 4 + w - 1; x += 6) fillRect(fr, x, 5, 1, 26, kWood.shadow);
    fillRect(fr, 4, 10, w, 2, kIron.base), fillRect(fr, 4, 24, w, 2, kIron.base);
    if (w > 10) fillCircle(fr, 4 + w - 5, 18, 1.5, Yellow);
  }
  for (int x = 0; x < 32; ++x) fr.put(x, 0, Steel);
  return fr;
}
Image gateFrame(int step) {
  // Iron bars that rise into the arch; step 0 down, 3 up.
  Image fr(32, 32);
  shadedRect(fr, 0, 0, 4, 32, kStone);
  shadedRect(fr, 28, 0, 4, 32, kStone);
  shadedRect(fr, 0, 0, 32, 4, kStone);
  // Each step shortens the bars by 8 pixels, from 28 down to 4, while their tops stay at y = 4.
  // The steel tip takes the last two rows of a bar, for instance y = 22 and 23 at step 1.
  int lift = step * 8;
  for (int x = 5; x < 27; x += 5) {
    fillRect(fr, x, 4, 3, 28 - lift, Night);
    fillRect(fr, x, 4, 1, 28 - lift, kIron.light);
    if (28 - lift > 0) fillRect(fr, x, 31 - lift - 1, 3, 2, Steel);
  }
  // The crossbar sits at y = 12 to 14. At step 3 the bars end at y = 7, so it would hang loose
  // below them and is dropped.
  if (28 - lift > 6) fillRect(fr, 4, 12, 24, 3, Night), fillRect(fr, 4, 12, 24, 1, kIron.light);
  return fr;
}
Image stoneDoorFrame(int damage) {
  Image fr(32, 32);
  // Full damage replaces the door with a heap of rubble and returns early. The lower levels add up
  // instead: level 2 draws the cracks of level 1 too.
  if (damage >= 3) {
    for (int k = 0; k < 6; ++k) shadedEllipse(fr, 6 + k * 4.2, 26 - (k % 2) * 3, 4, 3, kStone);
    outline(fr, Night);
    return fr;
  }
  shadedRect(fr, 1, 1, 30, 30, kStone);
  for (int y = 8; y < 31; y += 8) fillRect(fr, 2, y, 28, 1, kStone.shadow);
  // The upright joints alternate between x = 16 and x = 8 and 24 from course to course, so the
  // blocks overlap like masonry.
  for (int y = 1; y < 31; y += 8)
    for (int x = (y / 8) % 2 ? 8 : 16; x < 31; x += 16) fillRect(fr, x, y, 1, 7, kStone.shadow);
  if (damage >= 1) line(fr, 10, 3, 16, 14, pal(Night)), line(fr, 16, 14, 13, 22, pal(Night));
  if (damage >= 2) {
    line(fr, 22, 5, 18, 16, pal(Night)), line(fr, 18, 16, 25, 27, pal(Night)), line(fr, 5, 18, 13, 22, pal(Night));
    // The missing corner is cleared before outline() runs, so that the outline is drawn on the
    // broken shape.
    fillRect(fr, 24, 1, 6, 5, Rgba{});
  }
  outline(fr, Night);
  return fr;
}
Image spikesFrame(int height) {
  Image fr(32, 32);
  fillRect(fr, 2, 24, 28, 6, kIron.shadow);
  shadedRect(fr, 2, 23, 28, 6, kIron);
  for (int x = 5; x < 30; x += 6) {
    // The height is measured up from the plate at y = 23, so 16 puts the points at y = 7. With 0
    // they end level with the plate and the spikes count as drawn in.
    double top = 23 - height;
    fillPolygon(fr, {{x - 2.5, 24}, {x + 2.5, 24}, {double(x), top}}, pal(Steel));
    line(fr, x, int(top) + 1, x - 1, 23, pal(White));
  }
  outline(fr, Night);
  return fr;
}
}  // namespace

void paintDoor1(Image& im) {
  // Columns 1-6 a door and columns 7-12 a gate; rows 1-4 (and 5-8) the steps
  // of their opening.
  for (int f = 0; f < 96; ++f) {
    int col = f % 12, step = (f / 12) % 4;
    put(im, col < 6 ? doorFrame(step) : gateFrame(step), f, 12);
  }
}

void paintDoor2(Image& im) {
  // Rows 1-4: a stone door, whole, cracked, broken and fallen; rows 5-8 spikes.
  for (int f = 0; f < 96; ++f) {
    int row = f / 12;
    // Rows 0 to 3 serve directly as the damage level, and the later rows lower the spikes through
    // 16, 10, 4 and 0. The column is not used, so a row repeats one picture twelve times.
    put(im, row < 4 ? stoneDoorFrame(row) : spikesFrame(row == 4 ? 16 : row == 5 ? 10 : row == 6 ? 4 : 0), f, 12);
  }
}

void paintHexagram(Image& im) {
  // Colour groups blue, green, red, yellow; row 1 unlit, row 2 waking, rows
  // 3-4 lit, each column a pulse of the glow.
  static const Ramp colours[4] = {{Indigo, Blue, Sky, Ice, Night},
                                  {Olive, Green, Lime, White, OliveDark},
                                  {Plum, Red, Rose, Pink, Night},
                                  {Ochre, Yellow, Yellow, White, Umber}};
  for (int f = 0; f < 96; ++f) {
    int col = f % 12, row = (f / 12) % 4;
    const Ramp& c = colours[col / 3];
    int pulse = col % 3;
    Image fr(32, 32);
    Pal lineC = row == 0 ? c.base : row == 1 ? c.light : (pulse == 1 ? c.high : c.light);
    // The fade has to come while the disc is alone in the frame; after the ring and the star it
    // would dim them as well. Its factor is 0.35, 0.5 or 0.65 by pulse.
    if (row >= 2) fillCircle(fr, 16, 16, 14, c.shadow), fade(fr, 0.35 + 0.15 * pulse);
    ring(fr, 16, 16, 12.5, 14, pal(lineC));
    for (int t = 0; t < 2; ++t) {
      // Two triangles make the star: the first starts at -90 degrees and points up, the second is
      // turned by half a circle. Corners lie 120 degrees (2.0944 radians) apart.
      double a0 = -1.5708 + t * 3.14159;
      std::pair<double, double> p[3];
      for (int k = 0; k < 3; ++k)
        p[k] = {16 + 12 * std::cos(a0 + k * 2.0944), 16 + 12 * std::sin(a0 + k * 2.0944)};
      // Corners are rounded, not cut off. The top one comes out as about 15.99996, because -1.5708
      // is slightly past a quarter turn, and a plain cast would move it to x = 15.
      for (int k = 0; k < 3; ++k)
        line(fr, int(std::lround(p[k].first)), int(std::lround(p[k].second)), int(std::lround(p[(k + 1) % 3].first)),
             int(std::lround(p[(k + 1) % 3].second)), pal(lineC));
    }
    if (row >= 2) fillCircle(fr, 16, 16, 2 + pulse, c.high);
    outline(fr, c.outline);
    put(im, fr, f, 12);
  }
}

namespace {
Image rockFrame(Facing f, int phase) {
  Image fr(32, 32);
  fillEllipse(fr, 16, 28, 11, 2.5, pal(Night, 120));
  Ramp r{Umber, Brown, Ochre, Tan, Night};
  shadedEllipse(fr, 16, 16, 12, 12, r);
  // Marks turn as it rolls.
  double a = phase * 1.2 * (f == Left || f == Up ? -1 : 1);
  for (int k = 0; k < 3; ++k) {
    double ang = a + k * 2.0944;
    double x = 16 + 6 * std::cos(ang), y = 16 + 6 * std::sin(ang);
    line(fr, int(x), int(y), int(x + 3 * std::cos(ang + 1)), int(y + 3 * std::sin(ang + 1)), pal(Umber));
  }
  outline(fr, Night);
  return fr;
}
}  // namespace

void paintRocks(Image& im) {
  // The row number is cast straight to Facing, so the order of that enum decides which row rolls
  // in which direction.
  for (int f = 0; f < 96; ++f) put(im, rockFrame(Facing((f / 12) % 4), f % 3), f, 12);
}

// Returns a single 32 x 32 prop by name. An unknown name raises no error; the caller gets an empty
// frame.
Image propFrame(const std::string& which) {
  Image fr(32, 32);
  if (which == "Piedra") return stoneDoorFrame(1);
  if (which == "RocaLvl21") {
    shadedEllipse(fr, 16, 17, 14, 12, Ramp{Slate, DimGrey, Grey, Steel, Night});
    line(fr, 10, 10, 16, 18, pal(Night));
    outline(fr, Night);
    return fr;
  }
  if (which == "cajaFuerte") {
    paintSafe(fr);
    return fr;
  }
  return fr;
}

void paintBigRock(Image& im) {
  for (int f = 0; f < 3; ++f) {
    Image fr(96, 64);
    Ramp r{Slate, DimGrey, Grey, Steel, Night};
    fillEllipse(fr, 48, 58, 44, 5, pal(Night, 110));
    shadedEllipse(fr, 48, 34, 44, 27, r);
    shadedEllipse(fr, 30, 26, 16, 12, r);
    shadedEllipse(fr, 66, 40, 18, 14, r);
    // Damage adds up from frame to frame: the second has one crack, and the third keeps it and
    // gains more cracks and a cleared notch at the upper right.
    if (f >= 1) line(fr, 40, 10, 48, 30, pal(Night)), line(fr, 48, 30, 42, 50, pal(Night));
    if (f >= 2) {
      line(fr, 66, 14, 58, 34, pal(Night)), line(fr, 58, 34, 72, 52, pal(Night));
      line(fr, 20, 30, 36, 38, pal(Night));
      fillRect(fr, 78, 12, 10, 8, Rgba{});
    }
    outline(fr, Night);
    put(im, fr, f, 3);
  }
}

void paintColourBalls(Image& im) {
  static const Ramp colours[6] = {{Olive, Green, Lime, White, OliveDark}, {Plum, Red, Rose, Pink, Night},
                                  {Indigo, Blue, Sky, Ice, Night},        {Ochre, Yellow, Yellow, White, Umber},
                                  {Plum, Purple, Pink, White, Night},     {Black, Night, Slate, DimGrey, Black}};
  for (int f = 0; f < 6; ++f) {
    Image fr(32, 30);
    fillEllipse(fr, 16, 26, 10, 2.5, pal(Night, 110));
    shadedEllipse(fr, 16, 14, 12, 12, colours[f]);
    // The ramp's outline colour merely tells the dark ball apart: that one is outlined in Black
    // and the other five in Night, whatever their ramps say.
    outline(fr, colours[f].outline == Black ? Black : Night);
    put(im, fr, f, 6);
  }
}

void paintSmallBall(Image& im, Pal base) {
  // The colour passed in selects a whole ramp. Anything but Red or Blue gives the green ball.
  Ramp r = base == Red ? Ramp{Plum, Red, Rose, Pink, Night}
           : base == Blue ? Ramp{Indigo, Blue, Sky, Ice, Night}
                          : Ramp{Olive, Green, Lime, White, OliveDark};
  shadedEllipse(im, 7, 7, 6, 6, r);
  outline(im, Night);
}

void paintKey(Image& im) {
  fillEllipse(im, 16, 17, 10, 9, pal(Yellow, 60));  // a glint round it
  ring(im, 10, 16, 2.5, 5.5, pal(kGold.base));
  // The second ring darkens just the outer pixel of the bow. The shaft starts at x = 15, where the
  // ring of radius 5.5 round x = 10 ends, so the two join.
  ring(im, 10, 16, 4.5, 5.5, pal(kGold.shadow));
  fillRect(im, 15, 15, 13, 3, kGold.base);
  fillRect(im, 15, 15, 13, 1, kGold.high);
  fillRect(im, 23, 18, 2, 4, kGold.base), fillRect(im, 26, 18, 2, 3, kGold.base);
  im.put(8, 13, White);
  outline(im, Umber);
}

void paintSafe(Image& im) {
  fillRect(im, 3, 27, 27, 3, Night);
  shadedRect(im, 3, 3, 26, 25, Ramp{Slate, Ash, Grey, Steel, Night});
  shadedRect(im, 6, 6, 20, 19, Ramp{Night, Slate, Ash, Grey, Night});
  shadedEllipse(im, 16, 15, 5, 5, Ramp{Ochre, Yellow, Yellow, White, Umber});
  // Eight marks stand 45 degrees (0.785 radians) apart on a circle of radius 4, inside the dial's
  // radius of 5. For k = 1 the offset 2.83 rounds to 3, giving (19, 18).
  for (int k = 0; k < 8; ++k)
    im.put(16 + int(std::lround(4 * std::cos(k * 0.785))), 15 + int(std::lround(4 * std::sin(k * 0.785))), Umber);
  fillRect(im, 22, 13, 2, 5, Steel);
  outline(im, Night);
}

}  // namespace art
