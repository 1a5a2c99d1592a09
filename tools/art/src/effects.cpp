// Effect sheets (192x192 frames): each grows from a bright core and fades out
// over its last frames; the frame the game rests on between uses is empty.
#include <cmath>
#include <map>

#include "painters.h"

namespace art {

namespace {

enum class Kind { Slash, Claw, Burst, Rune, Impact, Explosion, Vortex, Storm };

struct EffectLook {
  Kind kind;
  Ramp ramp;
  int visible;  // frames drawn; the rest of the sheet stays empty
};

const Ramp kFire{Red, Orange, Yellow, White, Plum};
const Ramp kIce{Navy, Sky, Cyan, White, Indigo};
const Ramp kShadow{Night, Purple, Pink, White, Black};
const Ramp kLeaf{Olive, Green, Lime, White, OliveDark};
const Ramp kDark{Black, Plum, Red, Rose, Black};
const Ramp kSteelLight{Grey, Steel, Ice, White, Night};
const Ramp kBlood{Plum, Red, Rose, Pink, Night};

// Looks up an effect by file name without folder or extension. On a miss it returns false and
// leaves out as it was, so the result must be tested before out is used.
bool lookFor(const std::string& name, EffectLook& out) {
  static const std::map<std::string, EffectLook> table = {
      {"Cron_Sword", {Kind::Slash, {Plum, Red, Ice, White, Night}, 14}},
      {"Sol_Sword", {Kind::Slash, kIce, 14}},
      {"ShadowMan_Sword", {Kind::Slash, kShadow, 14}},
      {"Gren_Sword", {Kind::Slash, kLeaf, 14}},
      {"ForgottenKnight_Sword", {Kind::Slash, kDark, 14}},
      {"Vira_Sword", {Kind::Slash, kFire, 14}},
      {"Daz_Sword", {Kind::Slash, {Plum, Purple, Pink, White, Night}, 10}},
      {"Soldado1_Sword", {Kind::Slash, kSteelLight, 13}},
      {"Zombie_Sword", {Kind::Claw, kBlood, 13}},
      {"Cron_Skill1", {Kind::Burst, kFire, 19}},
      {"Sol_Skill1", {Kind::Burst, kIce, 19}},
      {"ShadowMan_Skill1", {Kind::Vortex, kShadow, 19}},
      {"Gren_Skill1", {Kind::Burst, kLeaf, 19}},
      {"ForgottenKnight_Skill1", {Kind::Burst, kDark, 19}},
      {"ForgottenKnight_SkillX", {Kind::Rune, kDark, 19}},
      {"Vira_Skill1", {Kind::Explosion, kFire, 19}},
      {"Daz_Skill1", {Kind::Storm, {Indigo, Purple, Pink, White, Night}, 30}},
      {"Attack1", {Kind::Impact, {Orange, Yellow, Yellow, White, Umber}, 3}},
      {"Bomba", {Kind::Explosion, kFire, 15}},
      {"Death1", {Kind::Vortex, {Black, Night, Purple, Pink, Black}, 24}},
  };
  auto it = table.find(name);
  if (it == table.end()) return false;
  out = it->second;
  return true;
}

// Draws one frame at half size (96x96); it is doubled afterwards so that its
// pixels match the sprites'.
Image effectFrame(const EffectLook& L, int i, uint64_t seed) {
  Image im(96, 96);
  const Ramp& r = L.ramp;
  // t runs from 0 on the first visible frame to 1 on the last. An effect with a single frame stays
  // at 0, which avoids dividing by zero.
  double t = L.visible > 1 ? double(i) / (L.visible - 1) : 0;
  double grow = std::min(1.0, t / 0.6);
  // Full strength until t is 0.6, then a straight fall. With 19 visible frames, frame 9 has t 0.5
  // and is still at 1, frame 15 is down to about 0.42, and frame 18 is held at 0.15 so that it
  // does not vanish while it still counts as visible.
  double alpha = t < 0.6 ? 1.0 : std::max(0.15, 1.0 - (t - 0.6) / 0.4);
  auto A = [&](double a) { return uint8_t(std::clamp(a * alpha, 0.0, 1.0) * 255); };
  // Each frame starts from its own seed, so sparks are scattered afresh and do not follow a path
  // from frame to frame.
  Rng rng(seed);
  const double c = 48;
  switch (L.kind) {
    case Kind::Slash: {
      double a0 = -2.4, sweep = 3.2 * std::min(1.0, t / 0.5);
      // The arc opens from -2.4 radians and is complete, at 3.2 radians, when t reaches 0.5. At a
      // radius of 38 a step of 0.02 moves less than a pixel, so the edge has no holes.
      for (double a = a0; a <= a0 + sweep; a += 0.02) {
        // Measured against the full arc and not the part drawn so far, so a given point keeps its
        // thickness while the blade sweeps on: 1 at the ends, 7 in the middle.
        double k = (a - a0) / 3.2;
        double rad = 34 + 4 * std::sin(k * 3.14159);
        double thick = 1 + 6 * std::sin(k * 3.14159);
        thickLine(im, c + rad * std::cos(a), c + rad * std::sin(a), c + (rad - thick) * std::cos(a),
                  c + (rad - thick) * std::sin(a), 1.0, pal(r.light, A(0.9)));
        im.blend(int(c + (rad - 1) * std::cos(a)), int(c + (rad - 1) * std::sin(a)), pal(r.high, A(1)));
        if (thick > 3)
          im.blend(int(c + (rad - thick) * std::cos(a)), int(c + (rad - thick) * std::sin(a)), pal(r.base, A(1)));
      }
      if (t < 0.5) fillCircle(im, c, c, 6 * (1 - t), r.high);
      for (int s = 0; s < 8; ++s) {
        double a = a0 + sweep * rng.unit(), d = 30 + 14 * grow * rng.unit();
        fillEllipse(im, c + d * std::cos(a), c + d * std::sin(a), 1.2, 1.2, pal(s % 2 ? r.base : r.high, A(1)));
      }
      break;
    }
    case Kind::Claw:
      for (int k = 0; k < 3; ++k) {
        // Three parallel strokes, 9 pixels apart, run down and to the right and reach their length
        // of 36 at t 0.45.
        double off = (k - 1) * 9, len = 36 * std::min(1.0, t / 0.45);
        thickLine(im, c - 18 + off, c - 18 - off * 0.2, c - 18 + off + len, c - 18 - off * 0.2 + len, 2.2,
                  pal(r.base, A(1)));
        thickLine(im, c - 18 + off, c - 18 - off * 0.2, c - 18 + off + len * 0.8, c - 18 - off * 0.2 + len * 0.8, 0.8,
                  pal(r.high, A(1)));
      }
      for (int s = 0; s < 6; ++s)
        fillCircle(im, c - 10 + rng.range(0, 30) * grow, c - 10 + rng.range(0, 30) * grow, 1.5, r.shadow);
      fade(im, alpha);
      break;
    case Kind::Burst:
    case Kind::Explosion: {
      double rad = 6 + 34 * grow;
      // The smoke comes before the fireball so that the fire hides its inner part and just the rim
      // of puffs shows.
      if (L.kind == Kind::Explosion && t > 0.45)
        for (int s = 0; s < 10; ++s) {
          double a = rng.unit() * 6.283, d = rad * (0.5 + 0.6 * rng.unit());
          fillCircle(im, c + d * std::cos(a), c + d * std::sin(a), 5 + 6 * t, s % 2 ? Grey : DimGrey);
        }
      fillCircle(im, c, c, rad, r.shadow);
      fillCircle(im, c, c, rad * 0.8, r.base);
      fillCircle(im, c - rad * 0.1, c - rad * 0.1, rad * 0.55, r.light);
      // The white core shrinks as the ball grows, but not below a radius of 2, so the last frames
      // still have a centre.
      fillCircle(im, c - rad * 0.15, c - rad * 0.15, std::max(2.0, rad * 0.3 * (1 - t)), r.high);
      ring(im, c, c, rad + 4 * grow, rad + 6 * grow, pal(r.light));
      // Sparks thrown outward, further each frame.
      for (int s = 0; s < 14; ++s) {
        double a = rng.unit() * 6.283, d = rad + 4 + (10 + 16 * rng.unit()) * t;
        fillCircle(im, c + d * std::cos(a), c + d * std::sin(a), 1.3, s % 3 ? r.light : r.high);
      }
      for (int s = 0; s < 12; ++s) {
        // Twelve rays stand 30 degrees apart, and the small random turn keeps them from looking
        // like a wheel.
        double a = s * 0.5236 + rng.unit() * 0.3, d0 = rad + 2, d1 = rad + 4 + 10 * grow * rng.unit();
        thickLine(im, c + d0 * std::cos(a), c + d0 * std::sin(a), c + d1 * std::cos(a), c + d1 * std::sin(a), 1.0,
                  pal(r.high));
      }
      // Fading once, after everything is drawn, dims overlapping shapes together.
      fade(im, alpha);
      break;
    }
    case Kind::Rune: {
      double rad = 10 + 30 * grow, spin = t * 1.5;
      fillCircle(im, c, c, rad, r.shadow);
      // This must come before the rings and lines: it thins the disc alone and leaves the drawing
      // on top at full strength. Vortex and Storm do the same with their discs.
      fade(im, 0.5);
      ring(im, c, c, rad - 2, rad, pal(r.light));
      ring(im, c, c, rad * 0.7 - 1, rad * 0.7, pal(r.base));
      for (int tri = 0; tri < 2; ++tri)
        for (int k = 0; k < 3; ++k) {
          // Two triangles half a turn apart make a six-pointed star. The small marks below use
          // -spin and turn the other way.
          double a = spin + tri * 3.14159 + k * 2.0944, b = a + 2.0944;
          line(im, int(c + rad * 0.95 * std::cos(a)), int(c + rad * 0.95 * std::sin(a)),
               int(c + rad * 0.95 * std::cos(b)), int(c + rad * 0.95 * std::sin(b)), pal(r.light));
        }
      for (int k = 0; k < 12; ++k) {
        double a = -spin + k * 0.5236;
        fillRect(im, int(c + rad * 0.85 * std::cos(a)), int(c + rad * 0.85 * std::sin(a)), 2, 2, r.high);
      }
      fade(im, alpha);
      break;
    }
    case Kind::Impact: {
      double rad = 10 + 26 * grow;
      for (int k = 0; k < 8; ++k) {
        double a = k * 0.785 + 0.2, rr = k % 2 ? rad * 0.6 : rad;
        fillPolygon(im, {{c + rr * std::cos(a), c + rr * std::sin(a)}, {c + 6 * std::cos(a + 0.6), c + 6 * std::sin(a + 0.6)},
                         {c + 6 * std::cos(a - 0.6), c + 6 * std::sin(a - 0.6)}},
                    pal(r.base));
      }
      fillCircle(im, c, c, 7, r.high);
      fade(im, alpha);
      break;
    }
    case Kind::Vortex: {
      double rad = 8 + 34 * grow, spin = t * 6;
      fillCircle(im, c, c, rad * 0.9, r.shadow);
      fade(im, 0.6);
      for (int arm = 0; arm < 4; ++arm)
        for (double k = 0; k < 1; k += 0.01) {
          // Each arm winds 4 radians on its way from the centre to the rim, with dots growing from
          // 1 to about 3.5 and the outer part lighter.
          double a = spin + arm * 1.5708 + k * 4, d = rad * k;
          fillCircle(im, c + d * std::cos(a), c + d * std::sin(a), 1 + 2.5 * k, k > 0.6 ? r.light : r.base);
        }
      fillCircle(im, c, c, 4, r.high);
      fade(im, alpha);
      break;
    }
    case Kind::Storm: {
      double rad = 10 + 36 * grow;
      fillCircle(im, c, c, rad, r.shadow);
      fade(im, 0.45);
      for (int b = 0; b < 5; ++b) {
        double a = rng.unit() * 6.283, x = c, y = c;
        for (int s = 0; s < 6; ++s) {
          // Each bolt keeps one direction for six steps of a sixth of the radius. The shake of up
          // to 4 pixels makes it jagged, yet it still ends near the rim.
          double nx = x + (rad / 6) * std::cos(a) + rng.range(-4, 4), ny = y + (rad / 6) * std::sin(a) + rng.range(-4, 4);
          thickLine(im, x, y, nx, ny, 1.2, pal(r.light));
          line(im, int(x), int(y), int(nx), int(ny), pal(r.high));
          x = nx, y = ny;
        }
      }
      // 1.2 rather than 1 keeps the radius above zero when t is 1.
      fillCircle(im, c, c, 6 * (1.2 - t), r.high);
      fade(im, alpha);
      break;
    }
  }
  return im;
}

}  // namespace

void paintEffect(Image& im, const ImageEntry& e, const std::string& name) {
  EffectLook L;
  // An unknown name or an entry without a frame width leaves the image as it was.
  if (!lookFor(name, L) || !e.frameW) return;
  Rng seeds = Rng::fromName(name);
  int cols = e.columns();
  // The shorter of the two counts decides, so a look may ask for more frames than the sheet has.
  for (int i = 0; i < e.frames && i < L.visible; ++i) {
    // Seeds are drawn in frame order from a generator set up by name. Skipping a frame or taking
    // an extra seed would change the look of the frames after it.
    Image half = effectFrame(L, i, seeds.next());
    // For a 192x192 frame this is an exact doubling of the 96x96 drawing; other sizes would
    // stretch it to fit.
    Image full = scaleNearest(half, e.frameW, e.frameH);
    blit(im, full, (i % cols) * e.frameW, (i / cols) * e.frameH);
  }
}

}  // namespace art
