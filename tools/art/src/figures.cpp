/*
 * Paints 32x32 people from boxes, thick lines and polygons, then lays them out in sprite sheets. A
 * Style, built by one of the style functions near the end, goes with a facing and a pose into
 * drawFigure, which fills a Frame through the front or the side painter; those call the wing, bow
 * and head painters. Later strokes cover earlier ones, so depth is simply the order of the calls,
 * and moving one changes what lies in front. Mirroring and outlining come after the body is
 * complete. The sheet functions only choose poses and blit the frames into their cells.
 */
#include "figures.h"

#include <cmath>
#include <map>
#include <string>

namespace art {

namespace {

// A small box lit from the top left: light left column and top row, shadow on
// the right column and the bottom row.
void box(Image& im, int x, int y, int w, int h, const Ramp& r) {
  // The order of the passes settles the corners: the light strips stop one pixel short, so the far
  // ends stay in shadow, and the highlight goes in last. A side under three pixels gets no shadow
  // of its own, so a 4x2 boot has a dark right column but no dark bottom row.
  if (w <= 0 || h <= 0) return;
  fillRect(im, x, y, w, h, r.base);
  if (w >= 3) for (int j = y; j < y + h; ++j) im.put(x + w - 1, j, r.shadow);
  if (h >= 3) for (int i = x; i < x + w; ++i) im.put(i, y + h - 1, r.shadow);
  for (int j = y; j < y + h - 1; ++j) im.put(x, j, r.light);
  for (int i = x; i < x + w - 1; ++i) im.put(i, y, r.light);
  im.put(x, y, r.high);
}

// Gives a round stroke some volume: a thinner light line, 0.45 of the radius, is laid 0.6 pixels
// to the left of the base line. Only the base and light tones of the ramp are read.
void limb(Image& im, double x0, double y0, double x1, double y1, double r, const Ramp& ramp) {
  thickLine(im, x0, y0, x1, y1, r, pal(ramp.base));
  thickLine(im, x0 - 0.6, y0, x1 - 0.6, y1, r * 0.45, pal(ramp.light));
}

struct Frame {
  // Held by reference, so the style must outlive the frame.
  const Style& s;
  Image im{32, 32};
  // drawFigure sets it to 0 or -1. Parts that ride with the body add it to their rows; boots and
  // robe hems leave it out, so they stay on the ground.
  int b = 0;  // bob: the whole body moves up one pixel on the steps
};

void drawWings(Frame& F, bool side) {
  const Ramp& w = F.s.wingRamp;
  int b = F.b;
  // Front and back views share one wing shape, mirrored by dir around the two shoulder columns 10
  // and 22. The callers decide whether it lies behind or over the body.
  if (!side) {
    for (int m = 0; m < 2; ++m) {
      double sx = m ? 22 : 10, dir = m ? 1 : -1;
      std::vector<std::pair<double, double>> pts = {
          {sx, 13.0 + b}, {sx + dir * 9, 6.0 + b}, {sx + dir * 10, 12.0 + b}, {sx + dir * 8, 16.0 + b},
          {sx + dir * 9, 21.0 + b}, {sx + dir * 5, 19.0 + b}, {sx, 21.0 + b}};
      fillPolygon(F.im, pts, pal(w.base));
      line(F.im, int(sx), 14 + b, int(sx + dir * 8), 8 + b, pal(w.light));
      line(F.im, int(sx + dir * 2), 17 + b, int(sx + dir * 7), 17 + b, pal(w.shadow));
    }
  } else {
    // In profile a single wing trails to the right, behind a figure that faces left.
    std::vector<std::pair<double, double>> pts = {{17, 13.0 + F.b}, {27, 5.0 + F.b}, {28, 12.0 + F.b},
                                                  {26, 18.0 + F.b}, {21, 21.0 + F.b}, {18, 20.0 + F.b}};
    fillPolygon(F.im, pts, pal(w.base));
    line(F.im, 18, 14 + F.b, 26, 7 + F.b, pal(w.light));
  }
}

void drawBowBack(Frame& F, Facing g) {
  Ramp wood{Umber, Brown, Tan, Skin, Night};
  int b = F.b;
  if (g == Up) {
    for (int y = 10; y <= 26; ++y) {
      // t runs from -1 to 1 along the bow, so 1 - t*t bends the wood into a parabola: it meets the
      // string at x 22 at both ends and is furthest away, x 19, at row 18.
      double t = (y - 18) / 8.0;
      int x = int(std::lround(22 - 3 * (1 - t * t)));
      F.im.put(x, y + b, wood.base);
      F.im.put(x + 1, y + b, wood.shadow);
    }
    line(F.im, 22, 10 + b, 22, 26 + b, pal(Ice));
  } else if (g == Down) {
    // From the front the body hides the bow, so just its tip is drawn, slanting past the shoulder.
    line(F.im, 21, 8 + b, 24, 13 + b, pal(wood.base));
    line(F.im, 22, 8 + b, 25, 13 + b, pal(wood.light));
  } else {
    for (int y = 11; y <= 25; ++y) {
      double t = (y - 18) / 7.0;
      // The same curve bent the other way: x 20 at the ends and 23 at row 18, away from the back
      // of a figure facing left.
      int x = int(std::lround(20 + 3 * (1 - t * t)));
      F.im.put(x, y + b, wood.base);
    }
    line(F.im, 20, 11 + b, 20, 25 + b, pal(Ice));
  }
}

void drawHeadFront(Frame& F, bool back, bool closedEyes) {
  const Style& s = F.s;
  Image& im = F.im;
  // Top row of the face, 4 when standing and 3 on a raised step. The rest of the head is placed
  // from it, so the bob needs no other handling here.
  int y0 = 4 + F.b;
  box(im, 11, y0, 10, 10, s.skin);
  auto eyes = [&](int y) {
    if (back) return;
    // Open eyes are two pixels tall; closed ones shrink to a single pixel in the skin's shadow
    // tone. From behind nothing is drawn, so callers need not test for it.
    Pal e = closedEyes ? s.skin.shadow : s.eyes;
    im.put(13, y, e), im.put(18, y, e);
    if (!closedEyes) im.put(13, y + 1, e), im.put(18, y + 1, e);
  };
  switch (s.headKind) {
    case Head::Hair:
    case Head::Crown:
    case Head::Ragged:
      // Ragged hair is laid as separate patches so that scalp shows between them, while other hair
      // seen from behind covers the whole head box.
      if (back && s.headKind == Head::Ragged) {
        fillRect(im, 12, y0, 4, 3, s.hair.base);
        fillRect(im, 17, y0 + 1, 3, 4, s.hair.shadow);
        fillRect(im, 13, y0 + 5, 2, 2, s.hair.base);
      } else if (back) {
        box(im, 11, y0, 10, 10, s.hair);
      } else if (s.headKind == Head::Ragged) {
        fillRect(im, 12, y0, 3, 2, s.hair.base);
        fillRect(im, 17, y0, 3, 1, s.hair.base);
        im.put(11, y0 + 2, s.hair.shadow);
      } else {
        box(im, 11, y0, 10, 3, s.hair);
        fillRect(im, 11, y0 + 3, 1, 4, s.hair.base);
        fillRect(im, 20, y0 + 3, 1, 4, s.hair.shadow);
        im.put(12, y0 + 3, s.hair.base);
      }
      eyes(y0 + 5);
      if (!back) im.put(15, y0 + 8, s.skin.shadow), im.put(16, y0 + 8, s.skin.shadow);
      if (s.headKind == Head::Crown) {
        fillRect(im, 11, y0 - 1, 10, 2, Yellow);
        // Four points at x 11, 14, 17 and 20, each two pixels tall with a darker tip. The next
        // loop then darkens the lower of the band's two rows.
        for (int x = 11; x <= 20; x += 3) im.put(x, y0 - 2, Yellow), im.put(x, y0 - 3, Ochre);
        for (int x = 11; x < 21; ++x) im.put(x, y0, Ochre);
        im.put(15, y0 - 1, Red);
      }
      break;
    case Head::Hood:
    case Head::SkullHood:
      // The hood is a plain box two pixels wider and taller than the face. Its upper corners are
      // then erased back to transparent, three pixels each, before the peak is added above.
      box(im, 10, y0 - 1, 12, 12, s.head);
      // Round the crown of the hood and let it fall onto the shoulders.
      for (auto [x, y] : {std::pair{10, -1}, {11, -1}, {10, 0}, {21, -1}, {20, -1}, {21, 0}}) im.put(x, y0 + y, Rgba{});
      fillRect(im, 9, y0 + 9, 14, 2, s.head.base);
      fillRect(im, 9, y0 + 10, 14, 1, s.head.shadow);
      im.put(15, y0 - 2, s.head.base), im.put(16, y0 - 2, s.head.light);
      if (!back) {
        Ramp face = s.headKind == Head::SkullHood ? Ramp{Steel, Ice, White, White, Night} : s.skin;
        // maskedFace wins over the face ramp: the opening is filled with Night and the eyes drawn
        // afterwards are all that shows.
        fillRect(im, 13, y0 + 3, 6, 6, s.maskedFace ? Night : face.base);
        fillRect(im, 13, y0 + 3, 6, 1, s.head.shadow);
        if (s.headKind == Head::SkullHood) {
          // The sockets go in before the eye points, which sit in their inner lower corners. This
          // branch does not use eyes(), so closedEyes has no effect on a skull.
          fillRect(im, 13, y0 + 5, 2, 2, Night), fillRect(im, 17, y0 + 5, 2, 2, Night);
          im.put(14, y0 + 6, s.eyes), im.put(17, y0 + 6, s.eyes);
          // Teeth by column parity: 14 and 16 are dark gaps, 15 and 17 are Steel.
          for (int x = 14; x <= 17; x += 1) im.put(x, y0 + 8, x % 2 ? Steel : Night);
        } else {
          eyes(y0 + 5);
        }
      }
      break;
    case Head::WizardHat: {
      if (!back) {
        fillRect(im, 11, y0 + 3, 1, 5, s.hair.base), fillRect(im, 20, y0 + 3, 1, 5, s.hair.shadow);
        eyes(y0 + 5);
      } else {
        box(im, 11, y0 + 2, 10, 8, s.hair);
      }
      for (int k = 0; k < 6; ++k) {
        // Integer division makes the cone narrow in uneven steps: half is 4, 4, 3, 2, 2, 1 for k 0
        // to 5, so the rows are 8, 8, 6, 4, 4 and 2 pixels wide. The lowest row is the hat band in
        // the trim colour.
        int half = 4 - k * 4 / 6;
        int y = y0 + 1 - k;
        // The top two rows shift one pixel right, which with the extra pixel below gives the hat a
        // bent tip.
        int cx = 16 + (k >= 4 ? 1 : 0);
        fillRect(im, cx - half, y, 2 * half, 1, k == 0 ? s.trim.base : s.head.base);
        im.put(cx - half, y, s.head.light);
        im.put(cx + half - 1, y, s.head.shadow);
      }
      im.put(18, y0 - 5, s.head.base);
      // The brim is drawn after the face and hair so that it lies across both.
      fillRect(im, 8, y0 + 2, 16, 1, s.head.light);
      fillRect(im, 8, y0 + 3, 16, 1, s.head.shadow);
      break;
    }
    case Head::Helm:
      box(im, 10, y0 - 1, 12, 5, s.head);
      // Two-pixel cheek guards run down both sides; with the nose guard at x 15 and 16 they leave
      // the eye columns 13 and 18 free.
      fillRect(im, 10, y0 + 4, 2, 5, s.head.base);
      fillRect(im, 20, y0 + 4, 2, 5, s.head.shadow);
      if (!back) {
        fillRect(im, 15, y0 + 4, 2, 3, s.head.light);
        eyes(y0 + 5);
      } else {
        fillRect(im, 10, y0 + 4, 12, 6, s.head.base);
      }
      im.put(15, y0 - 2, s.trim.base), im.put(16, y0 - 2, s.trim.base), im.put(16, y0 - 3, s.trim.light);
      break;
    case Head::HornedHelm:
      box(im, 10, y0 - 1, 12, 11, s.head);
      if (!back) {
        fillRect(im, 12, y0 + 4, 8, 2, Night);
        // The eyes glow inside the dark slit. Closed eyes take the slit's own colour and so
        // disappear.
        Pal e = closedEyes ? Night : s.eyes;
        im.put(13, y0 + 4, e), im.put(14, y0 + 4, e), im.put(17, y0 + 4, e), im.put(18, y0 + 4, e);
        fillRect(im, 15, y0 + 6, 2, 3, s.head.shadow);
      }
      for (int m = 0; m < 2; ++m) {
        int sx = m ? 21 : 10, d = m ? 1 : -1;
        // Horns sweep out from the helm's sides and up to a point.
        int pts[][2] = {{0, 3},      {0, 2},      {d, 2},      {d, 1},      {2 * d, 1},  {2 * d, 0},
                        {3 * d, 0},  {3 * d, -1}, {3 * d, -2}, {3 * d, -3}, {2 * d, -4}, {2 * d, -5}};
        // The points are offsets from the helm's edge, with d flipping them for the other side.
        // The whole horn is painted first, then its root is darkened and its tip whitened over it.
        for (auto& p : pts) im.put(sx + p[0], y0 + p[1], Skin);
        im.put(sx + d, y0 + 2, Tan), im.put(sx + 2 * d, y0 + 1, Tan), im.put(sx + 3 * d, y0, Tan);
        im.put(sx + 2 * d, y0 - 5, White);
      }
      break;
  }
  // Beards come after the head itself because they cover the chin and hang down over the chest.
  // That also hides the mouth, so its two pixels are painted again on top.
  if (s.beard && !back) {
    fillRect(im, 12, y0 + 7, 8, 4, s.hair.base);
    fillRect(im, 13, y0 + 11, 6, 2, s.hair.light);
    im.put(15, y0 + 8, s.skin.shadow), im.put(16, y0 + 8, s.skin.shadow);
  }
  if (s.smallHorns) {
    im.put(12, y0 - 1, Ice), im.put(12, y0 - 2, Ice), im.put(11, y0 - 3, Steel);
    im.put(19, y0 - 1, Ice), im.put(19, y0 - 2, Ice), im.put(20, y0 - 3, Steel);
  }
}

// Profile facing left: the face is on the low x side, so there is one eye, and hair or hood bulk
// sits on the right. drawFigure mirrors the result for Right.
void drawHeadSide(Frame& F) {
  const Style& s = F.s;
  Image& im = F.im;
  int y0 = 4 + F.b;
  box(im, 11, y0, 10, 10, s.skin);
  im.put(10, y0 + 6, s.skin.base);  // nose
  switch (s.headKind) {
    case Head::Hair:
    case Head::Crown:
    case Head::Ragged:
      if (s.headKind == Head::Ragged) {
        fillRect(im, 14, y0, 5, 2, s.hair.base);
        fillRect(im, 18, y0 + 2, 2, 3, s.hair.shadow);
      } else {
        box(im, 11, y0, 10, 3, s.hair);
        box(im, 16, y0 + 3, 5, 6, s.hair);
      }
      im.put(13, y0 + 5, s.eyes), im.put(13, y0 + 6, s.eyes);
      if (s.headKind == Head::Crown) {
        fillRect(im, 11, y0 - 1, 10, 2, Yellow);
        for (int x = 12; x <= 20; x += 4) im.put(x, y0 - 2, Yellow), im.put(x, y0 - 3, Ochre);
      }
      break;
    case Head::Hood:
    case Head::SkullHood:
      box(im, 10, y0 - 1, 12, 12, s.head);
      // The opening reaches the hood's left edge instead of being framed on both sides. Masking is
      // tested first, then the skull, then plain skin.
      fillRect(im, 10, y0 + 3, 5, 6, s.maskedFace ? Night : s.headKind == Head::SkullHood ? Ice : s.skin.base);
      if (s.headKind == Head::SkullHood) {
        fillRect(im, 11, y0 + 5, 2, 2, Night);
        fillRect(im, 10, y0 + 8, 4, 1, Steel);
        im.put(11, y0 + 8, Night), im.put(13, y0 + 8, Night);
      }
      im.put(12, y0 + 5, s.eyes);
      // A living eye is two pixels tall; in a skull it stays a single glint inside the socket.
      if (s.headKind != Head::SkullHood) im.put(12, y0 + 6, s.eyes);
      fillRect(im, 21, y0 + 5, 2, 5, s.head.shadow);
      break;
    case Head::WizardHat:
      box(im, 16, y0 + 3, 5, 6, s.hair);
      im.put(13, y0 + 5, s.eyes), im.put(13, y0 + 6, s.eyes);
      for (int k = 0; k < 6; ++k) {
        int half = 4 - k * 4 / 6;
        // The cone leans back as it rises: cx goes 16, 16, 17, 17, 18, 18, and the lone tip pixel
        // lands at x 20.
        int cx = 16 + k / 2;
        fillRect(im, cx - half, y0 + 1 - k, 2 * half, 1, k == 0 ? s.trim.base : s.head.base);
      }
      im.put(20, y0 - 5, s.head.base);
      fillRect(im, 8, y0 + 2, 16, 1, s.head.light);
      fillRect(im, 8, y0 + 3, 16, 1, s.head.shadow);
      break;
    case Head::Helm:
      box(im, 10, y0 - 1, 12, 5, s.head);
      fillRect(im, 16, y0 + 4, 6, 5, s.head.base);
      im.put(13, y0 + 5, s.eyes), im.put(13, y0 + 6, s.eyes);
      break;
    case Head::HornedHelm:
      box(im, 10, y0 - 1, 12, 11, s.head);
      fillRect(im, 10, y0 + 4, 5, 2, Night);
      im.put(11, y0 + 4, s.eyes), im.put(12, y0 + 4, s.eyes);
      for (int k = 0; k < 7; ++k) {
        // The horn is two pixels wide and steps right once every two rows. Separate colour limits
        // for its columns make the lighter tones start lower on the right one.
        im.put(17 + k / 2, y0 - 1 - k, k < 3 ? Tan : Skin);
        im.put(18 + k / 2, y0 - 1 - k, k < 5 ? Skin : White);
      }
      break;
  }
  if (s.beard) fillRect(im, 10, y0 + 7, 6, 5, s.hair.base), fillRect(im, 11, y0 + 11, 4, 2, s.hair.light);
  if (s.smallHorns) im.put(14, y0 - 1, Ice), im.put(14, y0 - 2, Ice), im.put(13, y0 - 3, Steel);
}

// Facing down or up.
void drawFront(Frame& F, bool back, Pose p, int phase, bool closedEyes) {
  const Style& s = F.s;
  Image& im = F.im;
  int b = F.b, w = s.broad;
  // 1 on the first step, -1 on the second, 0 when standing or in any other pose. The arms and the
  // lifted foot both follow it.
  int swing = p == Pose::Walk ? (phase == 0 ? 1 : phase == 2 ? -1 : 0) : 0;
  if (s.wings && !back) drawWings(F, false);
  if (s.bow && !back) drawBowBack(F, Down);
  if (s.cape && !back) {
    fillRect(im, 9 - w, 14 + b, 1, 10, s.capeRamp.shadow);
    fillRect(im, 22 + w, 14 + b, 1, 10, s.capeRamp.shadow);
  }
  int hip = 22 + b;
  // Legs (feet always on row 29, a lifted foot on row 28).
  for (int leg = 0; leg < 2; ++leg) {
    int x = leg ? 17 : 11;
    bool lifted = (leg == 0 && swing > 0) || (leg == 1 && swing < 0);
    int bottom = lifted ? 28 : 29;
    // The height is taken from hip to boot, so the leg stretches as the body rises: on a step the
    // hip is at row 21, giving 7 rows to the standing foot and 6 to the lifted one.
    if (!s.robe) box(im, x, hip, 4, bottom - 1 - hip, s.legs);
    box(im, x, bottom - 1, 4, 2, s.boots);
  }
  // Torso, or a robe down to the feet.
  if (s.robe) {
    // The shoulders follow the bob but the hem is fixed at row 28, so the boots, drawn earlier,
    // still show beneath it.
    std::vector<std::pair<double, double>> robe = {
        {10.0 - w, 14.0 + b}, {22.0 + w, 14.0 + b}, {23.0 + w, 28.0}, {9.0 - w, 28.0}};
    fillPolygon(im, robe, pal(s.body.base));
    for (int y = 15 + b; y < 28; ++y) im.put(int(10 - w + (y - 14 - b) * -1.0 / 14), y, s.body.light);
    for (int y = 20; y < 28; ++y) im.put(22 + w - (y < 24 ? 1 : 0), y, s.body.shadow);
    // Start and height cancel the bob: 15 + b plus 13 - b is 28, so the strip ends at the hem on
    // raised steps too.
    fillRect(im, 15, 15 + b, 2, 13 - b, s.trim.base);
    fillRect(im, 10 - w, 27, 14 + 2 * w, 1, s.body.shadow);
  } else {
    box(im, 10 - w, 14 + b, 12 + 2 * w, 8, s.body);
    if (!back) {
      box(im, 14, 15 + b, 4, 6, s.trim);
    }
    fillRect(im, 10 - w, 20 + b, 12 + 2 * w, 1, s.trim.shadow);
  }
  // From behind the cape covers the torso just drawn. The paired pixels, one row apart and
  // repeated every three rows, suggest folds.
  if (s.cape && back) {
    box(im, 10 - w, 14 + b, 12 + 2 * w, 11, s.capeRamp);
    for (int y = 16 + b; y < 24 + b; y += 3) im.put(15, y, s.capeRamp.shadow), im.put(18, y + 1, s.capeRamp.shadow);
  }
  if (s.bow && back) drawBowBack(F, Up);
  // Arms.
  auto arm = [&](int x, int top, int len) {
    // The sleeve is drawn at full length and the hand then replaces its last two rows.
    box(im, x, top, 3, len, s.body);
    fillRect(im, x, top + len - 2, 3, 2, s.skin.base);
  };
  // Each arm is three pixels wide and touches the torso: with w 0 the torso covers columns 10 to
  // 21 and the arms 7 to 9 and 22 to 24. A broader body pushes both outwards.
  int lx = 7 - w, rx = 22 + w;
  if (p == Pose::Cast) {
    arm(lx + 1, 9 + b, 7);
    arm(rx - 1, 9 + b, 7);
    // arm() puts a hand at the lower end, so raised arms need one painted at the top.
    fillRect(im, lx + 1, 9 + b, 3, 2, s.skin.base);
    fillRect(im, rx - 1, 9 + b, 3, 2, s.skin.base);
  } else if (p == Pose::Attack) {
    if (!back) {
      // Weapon arm thrust out to the side and down.
      thickLine(im, 9 - w, 16 + b, 3 - w, 20 + b, 1.4, pal(s.body.base));
      fillRect(im, 2 - w, 20 + b, 2, 2, s.skin.base);
      arm(rx, 14 + b, 7);
    } else {
      arm(lx, 14 + b, 7);
      // Seen from behind, the right-hand arm is raised, with its hand at the top, while the other
      // hangs down.
      arm(rx, 7 + b, 8);
      fillRect(im, rx, 7 + b, 3, 2, s.skin.base);
    }
  } else if (s.armsForward) {
    // Arms reaching toward or away from the viewer look shorter: five rows instead of seven, one
    // pixel further in, and with no swing.
    arm(lx + 1, 14 + b, 5);
    arm(rx - 1, 14 + b, 5);
  } else {
    // The arms move in opposite directions. On phase 0, b is -1 and swing 1, so the left one
    // starts at row 12 and the right one at row 14.
    arm(lx, 14 + b - swing, 7);
    arm(rx, 14 + b + swing, 7);
  }
  // The head comes after torso and arms so that a hood's skirt or a beard falls over them.
  drawHeadFront(F, back, closedEyes);
  if (s.wings && back) drawWings(F, false);
  if (p == Pose::Cast) {
    // Sparks gather in both raised hands.
    for (int x : {lx + 2, rx}) {
      // lx + 2 and rx are the middle columns of the raised hands, which cast arms hold one pixel
      // further in than hanging ones.
      fillCircle(im, x + 0.5, 7.5 + b, 2.2, s.glow);
      im.put(x, 7 + b, White);
    }
  }
}

// Facing left (right is drawn mirrored).
void drawSide(Frame& F, Pose p, int phase) {
  const Style& s = F.s;
  Image& im = F.im;
  int b = F.b;
  int swing = p == Pose::Walk ? (phase == 0 ? 1 : phase == 2 ? -1 : 0) : 0;
  if (s.wings) drawWings(F, true);
  if (s.bow) drawBowBack(F, Left);
  if (s.cape) box(im, 18, 14 + b, 4, 11, s.capeRamp);
  int hip = 22 + b;
  // The far leg uses the leg ramp moved one tone darker. Changing base and light is enough, since
  // limb() reads no other tones.
  Ramp back = s.legs;
  back.base = s.legs.shadow, back.light = s.legs.base;
  if (!s.robe) {
    // The feet part by three pixels each way. On phase 0 the near boot goes from x 12 to 9 and the
    // far one from 15 to 18; on phase 2 they cross over.
    double spread = swing * 3.0;
    limb(im, 16.5, hip, 16.5 + spread, 27, 1.6, back);
    limb(im, 14.5, hip, 14.5 - spread, 27, 1.6, s.legs);
    box(im, int(std::lround(15 + spread)), 28, 4, 2, s.boots);
    box(im, int(std::lround(12 - spread)), 28, 4, 2, s.boots);
  } else {
    std::vector<std::pair<double, double>> robe = {{12, 14.0 + b}, {20, 14.0 + b}, {21, 28}, {11, 28}};
    fillPolygon(im, robe, pal(s.body.base));
    for (int y = 15 + b; y < 28; ++y) im.put(12 - (y > 21 ? 1 : 0), y, s.body.light);
    fillRect(im, 11, 27, 10, 1, s.body.shadow);
    // A robe hides the legs, so walking shows only as one boot poking a pixel further forward on
    // phase 0.
    box(im, 10 - (swing > 0 ? 1 : 0), 28, 4, 2, s.boots);
  }
  if (!s.robe) {
    box(im, 12, 14 + b, 8, 8, s.body);
    fillRect(im, 12, 15 + b, 2, 6, s.trim.base);
    fillRect(im, 12, 20 + b, 8, 1, s.trim.shadow);
  }
  // The near arm.
  if (p == Pose::Cast) {
    limb(im, 16, 15 + b, 9, 12 + b, 1.4, s.body);
    fillRect(im, 7, 11 + b, 2, 2, s.skin.base);
    // The spark floats just beyond the hand, which covers columns 7 and 8.
    fillCircle(im, 5, 11.5 + b, 2.5, s.glow);
  } else if (p == Pose::Attack) {
    limb(im, 16, 16 + b, 7, 17 + b, 1.4, s.body);
    fillRect(im, 5, 16 + b, 2, 2, s.skin.base);
  } else if (s.armsForward) {
    limb(im, 16, 15 + b, 9, 16 + b, 1.4, s.body);
    fillRect(im, 7, 15 + b, 2, 2, s.skin.base);
  } else {
    // The hand swings to x 13 on phase 0 and x 19 on phase 2, and the two-pixel hand is placed
    // around that end.
    double hx = 16 - swing * 3.0;
    limb(im, 16, 15 + b, hx, 20 + b, 1.4, s.body);
    fillRect(im, int(std::lround(hx)) - 1, 20 + b, 2, 2, s.skin.base);
  }
  drawHeadSide(F);
}

Image drawBladeFrame(const Style& s, Facing f) {
  // The blade alone, as it sweeps through the tile beside the fighter.
  Image im(32, 32);
  Ramp steel{Grey, Steel, Ice, White, Night};
  // Three rings trail the sweep, fading outwards: radii 11 to 12, 13 to 14 and 15 to 16, with
  // alpha 200, 140 and 80.
  for (int k = 0; k < 3; ++k) ring(im, 16, 16, 11.0 + k * 2, 12.0 + k * 2, pal(k ? Ice : White, uint8_t(200 - 60 * k)));
  // Keep only the half toward the facing.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      bool keep = f == Down ? y > 16 : f == Up ? y < 16 : f == Left ? x < 16 : x > 16;
      // This must come before the blade is drawn: the blade starts near the centre and the guard
      // lies on it, so clearing later would cut into them.
      if (!keep) im.put(x, y, Rgba{});
    }
  double dx = f == Left ? -1 : f == Right ? 1 : 0, dy = f == Up ? -1 : f == Down ? 1 : 0;
  thickLine(im, 16 + dx * 2, 16 + dy * 2, 16 + dx * 13, 16 + dy * 13, 1.3, pal(steel.base));
  thickLine(im, 16 + dx * 3, 16 + dy * 3, 16 + dx * 12, 16 + dy * 12, 0.5, pal(steel.high));
  // Swapping dx and dy turns the guard across the blade: facing Left it runs from (16, 19) to (16,
  // 13).
  thickLine(im, 16 - dy * 3, 16 - dx * 3, 16 + dy * 3, 16 + dx * 3, 1.0, pal(s.trim.base));
  outline(im, s.outline);
  return im;
}

}  // namespace

// The blade has a frame of its own and ignores phase. Other poses are painted, mirrored if needed,
// then outlined, so the outline follows the finished shape.
Image drawFigure(const Style& s, Facing f, Pose p, int phase) {
  if (p == Pose::Blade) return drawBladeFrame(s, f);
  Frame F{s};
  if (p == Pose::Dead) {
    // A fallen figure is the standing front view with closed eyes, turned on its side, so facing
    // and phase make no difference. The outline waits until it is in its final place.
    drawFront(F, false, Pose::Walk, 1, true);
    Image lying = rotate90cw(F.im);
    Image out(32, 32);
    blit(out, lying, 0, 4);
    outline(out, s.outline);
    return out;
  }
  // Only the two step frames rise; casting and striking keep the body at its standing height.
  F.b = (p == Pose::Walk && phase != 1) ? -1 : 0;
  if (f == Down || f == Up) {
    drawFront(F, f == Up, p, phase, false);
  } else {
    drawSide(F, p, phase);
    if (f == Right) F.im = flipX(F.im);
  }
  outline(F.im, s.outline);
  return F.im;
}

// Fills the left six columns of eight rows and leaves the rest of the sheet alone. The row number
// is cast straight to Facing, so it depends on the order of that enum.
void heroSheet(Image& sheet, const Style& s) {
  for (int row = 0; row < 8; ++row) {
    Facing f = Facing(row % 4);
    for (int col = 0; col < 6; ++col) {
      Image fr = col < 3   ? drawFigure(s, f, Pose::Walk, col)
                 : col == 3 ? drawFigure(s, f, Pose::Dead, 1)
                 : col == 4 ? drawFigure(s, f, Pose::Cast, 1)
                            : drawFigure(s, f, Pose::Attack, 1);
      blit(sheet, fr, col * 32, row * 32);
    }
  }
}

// These cells all lie in columns 10 to 12, clear of what heroSheet writes, so the two can run in
// either order.
void addBossFrames(Image& sheet, const Style& s) {
  struct Extra {
    int frame;
    Facing f;
    Pose p;
  };
  static const Extra extras[] = {{10, Down, Pose::Attack}, {24, Left, Pose::Attack}, {34, Right, Pose::Attack},
                                 {48, Up, Pose::Attack},   {22, Down, Pose::Blade},  {23, Left, Pose::Blade},
                                 {35, Right, Pose::Blade}, {36, Up, Pose::Blade}};
  for (auto& e : extras) {
    // Frames count from 1, twelve to a row: frame 34 gives i 33, which is column 9, row 2, or
    // pixel (288, 64).
    int i = e.frame - 1;
    blit(sheet, drawFigure(s, e.f, e.p, 1), (i % 12) * 32, (i / 12) * 32);
  }
}

void blockSheet(Image& sheet, const Style* looks, int count) {
  // Looks beyond the eighth are ignored and a smaller count leaves blocks untouched. Block 5
  // starts at column 3, row 4, which is pixel (96, 128).
  for (int blk = 0; blk < count && blk < 8; ++blk) {
    int bx = (blk % 4) * 3, by = (blk / 4) * 4;
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 3; ++col)
        blit(sheet, drawFigure(looks[blk], Facing(row), Pose::Walk, col), (bx + col) * 32, (by + row) * 32);
  }
}

namespace {
const Ramp kSkin{Tan, Skin, Skin, White, Night};
const Ramp kSteel{DimGrey, Steel, Ice, White, Night};
const Ramp kRed{Plum, Red, Rose, Pink, Night};
const Ramp kBrownHair{Umber, Brown, Tan, Skin, Night};
const Ramp kLeather{Umber, Brown, Tan, Skin, Night};
const Ramp kDarkBoots{Night, Umber, Brown, Tan, Night};

// Each style starts from the defaults in Style, so an entry sets only what differs. A flag that
// has a ramp of its own, cape or wings, needs that ramp set as well, because the painters take
// their colours from nowhere else.
std::map<std::string, Style> makeStyles() {
  std::map<std::string, Style> m;
  Style cron;
  cron.skin = kSkin, cron.hair = kBrownHair, cron.body = kSteel, cron.trim = kRed;
  cron.legs = Ramp{DimGrey, Grey, Steel, Ice, Night}, cron.boots = kDarkBoots, cron.head = kSteel;
  cron.cape = true, cron.capeRamp = kRed, cron.glow = Orange;
  m["Cron"] = cron;

  Style sol;
  sol.skin = kSkin, sol.hair = Ramp{Steel, Ice, White, White, Night};
  sol.body = Ramp{Indigo, Blue, Sky, Cyan, Night}, sol.trim = Ramp{Ochre, Yellow, Yellow, White, Night};
  sol.legs = sol.body, sol.boots = kDarkBoots, sol.head = Ramp{Indigo, Blue, Sky, Cyan, Night};
  sol.headKind = Head::WizardHat, sol.robe = true, sol.beard = true, sol.glow = Cyan;
  m["Sol"] = sol;

  Style shadow;
  shadow.skin = kSkin, shadow.hair = Ramp{Night, Night, Indigo, Indigo, Black};
  shadow.body = Ramp{Black, Night, Indigo, Purple, Black}, shadow.trim = Ramp{Plum, Purple, Pink, Pink, Black};
  shadow.legs = Ramp{Black, Night, Indigo, Purple, Black}, shadow.boots = Ramp{Black, Night, Plum, Purple, Black};
  // With maskedFace the skin colour never reaches the hood's opening; it shows on the hands alone.
  shadow.head = Ramp{Plum, Purple, Pink, Pink, Black}, shadow.headKind = Head::Hood, shadow.maskedFace = true;
  shadow.eyes = Pink, shadow.outline = Black, shadow.glow = Purple;
  m["ShadowMan"] = shadow;

  Style gren;
  gren.skin = kSkin, gren.hair = Ramp{Umber, Ochre, Tan, Skin, Night};
  gren.body = Ramp{Olive, Green, Lime, Lime, Night}, gren.trim = kLeather;
  gren.legs = kLeather, gren.boots = kDarkBoots, gren.head = Ramp{Olive, Green, Lime, Lime, Night};
  gren.headKind = Head::Hood, gren.bow = true, gren.glow = Lime;
  m["Gren"] = gren;

  Style knight;
  knight.skin = Ramp{Slate, Ash, DimGrey, Grey, Black}, knight.hair = knight.skin;
  knight.body = Ramp{Slate, Ash, Grey, Steel, Black}, knight.trim = Ramp{Night, Plum, Red, Rose, Black};
  knight.legs = Ramp{Black, Slate, Ash, DimGrey, Black}, knight.boots = Ramp{Black, Night, Slate, Ash, Black};
  knight.head = Ramp{Slate, Ash, Grey, Steel, Black}, knight.headKind = Head::HornedHelm;
  knight.eyes = Red, knight.outline = Black, knight.broad = 1, knight.cape = true;
  knight.capeRamp = Ramp{Black, Night, Plum, Purple, Black}, knight.glow = Red;
  m["ForgottenKnight"] = knight;

  Style vira;
  vira.skin = Ramp{Umber, Red, Rose, Pink, Night}, vira.hair = Ramp{Black, Night, Indigo, Indigo, Black};
  vira.body = Ramp{Black, Night, Plum, Purple, Black}, vira.trim = Ramp{Umber, Red, Rose, Pink, Night};
  vira.legs = Ramp{Umber, Red, Rose, Pink, Night}, vira.boots = Ramp{Black, Night, Plum, Purple, Black};
  vira.head = vira.hair, vira.wings = true, vira.wingRamp = Ramp{Black, Night, Indigo, Purple, Black};
  vira.smallHorns = true, vira.eyes = Yellow, vira.outline = Black, vira.glow = Orange;
  m["Vira"] = vira;

  Style daz;
  daz.skin = kSkin, daz.hair = Ramp{Black, Night, Plum, Plum, Black};
  daz.body = Ramp{Plum, Purple, Pink, Pink, Night}, daz.trim = Ramp{Ochre, Yellow, Yellow, White, Night};
  daz.legs = Ramp{Night, Plum, Purple, Pink, Black}, daz.boots = kDarkBoots, daz.head = daz.hair;
  daz.headKind = Head::Crown, daz.beard = true, daz.robe = true, daz.cape = true;
  daz.capeRamp = Ramp{Umber, Red, Rose, Pink, Night}, daz.eyes = Red, daz.glow = Purple, daz.broad = 1;
  m["Daz"] = daz;

  m["Soldado1"] = soldierStyle(0);
  return m;
}
}  // namespace

const Style* heroStyle(const std::string& name) {
  // Built on the first call and never changed afterwards, so returned pointers stay valid until
  // the program ends. An unknown name gives nullptr, which callers must check.
  static const std::map<std::string, Style> styles = makeStyles();
  auto it = styles.find(name);
  return it == styles.end() ? nullptr : &it->second;
}

Style soldierStyle(int v) {
  // Daz's army: iron caps and warm tabards, one colour per company.
  static const Ramp tabards[8] = {
      {Plum, Red, Rose, Pink, Night},      {Umber, Orange, Tan, Skin, Night},   {Umber, Ochre, Yellow, White, Night},
      {Plum, Purple, Pink, Pink, Night},   {OliveDark, Moss, Tan, Skin, Night}, {Umber, Brown, Tan, Skin, Night},
      {Night, Plum, Red, Rose, Night},     {Indigo, Purple, Rose, Pink, Night}};
  Style s;
  s.skin = kSkin, s.hair = kBrownHair;
  // Variants repeat after eight. v must not be negative, or the remainder would index before the
  // table.
  s.body = tabards[v % 8];
  s.trim = Ramp{Umber, Brown, Tan, Skin, Night};
  s.legs = Ramp{Umber, Brown, Ochre, Tan, Night}, s.boots = kDarkBoots;
  s.head = Ramp{DimGrey, Grey, Steel, Ice, Night}, s.headKind = Head::Helm;
  s.eyes = Red, s.glow = Orange;
  return s;
}

Style zombieStyle(int v) {
  // Sick skins and torn clothes; eyes red or yellow.
  static const Ramp skins[4] = {{OliveDark, Moss, Lime, Lime, Night},
                                {Olive, Green, Lime, Lime, Night},
                                {Slate, DimGrey, Steel, Ice, Night},
                                {OliveDark, Ochre, Moss, Tan, Night}};
  static const Ramp cloth[8] = {{Umber, Brown, Tan, Skin, Night},    {Indigo, Navy, Blue, Sky, Night},
                                {Plum, Red, Rose, Pink, Night},      {Slate, Ash, Grey, Steel, Night},
                                {Plum, Purple, Pink, Pink, Night},   {OliveDark, Olive, Moss, Tan, Night},
                                {Umber, Ochre, Tan, Skin, Night},    {Night, Indigo, Purple, Pink, Night}};
  Style s;
  s.skin = skins[v % 4], s.hair = Ramp{Night, Umber, Brown, Tan, Night};
  // Offsets 0, 3 and 5 within a table of eight keep shirt, trim and legs on three different
  // entries: v 6 takes 6, 1 and 3. Skin repeats every four and eyes every two, so the whole look
  // repeats after eight. v must not be negative here either.
  s.body = cloth[v % 8], s.trim = cloth[(v + 3) % 8];
  s.legs = cloth[(v + 5) % 8], s.boots = Ramp{Night, Umber, Brown, Tan, Night};
  s.head = s.hair, s.headKind = Head::Ragged, s.armsForward = true;
  s.eyes = v % 2 ? Yellow : Red;
  return s;
}

Style deathStyle() {
  Style s;
  s.skin = Ramp{Steel, Ice, White, White, Black};
  s.hair = Ramp{Black, Night, Indigo, Indigo, Black};
  s.body = Ramp{Black, Night, Indigo, Purple, Black}, s.trim = Ramp{Black, Night, Indigo, Indigo, Black};
  s.legs = s.body, s.boots = s.body, s.head = Ramp{Black, Night, Indigo, Purple, Black};
  // SkullHood brings its own bone colours for the front face, so skin here colours the hands.
  // maskedFace must stay false, or the skull would be filled with Night.
  s.headKind = Head::SkullHood, s.robe = true, s.eyes = Red, s.outline = Black, s.scythe = true;
  return s;
}

}  // namespace art
