// level14 as a player plays it: the crosses all look alike, so he walks the
// open lane round the ring and walks into each cross from outside in turn,
// watching whether it gives way; the one that moves he shoves into the ring
// and follows it in to the crystal.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/walk.h"

namespace ostrevia::testing {

// A cross and the arrow that walks into it from the lane outside.
struct CaraCruz {
  int cruz;
  const char* flecha;   // the arrow that walks into it from the lane
};
// The middle lines of the lane round the ring (map pixels).
inline constexpr float kL14LaneTop = 96, kL14LaneBottom = 384, kL14LaneLeft = 128, kL14LaneRight = 480;
// Round the ring from the start in the south-west: the bottom row, the
// east side, the top row, the west side.
inline const std::vector<CaraCruz> kLevel14Orden = {
    {9, "flechaArriba"},      {10, "flechaArriba"},     {11, "flechaArriba"}, {12, "flechaArriba"},
    {8, "flechaIzquierda"},   {6, "flechaIzquierda"},   {4, "flechaAbajo"},   {3, "flechaAbajo"},
    {2, "flechaAbajo"},       {1, "flechaAbajo"},       {5, "flechaDerecha"}, {7, "flechaDerecha"}};

inline bool enLaneHorizontal(Point p) { return p.y == kL14LaneTop || p.y == kL14LaneBottom; }

// Where on the lane the hero stands to walk straight into the cross.
inline Point frenteA(const pf::SpritePtr& cruz, const char* flecha) {
  const std::string f = flecha;
  if (f == "flechaArriba") return {cruz->x, kL14LaneBottom};
  if (f == "flechaAbajo") return {cruz->x, kL14LaneTop};
  if (f == "flechaIzquierda") return {kL14LaneRight, cruz->y};
  return {kL14LaneLeft, cruz->y};
}

// Along the lane from where the hero stands to p, on the same side of the
// ring or the next one round, turning at the corner between them.
inline bool porElLane(Stage3Fixture& f, Point p) {
  auto h = f.heroe();
  const bool sameSide =
      enLaneHorizontal(p) ? std::fabs(h->y - p.y) < 3 : std::fabs(h->x - p.x) < 3;
  if (!sameSide && !andarA(f, {enLaneHorizontal(p) ? h->x : p.x, enLaneHorizontal(p) ? p.y : h->y})) return false;
  return andarA(f, p);
}

inline bool jugarLevel14(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  auto h = f.heroe();
  // Onto the lane at its south-west corner.
  if (!andarPor(f, {{kL14LaneLeft, h->y}, {kL14LaneLeft, kL14LaneBottom}})) return false;
  for (const CaraCruz& c : kLevel14Orden) {
    if (f.over()) break;
    auto cruz = f.shownSprite("Cruz" + std::to_string(c.cruz));
    if (!cruz) {
      ADD_FAILURE() << "level14: Cruz" << c.cruz << " does not show";
      return false;
    }
    const Point frente = frenteA(cruz, c.flecha);
    if (!porElLane(f, frente)) return false;
    // Into it, watching whether it gives way.
    const float x0 = cruz->x, y0 = cruz->y;
    for (int i = 0; i < 12; ++i) f.stepOn(c.flecha);
    const bool cede = std::fabs(cruz->x - x0) + std::fabs(cruz->y - y0) > 3;
    if (!cede) {
      f.lift();
      f.step();
      if (!andarA(f, frente)) return false;
      continue;
    }
    // It moves: on into the ring behind it, until he stands inside, then
    // across to the crystal.
    const std::string flecha = c.flecha;
    auto dentro = [&] {
      if (flecha == "flechaAbajo") return h->y >= 192;
      if (flecha == "flechaArriba") return h->y <= 288;
      if (flecha == "flechaDerecha") return h->x >= 224;
      return h->x <= 384;
    };
    for (int i = 0; i < 90 && !dentro() && !f.over(); ++i) f.stepOn(c.flecha);
    f.lift();
    f.step();
    if (!dentro()) {
      ADD_FAILURE() << "level14: the hero did not get into the ring behind Cruz" << c.cruz << "; he stands at ("
                    << h->x << ", " << h->y << ")";
      return false;
    }
    std::printf("  level14: Cruz%d gives way\n", c.cruz);
    auto crystal = f.room()->crystal();
    andarA(f, {crystal->x, crystal->y});
    for (int i = 0; i < 10 && !f.over(); ++i) f.step();
    break;
  }
  return f.over() && f.terminada() && f.game().HP > 0;
}

}  // namespace ostrevia::testing
