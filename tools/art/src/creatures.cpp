// Monsters, pigs and the Death figure.
#include <cmath>

#include "figures.h"
#include "painters.h"

namespace art {

namespace {

// Body picks the drawing routine, so two monsters with the same body differ in colour alone.
struct MonsterLook {
  enum Body { Slime, Bat, Spider, Scorpion } body;
  Ramp ramp;
  Pal eyes;
};

// The position here is the block on the monster sheet and the kind passed to monsterFrame().
// paintFace() counts on 6 and 7, so the order matters beyond this file.
const MonsterLook kMonsters[8] = {
    {MonsterLook::Slime, {OliveDark, Moss, Lime, White, Night}, Red},
    {MonsterLook::Bat, {Night, Plum, Purple, Pink, Black}, Yellow},
    {MonsterLook::Spider, {Umber, Brown, Tan, Skin, Night}, Red},
    {MonsterLook::Scorpion, {Plum, Red, Rose, Pink, Night}, Yellow},
    {MonsterLook::Slime, {Plum, Red, Rose, Pink, Night}, Yellow},
    {MonsterLook::Bat, {Black, Night, Indigo, Purple, Black}, Red},
    {MonsterLook::Scorpion, {Umber, Ochre, Orange, Yellow, Night}, Red},
    {MonsterLook::Spider, {Black, Night, Purple, Pink, Black}, Red},
};

// Seen from above, head toward the bottom of the frame.
Image crawlerDown(const MonsterLook& m, int phase) {
  Image im(32, 32);
  const Ramp& r = m.ramp;
  // Phases run from 0 to 2 and give -1.5, 0 and 1.5, with the middle one at rest.
  double kick = (phase - 1) * 1.5;
  if (m.body == MonsterLook::Spider) {
    for (int side = -1; side <= 1; side += 2)
      for (int k = 0; k < 4; ++k) {
        // Neighbouring legs move in opposite directions. In phase 2 the first leg bends by -1.5
        // and its foot goes to y 6, while the second bends by 1.5 and its foot ends at y 15. The
        // knee follows at half that amount.
        double y = 12 + k * 3.0, bend = (k % 2 ? kick : -kick);
        double kx = 16 + side * 5, ex = 16 + side * 13, ey = y + (k - 1.5) * 3 + bend;
        thickLine(im, 16, y + 2, kx, y - 1 + bend * 0.5, 0.7, pal(r.shadow));
        thickLine(im, kx, y - 1 + bend * 0.5, ex, ey, 0.7, pal(r.base));
      }
    // The body covers the inner ends of the legs, so it has to be drawn after them.
    shadedEllipse(im, 16, 11, 6.5, 7, r);                  // abdomen
    shadedEllipse(im, 16, 19.5, 4.5, 4, r);                 // head
    for (int x : {14, 15, 17, 18}) im.put(x, 21, m.eyes);
    im.put(16, 8, r.high), im.put(15, 10, r.high), im.put(17, 10, r.high);  // back marks
  } else {
    // Scorpion: tail curled over the back, claws forward.
    for (int k = 0; k < 5; ++k) shadedEllipse(im, 16, 14 - k * 2.5, 3.2 - k * 0.3, 2.0, r);
    fillPolygon(im, {{14, 2}, {18, 2}, {16, 6}}, pal(Night));
    im.put(16, 3, r.high);
    shadedEllipse(im, 16, 18, 5.5, 5, r);
    for (int side = -1; side <= 1; side += 2) {
      for (int k = 0; k < 3; ++k)
        thickLine(im, 16 + side * 4, 16 + k * 2.5, 16 + side * 10, 14 + k * 3 + (k % 2 ? kick : -kick), 0.6,
                  pal(r.shadow));
      // Multiplying by side makes the claw arms take turns: in phase 2 the right one ends at y
      // 25.75 and the left one at 24.25.
      thickLine(im, 16 + side * 4, 21, 16 + side * 8, 25 + kick * side * 0.5, 1.0, pal(r.base));
      shadedEllipse(im, 16 + side * 8.5, 27, 2.5, 2.5, r);
    }
    im.put(14, 22, m.eyes), im.put(18, 22, m.eyes);
  }
  outline(im, r.outline);
  return im;
}

// Draws the bodies seen from the front. Facing moves the eyes sideways, or hides them when the
// creature looks away; the body itself stays the same. Whatever is not a slime is drawn as a bat,
// so monsterFrame() must keep the crawlers out.
Image frontCreature(const MonsterLook& m, Facing f, int phase) {
  Image im(32, 32);
  const Ramp& r = m.ramp;
  int ex = f == Left ? -3 : f == Right ? 3 : 0;
  if (m.body == MonsterLook::Slime) {
    // Phases 0 and 2 press the slime from 10x8 to 11.5x6.5 and lower its centre by 0.75, so that
    // it flattens near the floor instead of shrinking in the air.
    double squash = phase == 1 ? 0 : 1.5;
    shadedEllipse(im, 16, 22 + squash * 0.5, 10 + squash, 8 - squash, r);
    fillRect(im, 8, 28, 16, 1, r.shadow);
    if (f != Up) {
      fillRect(im, 12 + ex, 20, 2, 3, m.eyes), fillRect(im, 18 + ex, 20, 2, 3, m.eyes);
      im.put(12 + ex, 20, White), im.put(18 + ex, 20, White);
    }
  } else {
    // Bat: wings up, level, down.
    double wy = phase == 0 ? -5 : phase == 1 ? 0 : 4;
    for (int side = -1; side <= 1; side += 2)
      fillPolygon(im, {{16.0 + side * 3, 13}, {16.0 + side * 14, 9 + wy}, {16.0 + side * 11, 15 + wy * 0.5},
                       {16.0 + side * 7, 14 + wy * 0.3}, {16.0 + side * 4, 18}},
                  pal(r.base));
    shadedEllipse(im, 16, 15, 4.5, 5, r);
    im.put(13, 9, r.base), im.put(12, 8, r.base), im.put(19, 9, r.base), im.put(20, 8, r.base);
    // ex / 2 is whole-number division, so 3 shifts the bat's eyes by just 1 pixel.
    if (f != Up) im.put(14 + ex / 2, 14, m.eyes), im.put(18 + ex / 2, 14, m.eyes), im.put(16, 17, White);
    fillEllipse(im, 16, 27, 5, 1.5, pal(Night, 120));  // its shadow on the floor
  }
  outline(im, r.outline);
  return im;
}

}  // namespace

// Kinds above 7 wrap round to the start of the table; a negative kind would index before it.
// Slimes and bats are drawn anew for each facing, while crawlers are drawn once, facing down, and
// turned.
Image monsterFrame(int kind, Facing f, int phase) {
  const MonsterLook& m = kMonsters[kind % 8];
  if (m.body == MonsterLook::Slime || m.body == MonsterLook::Bat) return frontCreature(m, f, phase);
  Image down = crawlerDown(m, phase);
  switch (f) {
    case Down: return down;
    // A quarter turn clockwise takes the head from the bottom to the left. Right is the mirror
    // image of that, and up is two quarter turns. The frame is square, so its size stays 32x32.
    case Left: return rotate90cw(down);
    case Right: return flipX(rotate90cw(down));
    case Up: return rotate90cw(rotate90cw(down));
  }
  return down;
}

void paintMonsterSheet(Image& im) {
  for (int blk = 0; blk < 8; ++blk) {
    // Eight blocks of 3 by 4 frames stand four across and two down. Block 5 starts at column 3 and
    // row 4, so the sheet is 384x256.
    int bx = (blk % 4) * 3, by = (blk / 4) * 4;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 3; ++col) blit(im, monsterFrame(blk, Facing(row), col), (bx + col) * 32, (by + row) * 32);
  }
}

namespace {
Image pigFrame(const Ramp& r, Pal spots, Facing f, int phase) {
  Image im(48, 48);
  double step = (phase - 1) * 2.0;
  // The body rises one pixel on both stepping phases while the hooves stay at y 39, which gives
  // the walk its bob.
  int b = phase == 1 ? 0 : -1;
  Ramp hoof{Night, Umber, Brown, Tan, Night};
  if (f == Left || f == Right) {
    // Drawn facing right, mirrored for left.
    for (int k = 0; k < 4; ++k) {
      // Alternate legs swing opposite ways: in phase 2 the first foot moves from 15 to 13 and the
      // second from 21 to 23.
      double x = 15 + k * 6, s = (k % 2 ? step : -step);
      thickLine(im, x, 30 + b, x + s, 39, 1.6, pal(k < 2 ? r.shadow : r.base));
      fillRect(im, int(x + s) - 1, 39, 3, 2, hoof.base);
    }
    shadedEllipse(im, 22, 27 + b, 13, 8.5, r);
    shadedEllipse(im, 35, 24 + b, 6.5, 6, r);
    fillEllipse(im, 41, 26 + b, 2.5, 2.2, pal(r.light));
    im.put(41, 25 + b, r.shadow), im.put(41, 27 + b, r.shadow);
    im.put(36, 22 + b, Night);
    fillPolygon(im, {{31, 19.0 + b}, {33, 14.0 + b}, {35, 19.0 + b}}, pal(r.shadow));
    im.put(9, 24 + b, r.base), im.put(8, 23 + b, r.base), im.put(8, 22 + b, r.light);  // curly tail
    // A spot colour equal to the base colour stands for a plain coat and skips the spots.
    if (spots != r.base) fillEllipse(im, 18, 25 + b, 3, 2.5, pal(spots)), fillEllipse(im, 26, 29 + b, 2, 2, pal(spots));
    // The flip has to wait until the whole side view is drawn, or later parts would face the wrong
    // way. The ground shadow below is added after it.
    if (f == Left) im = flipX(im);
  } else {
    for (int k = 0; k < 2; ++k) {
      double x = 17 + k * 14, s = (k ? step : -step) * 0.5;
      // The height takes back whatever the top was moved by, so the leg still ends at row 39. In
      // phase 0 one leg starts at 34 and is 6 high, the other starts at 32 and is 8 high, and both
      // meet their hooves.
      fillRect(im, int(x) - 2, 34 + int(s) + b, 4, 6 - int(s) - b, r.shadow);
      fillRect(im, int(x) - 2, 39, 4, 2, hoof.base);
    }
    shadedEllipse(im, 24, 28 + b, 11, 9, r);
    if (f == Down) {
      shadedEllipse(im, 24, 24 + b, 8, 7, r);
      fillEllipse(im, 24, 27 + b, 4, 3, pal(r.light));
      im.put(23, 27 + b, r.shadow), im.put(25, 27 + b, r.shadow);
      im.put(20, 22 + b, Night), im.put(28, 22 + b, Night);
      fillPolygon(im, {{16, 19.0 + b}, {18, 14.0 + b}, {21, 18.0 + b}}, pal(r.shadow));
      fillPolygon(im, {{27, 18.0 + b}, {30, 14.0 + b}, {32, 19.0 + b}}, pal(r.shadow));
    } else {
      fillPolygon(im, {{17, 21.0 + b}, {19, 16.0 + b}, {22, 20.0 + b}}, pal(r.shadow));
      fillPolygon(im, {{26, 20.0 + b}, {29, 16.0 + b}, {31, 21.0 + b}}, pal(r.shadow));
      im.put(24, 35 + b, r.base), im.put(25, 34 + b, r.light), im.put(24, 33 + b, r.base);
    }
    if (spots != r.base) fillEllipse(im, 28, 31 + b, 2.5, 2, pal(spots));
  }
  fillEllipse(im, 24, 41, 12, 1.5, pal(Night, 90));
  outline(im, r.outline);
  return im;
}
}  // namespace

void paintPigSheet(Image& im) {
  struct Look {
    Ramp r;
    Pal spots;
  };
  static const Look looks[8] = {
      {{Rose, Pink, Skin, White, Plum}, Pink},     {{Tan, Skin, White, White, Umber}, Skin},
      {{Umber, Brown, Tan, Skin, Night}, Brown},   {{Rose, Pink, Skin, White, Plum}, Night},
      {{Grey, Steel, Ice, White, Night}, Steel},   {{Umber, Ochre, Tan, Skin, Night}, Umber},
      {{Night, Plum, Rose, Pink, Black}, Plum},    {{Tan, Skin, White, White, Umber}, Brown}};
  // The same block layout as the monster sheet, but with 48 pixel frames, which makes it 576x384.
  for (int blk = 0; blk < 8; ++blk) {
    int bx = (blk % 4) * 3, by = (blk / 4) * 4;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 3; ++col)
        blit(im, pigFrame(looks[blk].r, looks[blk].spots, Facing(row), col), (bx + col) * 48, (by + row) * 48);
  }
}

// Fills a single block of three columns and four rows. Figure and scythe are drawn on separate
// images, so that the scythe can be outlined alone and then put in front of the figure or behind
// it.
void paintDeathSheet(Image& im) {
  Style s = deathStyle();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      Image fr = drawFigure(s, Facing(row), Pose::Walk, col);
      // The scythe, held upright on the figure's right.
      Image sc(32, 32);
      // The scythe changes sides when the figure faces left and rises one pixel on the stepping
      // frames.
      int x = row == Left ? 8 : 25, b = col == 1 ? 0 : -1;
      if (row != Up) {
        fillRect(sc, x, 6 + b, 1, 24, Brown);
        fillRect(sc, x, 6 + b, 1, 24, Umber);
        int dir = row == Left ? 1 : -1;
        fillPolygon(sc, {{double(x), 5.0 + b}, {x + dir * -8.0, 7.0 + b}, {x + dir * -10.0, 11.0 + b},
                         {x + dir * -5.0, 8.0 + b}, {double(x), 8.0 + b}},
                    pal(Steel));
        line(sc, x, 5 + b, x - dir * 8, 7 + b, pal(White));
      }
      outline(sc, Black);
      // Facing left, the scythe lies over the figure. Facing down or right, the figure is drawn
      // over the scythe. Seen from behind, no scythe is drawn and the plain figure is used.
      if (row == Left) blit(fr, sc, 0, 0), blit(im, fr, col * 32, row * 32);
      else {
        blit(sc, fr, 0, 0);
        blit(im, row == Up ? fr : sc, col * 32, row * 32);
      }
    }
}

}  // namespace art
