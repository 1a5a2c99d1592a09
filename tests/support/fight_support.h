// Helpers for the fighting rooms' scenarios: the running room's fight, its
// foes, a frozen physics world for exact hit-box edges, and the attack and
// skill buttons pressed and released the way a finger does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "level_support.h"
#include "levels/fight/fight.h"
#include "levels/level_scene.h"
#include "platform/platform.h"

namespace ostrevia::testing {

class FightFixture : public LevelFixture {
 protected:
  Fight* fight() {
    LevelScene* r = room();
    return r ? r->pelea() : nullptr;
  }
  pf::SpritePtr foe(int i) {
    Fight* f = fight();
    return f ? f->foes().foe(i) : nullptr;
  }
  int numEnemigos() {
    Fight* f = fight();
    return f ? f->numEnemigos() : 0;
  }
  // Stops the physics world, so that positions set by a test stay exact
  // (the frame steps still run).
  static void freeze() { pf::Physics::pause(); }
  // Puts an object at a map point at once (no physics in between).
  static void put(const pf::ObjectPtr& o, float x, float y) {
    o->x = x;
    o->y = y;
  }
  // Every foe of the room but `keep` far away in a corner, so that only the
  // ones a test places can hit or be hit.
  void parkFoes(std::initializer_list<int> keep = {}) {
    for (int i = 1; i <= numEnemigos(); ++i) {
      if (std::find(keep.begin(), keep.end(), i) != keep.end()) continue;
      if (auto f = foe(i)) put(f, -5000.f - 100.f * static_cast<float>(i), -5000);
    }
  }
  // Finger 2 on the attack or skill button (finger 1 is the pad's).
  void pressAttack() { pressTitle("botonAtaque", 2); }
  void releaseAttack() { releaseTitle("botonAtaque", 2); }
  void pressSkill() { pressTitle("botonEnergyBall", 2); }
  void releaseSkill() { releaseTitle("botonEnergyBall", 2); }
};

}  // namespace ostrevia::testing
