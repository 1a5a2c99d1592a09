// level15 as a player plays it: up the path past the copse to the time
// crystal, over the ford and east along the north meadow to the cliff's gap,
// down through it and east along the south fields' path to the lane that
// climbs into the crystals' hollow; from its mouth he looks for the exit
// crystal as the view opens up the hollow: at the lower spot, seen from the
// mouth, or else further up at the upper one.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "support/walk.h"

namespace ostrevia::testing {

// From the start to the time crystal, then on to the hollow's mouth (map
// pixels, straight legs).
inline const std::vector<Point> kL15AlTiempo = {{192, 656}, {192, 208}, {208, 208}};
inline const std::vector<Point> kL15ALaBoca = {{208, 256}, {768, 256}, {768, 432}, {1152, 432}, {1152, 368}};
// Where he stands to see the whole hollow, below the upper spot.
inline constexpr Point kL15Arriba{1152, 240};

// Whether the exit crystal shows within the screen now, looking a moment
// while the view eases after the hero.
inline bool crystalALaVista(Stage3Fixture& f, int frames = 20) {
  for (int i = 0; i <= frames; ++i) {
    auto c = f.shownSprite("Crystal");
    if (c && c->isVisible) {
      auto [x, y] = c->parentToContent(c->x, c->y);
      if (x >= 0 && x <= 560 && y >= 0 && y <= 420) return true;
    }
    if (i < frames) f.step();
  }
  return false;
}

inline bool jugarLevel15(Stage3Fixture& f) {
  if (!f.beginRoute() || !andarPor(f, kL15AlTiempo)) return false;
  if (f.find("CrystalTime")) {
    ADD_FAILURE() << "level15: the time crystal was not taken";
    return false;
  }
  if (!andarPor(f, kL15ALaBoca)) return false;
  if (!crystalALaVista(f)) {
    if (!andarA(f, kL15Arriba) || !crystalALaVista(f)) {
      ADD_FAILURE() << "level15: no crystal in sight in the hollow";
      return false;
    }
  }
  auto c = f.shownSprite("Crystal");
  andarA(f, {c->x, c->y});
  for (int i = 0; i < 10 && !f.over(); ++i) f.step();
  return f.over() && f.terminada() && f.game().HP > 0;
}

}  // namespace ostrevia::testing
