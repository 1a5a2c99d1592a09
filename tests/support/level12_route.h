// level12 as a player plays it, for its own scenario and the stage's
// play-through: he looks where the tuft of grass lies on the strip right of
// the switches (the k-th of its four tiles for switch k), walks along the
// start's row under that switch, taps the action button with a second
// finger, and, the crystal shown, walks round the nearer end of the switch
// row and up into the crystal's nook.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/rooms_bridges_spikes.h"
#include "support/stage3_routes.h"

namespace ostrevia::testing {

// Where the grass lies on screen against the last switch: the number of the
// switch it stands for, 0 when the room shows no grass or no fourth switch.
inline int interruptorDeLaHierba(Stage3Fixture& f) {
  auto hierba = f.find("Hierba"), ultimo = f.find("Interruptor4");
  if (!hierba || !ultimo) return 0;
  const auto g = hierba->contentBounds(), s = ultimo->contentBounds();
  const int k = static_cast<int>(std::lround((g.x - s.x) / 32)) - 1;
  return k >= 1 && k <= 4 ? k : 0;
}

// The two ways round the switch row (x in map pixels, clear of the end
// switches by half a tile), and the row above it where he turns to the nook.
inline constexpr float kL12RodeoOeste = 144, kL12RodeoEste = 464, kL12FilaNicho = 208;

inline bool jugarLevel12(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  const int k = interruptorDeLaHierba(f);
  if (k == 0) {
    ADD_FAILURE() << "level12: no grass on the strip right of the switches";
    return false;
  }
  auto sw = f.shownSprite("Interruptor" + std::to_string(k));
  auto h = f.heroe();
  if (!sw || !andar(f, true, sw->x)) {
    ADD_FAILURE() << "level12: not under Interruptor" << k << ", hero at (" << h->x << ", " << h->y << ")";
    return false;
  }
  // From the start's row he stands against the switch already.
  if (h->y > sw->y + 36 && !andar(f, false, sw->y, true)) return false;
  pulsarAccion(f);
  auto c = f.room()->crystal();
  if (f.over() || !c->isVisible) {
    ADD_FAILURE() << "level12: Interruptor" << k << " did not show the crystal";
    return false;
  }
  const float rodeo = k <= 2 ? kL12RodeoOeste : kL12RodeoEste;
  if (!andar(f, true, rodeo) || !andar(f, false, kL12FilaNicho) || !andar(f, true, c->x)) {
    ADD_FAILURE() << "level12: held up at (" << h->x << ", " << h->y << ") on the way to the nook";
    return false;
  }
  andar(f, false, c->y);   // ends with the crystal taken
  return f.over() && f.terminada() && f.game().HP > 0;
}

}  // namespace ostrevia::testing
