// Leaving a room by each of its ways out, and what must be left of it after:
// no timer, tween, listener, object or body, and nothing of it running in
// the 200 frames that follow.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/fight_support.h"

namespace ostrevia::testing {

enum class Salida { Cristal, Si, No };

inline const char* nombreSalida(Salida s) { return s == Salida::Cristal ? "crystal" : s == Salida::Si ? "YES" : "NO"; }

// Leaves the running room (built in a frozen world) by `way`: onto its exit
// crystal, shown if the room hides it, or by a death and YES or NO on the
// prompt. Then steps until nothing of it is left and 200 frames more, and
// checks that the sounds it could still make (`sonidos`) are not heard
// after NO.
inline void expectLeavesNothing(FightFixture& f, Salida way, std::initializer_list<const char*> sonidos = {}) {
  LevelScene* r = f.room();
  ASSERT_TRUE(r);
  const pf::OwnerId owner = r->ownerId();
  if (way == Salida::Cristal) {
    f.step(30);   // the weapon is put away again
    r->crystal()->isVisible = true;
    f.put(f.heroe(), r->crystal()->x, r->crystal()->y);
    for (int i = 0; i < 10 && !r->finNivel(); ++i) f.step();
    ASSERT_TRUE(r->finNivel());
    ASSERT_TRUE(f.asked(r->config().siguiente));
  } else {
    f.dieByRestart();
    f.waitForPrompt();
    f.tapTitle(way == Salida::Si ? "continueSiButton" : "continueNoButton");
  }
  for (int i = 0; i < 60 && LevelFixture::owned(owner) != 0; ++i) f.step();
  ASSERT_EQ(LevelFixture::owned(owner), 0);
  std::vector<int> before;
  for (const char* s : sonidos) before.push_back(plays(s));
  for (int i = 0; i < 200; ++i) {
    f.step();
    ASSERT_EQ(LevelFixture::owned(owner), 0) << "frame " << i;
  }
  if (way == Salida::No) {
    EXPECT_EQ(f.scene(), "gameOver");
    int k = 0;
    for (const char* s : sonidos) EXPECT_EQ(plays(s), before[k++]) << s;
  }
}

}  // namespace ostrevia::testing
