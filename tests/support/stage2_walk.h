// Walking in the puzzle rooms of stage two, which show no attack button to
// creep with: one finger on the arrow pad along straight legs, x first and
// then y, that ends as soon as the room is over (a crystal taken, a death),
// so that nothing of the next room is ever touched.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/stage3_routes.h"

namespace ostrevia::testing {

// Walks the hero to p in map pixels (within 2.5 px); true once there or
// once the room is over, false when held up on the way.
inline bool andarA(Stage3Fixture& f, Point p, int maxFrames = 900) {
  LevelScene* r = f.room();
  auto h = f.heroe();
  int still = 0;
  for (int i = 0; i < maxFrames; ++i) {
    if (!r || f.room() != r || r->finNivel()) break;
    const std::string arrow = LevelFixture::arrowToward(p.x - h->x, p.y - h->y, 2.5f);
    if (arrow.empty()) break;
    const float x0 = h->x, y0 = h->y;
    f.stepOn(arrow.c_str());
    still = std::fabs(h->x - x0) + std::fabs(h->y - y0) < 0.5f ? still + 1 : 0;
    if (still > 15) {
      ADD_FAILURE() << r->config().nombreNivel << ": held up at (" << h->x << ", " << h->y << ") on the way to ("
                    << p.x << ", " << p.y << ")";
      f.lift();
      f.step();
      return false;
    }
  }
  f.lift();
  f.step();
  return true;
}

inline bool andarPor(Stage3Fixture& f, const std::vector<Point>& legs) {
  for (const Point& p : legs)
    if (!andarA(f, p)) return false;
  return true;
}

}  // namespace ostrevia::testing
