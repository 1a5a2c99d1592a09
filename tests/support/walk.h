// Walking in the rooms that show no attack button to creep with (stage
// two's puzzle rooms, level24): one finger on the arrow pad along straight
// legs, x first and then y, that ends as soon as the room is over (a crystal
// taken, a death), so that nothing of the next room is ever touched.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/stage3_routes.h"

namespace ostrevia::testing {

// Walks the hero to p in map pixels (within 2.5 px); true once there or
// once the room is over (the route's room, or else the one running at the
// call), false when held up on the way.
inline bool andarA(Stage3Fixture& f, Point p, int maxFrames = 900) {
  LevelScene* r = f.room_ ? f.room_ : f.room();
  auto over = [&] { return !r || f.room() != r || r->finNivel(); };
  if (over()) return true;
  auto h = f.heroe();
  auto there = [&] { return std::fabs(p.x - h->x) <= 2.5f && std::fabs(p.y - h->y) <= 2.5f; };
  int still = 0;
  for (int i = 0; i < maxFrames && !over() && !there() && still <= 15; ++i) {
    const float x0 = h->x, y0 = h->y;
    f.stepOn(LevelFixture::arrowToward(p.x - h->x, p.y - h->y, 2.5f).c_str());
    still = std::fabs(h->x - x0) + std::fabs(h->y - y0) < 0.5f ? still + 1 : 0;
  }
  f.lift();
  if (over()) return true;
  f.step();
  if (there()) return true;
  ADD_FAILURE() << r->config().nombreNivel << ": held up at (" << h->x << ", " << h->y << ") on the way to (" << p.x
                << ", " << p.y << ")";
  return false;
}

inline bool andarPor(Stage3Fixture& f, const std::vector<Point>& legs) {
  for (const Point& p : legs)
    if (!andarA(f, p)) return false;
  return true;
}

}  // namespace ostrevia::testing
