// Character sheets, weapons, skill balls and faces.
#include <cmath>
#include <map>

#include "figures.h"
#include "painters.h"

namespace art {

// Three cases are tried in turn: a name known to heroStyle(), then the two crowd sheets with eight
// different looks each. Any other name leaves the image as it was. Daz and Soldado1 have no branch
// of their own, so they depend on heroStyle() knowing them.
void paintCharacterSheet(Image& im, const std::string& name) {
  if (const Style* s = heroStyle(name)) {
    heroSheet(im, *s);
    // The boss frames go on after heroSheet() has laid out the normal ones, and just for these two
    // names.
    if (name == "Daz" || name == "ForgottenKnight") addBossFrames(im, *s);
    return;
  }
  if (name == "Soldiers") {
    Style looks[8];
    for (int i = 0; i < 8; ++i) looks[i] = soldierStyle(i);
    blockSheet(im, looks, 8);
    // Frames 46-48: three fallen soldiers.
    for (int k = 0; k < 3; ++k) {
      // Frame numbers count from 1 but the cell arithmetic from 0, hence 45 for frame 46. With 12
      // frames to a row, 45 gives column 9 and row 3, so the cell starts at (288, 96).
      int i = 45 + k;
      // blockSheet() has already filled the sheet, so the cell is reset first; otherwise parts of
      // the earlier figure could show round the fallen one.
      fillRect(im, (i % 12) * 32, (i / 12) * 32, 32, 32, Rgba{});
      blit(im, drawFigure(soldierStyle(5 + k), Down, Pose::Dead, 1), (i % 12) * 32, (i / 12) * 32);
    }
  } else if (name == "Zombies") {
    Style looks[8];
    for (int i = 0; i < 8; ++i) looks[i] = zombieStyle(i);
    blockSheet(im, looks, 8);
  }
}

namespace {
struct WeaponLook {
  Ramp blade, grip;
  Pal guard, gem;
  enum Kind { Sword, Staff, Dagger, Axe, GreatSword, Trident } kind;
};
// Built once, on the first call, and shared by reference. An owner without an entry gets no
// weapon, so a new "_Arma1" path in the catalog needs a line here as well.
const std::map<std::string, WeaponLook>& weapons() {
  static const std::map<std::string, WeaponLook> w = {
      {"Cron", {{Grey, Steel, Ice, White, Night}, {Plum, Red, Rose, Pink, Night}, Ochre, Red, WeaponLook::Sword}},
      {"Sol", {{Umber, Brown, Tan, Skin, Night}, {Umber, Brown, Tan, Skin, Night}, Ochre, Cyan, WeaponLook::Staff}},
      {"ShadowMan",
       {{Indigo, Purple, Pink, White, Black}, {Black, Night, Indigo, Purple, Black}, Night, Pink, WeaponLook::Dagger}},
      {"Gren", {{Grey, Steel, Ice, White, Night}, {Umber, Brown, Tan, Skin, Night}, Olive, Lime, WeaponLook::Axe}},
      {"ForgottenKnight",
       {{Slate, Ash, Grey, Steel, Black}, {Black, Night, Plum, Red, Black}, Slate, Red, WeaponLook::GreatSword}},
      {"Vira", {{Plum, Red, Rose, Pink, Black}, {Black, Night, Plum, Purple, Black}, Ochre, Yellow, WeaponLook::Trident}},
      {"Soldado1", {{DimGrey, Grey, Steel, Ice, Night}, {Umber, Brown, Tan, Skin, Night}, Umber, Grey, WeaponLook::Sword}},
  };
  return w;
}
}  // namespace

// Draws one upright weapon round column 8, point up. The grip is common to all kinds, the switch
// adds what is above it, and the outline comes last. The shapes reach column 16 and row 49, so the
// image has to be at least 17 by 50 to hold them whole.
void paintWeapon(Image& im, const std::string& owner) {
  auto it = weapons().find(owner);
  if (it == weapons().end()) return;
  const WeaponLook& w = it->second;
  const int cx = 8;
  // Grip at the bottom (the swing turns round a point 90% down the image).
  fillRect(im, cx - 1, 39, 3, 10, w.grip.base);
  // Darkens every other pixel of the grip's right column, rows 39 to 47, which reads as a wrapped
  // handle.
  for (int y = 39; y < 49; y += 2) im.put(cx + 1, y, w.grip.shadow);
  fillRect(im, cx - 1, 48, 3, 2, w.guard);
  switch (w.kind) {
    case WeaponLook::Sword:
    case WeaponLook::GreatSword: {
      // The half width leaves a centre column for the bright ridge: 2 gives a blade 5 pixels wide,
      // 3 gives one of 7.
      int half = w.kind == WeaponLook::GreatSword ? 3 : 2;
      fillRect(im, cx - half, 5, 2 * half + 1, 32, w.blade.base);
      fillRect(im, cx - half, 5, 1, 32, w.blade.light);
      fillRect(im, cx + half, 5, 1, 32, w.blade.shadow);
      fillRect(im, cx, 6, 1, 30, w.blade.high);
      // The point loses one pixel on each side per row going up. For a half width of 2 the rows
      // are 5, 3 and 1 wide, at y 4, 3 and 2.
      for (int k = 0; k < half + 1; ++k) fillRect(im, cx - half + k, 4 - k, 2 * (half - k) + 1, 1, w.blade.light);
      fillRect(im, cx - 6, 36, 13, 3, w.guard);
      fillRect(im, cx - 6, 36, 13, 1, w.grip.light);
      im.put(cx, 37, w.gem);
      break;
    }
    case WeaponLook::Staff:
      // The shaft covers rows 6 to 39 and so overlaps the first row of the grip, leaving no gap
      // between them. The head is drawn afterwards because it has to cover the top of the shaft.
      fillRect(im, cx - 1, 6, 3, 34, w.blade.base);
      fillRect(im, cx - 1, 6, 1, 34, w.blade.light);
      fillEllipse(im, cx + 0.5, 5, 4, 4.5, w.gem);
      fillEllipse(im, cx - 0.5, 3.5, 1.5, 1.5, White);
      ring(im, cx + 0.5, 5, 4, 5, pal(w.guard));
      break;
    case WeaponLook::Dagger:
      fillPolygon(im, {{cx - 2.0, 36}, {cx + 3.0, 36}, {cx + 1.0, 14}, {cx + 0.5, 10}}, pal(w.blade.base));
      line(im, cx - 1, 35, cx, 13, pal(w.blade.high));
      fillRect(im, cx - 4, 36, 9, 2, w.guard);
      im.put(cx - 4, 36, w.gem), im.put(cx + 4, 36, w.gem);
      break;
    case WeaponLook::Axe:
      fillRect(im, cx - 1, 6, 3, 34, w.grip.base);
      fillRect(im, cx - 1, 6, 1, 34, w.grip.light);
      fillPolygon(im, {{cx + 1.0, 6}, {cx + 8.0, 2}, {cx + 8.0, 17}, {cx + 1.0, 13}}, pal(w.blade.base));
      line(im, cx + 7, 3, cx + 7, 16, pal(w.blade.high));
      fillPolygon(im, {{cx - 1.0, 8}, {cx - 5.0, 6}, {cx - 5.0, 13}, {cx - 1.0, 11}}, pal(w.blade.shadow));
      break;
    case WeaponLook::Trident:
      fillRect(im, cx - 1, 12, 3, 28, w.grip.base);
      fillRect(im, cx - 1, 12, 1, 28, w.grip.light);
      fillRect(im, cx - 6, 12, 13, 2, w.blade.base);
      for (int x : {cx - 6, cx, cx + 6}) {
        // The middle prong is 3 pixels wide and centred on the shaft, the outer ones 2. All of
        // them end on row 12, the first row of the crossbar, which joins them to it.
        fillRect(im, x - (x == cx ? 1 : 0), 2, x == cx ? 3 : 2, 11, w.blade.base);
        im.put(x, 1, w.blade.light);
      }
      fillRect(im, cx - 6, 2, 1, 11, w.blade.light);
      break;
  }
  // Must stay last: it traces the finished shape, grip included, in the blade's outline colour.
  outline(im, w.blade.outline);
}

namespace {
struct BallLook {
  Ramp core;
  Pal spark;
  enum Kind { Orb, Star, Leaf } kind;
};
const std::map<std::string, BallLook>& balls() {
  static const std::map<std::string, BallLook> b = {
      {"Cron", {{Red, Orange, Yellow, White, Plum}, Yellow, BallLook::Orb}},
      {"Sol", {{Navy, Sky, Cyan, White, Indigo}, Ice, BallLook::Orb}},
      {"ShadowMan", {{Night, Indigo, Purple, Pink, Black}, Pink, BallLook::Star}},
      {"Gren", {{Olive, Green, Lime, White, OliveDark}, Yellow, BallLook::Leaf}},
      {"ForgottenKnight", {{Black, Plum, Red, Rose, Black}, Red, BallLook::Orb}},
      {"Vira", {{Plum, Red, Orange, Yellow, Night}, Orange, BallLook::Orb}},
  };
  return b;
}
}  // namespace

// Paints three 48x48 frames side by side, so the sheet is 144 pixels wide. Each frame is built on
// its own image and then copied. Nothing drawn reaches further than 17 pixels from the centre,
// well inside the 24 available. An owner missing from balls() leaves the sheet untouched.
void paintSkillBalls(Image& im, const std::string& owner) {
  auto it = balls().find(owner);
  if (it == balls().end()) return;
  const BallLook& b = it->second;
  for (int f = 0; f < 3; ++f) {
    Image fr(48, 48);
    double spin = f * 2.0944;  // a third of a turn each frame
    ring(fr, 24, 24, 13, 17, pal(b.core.base, 90));
    ring(fr, 24, 24, 11, 13, pal(b.core.light, 150));
    if (b.kind == BallLook::Star) {
      for (int k = 0; k < 4; ++k) {
        // A quarter of spin is 30 degrees a frame. The four arms stand 90 degrees apart, so after
        // three frames the star's shape falls on itself again and the loop closes without a jump.
        double a = spin / 4 + k * 1.5708;
        fillPolygon(fr, {{24 + 14 * std::cos(a), 24 + 14 * std::sin(a)},
                         {24 + 4 * std::cos(a + 0.8), 24 + 4 * std::sin(a + 0.8)},
                         {24 + 4 * std::cos(a - 0.8), 24 + 4 * std::sin(a - 0.8)}},
                    pal(k % 2 ? b.core.light : b.core.high));
      }
      fillCircle(fr, 24, 24, 5, b.core.light);
      fillCircle(fr, 24, 24, 2, b.core.high);
    } else {
      shadedEllipse(fr, 24, 24, 10, 10, b.core);
      if (b.kind == BallLook::Leaf)
        for (int k = 0; k < 3; ++k) {
          double a = spin + k * 2.0944;
          fillEllipse(fr, 24 + 8 * std::cos(a), 24 + 8 * std::sin(a), 3, 3, pal(b.core.light));
        }
    }
    for (int k = 0; k < 3; ++k) {
      double a = spin + k * 2.0944;
      double x = 24 + 15 * std::cos(a), y = 24 + 15 * std::sin(a);
      fillCircle(fr, x, y, 1.6, b.spark);
      // The coordinates are cut to whole pixels, giving each spark a single white point at its
      // middle.
      fr.put(int(x), int(y), White);
    }
    blit(im, fr, f * 48, 0);
  }
}

namespace {
// A face: the top of the figure's front view, enlarged four times on a
// framed backdrop.
void portrait(Image& im, const Image& figure, int sx, int sy, Pal back, Pal backLight) {
  // The image is taken to be square, with its width standing for both sides. The fourfold
  // enlargement holds for a 64 pixel image, where each pixel of the 16x16 crop becomes a 4x4
  // block.
  int n = im.w();
  fillRect(im, 0, 0, n, n, back);
  // The upper half gets bands two rows high, rows 0 and 1 light, 2 and 3 dark, and so on.
  for (int y = 0; y < n / 2; ++y) fillRect(im, 0, y, n, 1, y % 4 < 2 ? backLight : back);
  fillRect(im, 0, n / 2, n, n / 2, back);
  Image part = crop(figure, sx, sy, 16, 16);
  blit(im, scaleNearest(part, n, n), 0, 0);
  // The frame is drawn after the figure so that hair or shoulders touching the edge cannot cover
  // it.
  frameRect(im, 0, 0, n, n, Night);
  // A light line inside the top and left edges and a dark one inside the bottom and right make the
  // frame look raised. The dark pass runs second and so takes the two corners they share.
  for (int i = 1; i < n - 1; ++i) im.put(i, 1, Steel), im.put(1, i, Steel);
  for (int i = 1; i < n - 1; ++i) im.put(i, n - 2, Slate), im.put(n - 2, i, Slate);
}
}  // namespace

// Declared here by hand and not through a header, so a change to either parameter list must be
// repeated here or the program no longer links.
Image monsterFrame(int kind, Facing f, int phase);  // creatures.cpp
Image propFrame(const std::string& which);           // objects.cpp

// The backdrop table is also the list of known faces: a name missing from it returns before
// anything is drawn. After that heroStyle() is asked first, and whatever no other branch claims
// goes to propFrame().
void paintFace(Image& im, const std::string& who) {
  struct Back {
    Pal dark, light;
  };
  static const std::map<std::string, Back> backs = {
      {"Cron", {Plum, Red}},       {"Sol", {Indigo, Navy}},        {"ShadowMan", {Night, Plum}},
      {"Gren", {OliveDark, Olive}}, {"ForgottenKnight", {Black, Slate}}, {"Vira", {Night, Plum}},
      {"Soldado1", {Umber, Brown}}, {"Zombies", {OliveDark, Moss}}, {"Scorpion", {Umber, Ochre}},
      {"Spider", {Night, Indigo}},  {"Piedra", {Slate, DimGrey}},   {"RocaLvl21", {Umber, Brown}},
      {"cajaFuerte", {Night, Slate}}};
  auto bk = backs.find(who);
  if (bk == backs.end()) return;
  if (const Style* s = heroStyle(who)) {
    // The crop starts at (8, 1), which takes columns 8 to 23 and rows 1 to 16, the head and
    // shoulders. Creatures and props are cropped from (8, 8) instead, the middle of a 32x32 frame.
    portrait(im, drawFigure(*s, Down, Pose::Walk, 1), 8, 1, bk->second.dark, bk->second.light);
  } else if (who == "Zombies") {
    portrait(im, drawFigure(zombieStyle(0), Down, Pose::Walk, 1), 8, 1, bk->second.dark, bk->second.light);
  } else if (who == "Scorpion" || who == "Spider") {
    // 6 and 7 are positions in kMonsters in creatures.cpp, a scorpion and a spider. Reordering
    // that table would change these two faces.
    portrait(im, monsterFrame(who == "Scorpion" ? 6 : 7, Down, 1), 8, 8, bk->second.dark, bk->second.light);
  } else {
    portrait(im, propFrame(who), 8, 8, bk->second.dark, bk->second.light);
  }
}

}  // namespace art
