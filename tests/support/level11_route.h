// level11, the stone door, as a player plays it, for its own scenarios and
// the stage's play-through: up the path to the door's south face, the up
// arrow to face it, the attack button held (pressed again whenever a press
// fell in the sword's lock) until the door is gone, then on up the cut into
// the exit crystal. One finger on the arrow pad, another on the attack
// button; the door is found by what shows of it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "support/stage3_routes.h"

namespace ostrevia::testing {

inline bool jugarLevel11(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  auto puerta = f.shownSprite("Enemy");
  if (!puerta) {
    ADD_FAILURE() << "level11: no door shows";
    return false;
  }
  // Pressed against it from below: his centre half his body under its face.
  if (!f.goTo({puerta->x, puerta->y + 32})) return false;
  f.fingerOn("flechaArriba");
  f.step(2);
  f.lift();
  f.step();
  const int frame0 = pf::Engine::frame();
  for (int i = 0; i < 1500 && puerta->isVisible && !f.over(); ++i) f.fightFrame(Dir::Arriba);
  f.letGoOfAttack();
  f.step();
  if (puerta->isVisible || pf::Physics::hasBody(puerta)) {
    ADD_FAILURE() << "level11: the door still stands after " << (pf::Engine::frame() - frame0) / 30.0
                  << " s of the sword; the foe HUD reads " << f.textOf("textoEnemigo");
    return false;
  }
  std::printf("  level11: the door broken in %.1f s (%d s left)\n", (pf::Engine::frame() - frame0) / 30.0,
              f.game().secondsLeft);
  return f.takeExit() && f.terminada() && f.game().HP > 0;
}

}  // namespace ostrevia::testing
