// 2D affine transforms: [a c tx; b d ty].
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace pf::detail {

struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotateDeg(float deg) {
    if (deg == 0) return {};
    float r = deg * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};   // y down: positive turns clockwise on screen
  }
  Affine operator*(const Affine& o) const {   // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  void apply(float x, float y, float& ox, float& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }
  bool invert(Affine& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float id = 1.0f / det;
    out.a = d * id;
    out.b = -b * id;
    out.c = -c * id;
    out.d = a * id;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
  }
  bool axisAligned() const { return b == 0 && c == 0; }
  // The axis-aligned box around the four mapped corners of (x0, y0)-(x1, y1),
  // written back into the same four values.
  void applyBox(float& x0, float& y0, float& x1, float& y1) const {
    const float xs[2] = {x0, x1}, ys[2] = {y0, y1};
    x0 = y0 = std::numeric_limits<float>::max();
    x1 = y1 = std::numeric_limits<float>::lowest();
    for (float px : xs)
      for (float py : ys) {
        float ox, oy;
        apply(px, py, ox, oy);
        x0 = std::min(x0, ox);
        y0 = std::min(y0, oy);
        x1 = std::max(x1, ox);
        y1 = std::max(y1, oy);
      }
  }
};

}  // namespace pf::detail
