// The action button's common steps in the rooms that have one: every event
// marks the four main arrows to restart their walk animation; a press while
// the room runs tints the button red, and a release on it whitens it,
// whatever the room's state. Returns true for the press the room acts on.
#pragma once

#include "platform/platform.h"
#include "shell/toolkit/hero.h"

namespace ostrevia {

inline bool pulsacionAccion(const pf::TouchEvent& e, ArrowPad& flechas, pf::Object& boton, bool finNivel) {
  for (bool& c : flechas.changed) c = true;
  if (e.phase == pf::Phase::Began && !finNivel) {
    boton.setFillColor(1, 0.3f, 0.2f);
    return true;
  }
  if (e.phase == pf::Phase::Ended) boton.setFillColor(1, 1, 1);
  return false;
}

}  // namespace ostrevia
