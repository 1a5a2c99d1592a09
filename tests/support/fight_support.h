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
 public:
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
  // Boots into a room, freezes its world and puts the hero on (x, y) with
  // every foe far away.
  void bootFrozen(const std::string& name, float x, float y) {
    bootRoom(name);
    freeze();
    put(heroe(), x, y);
    parkFoes();
    step();
  }
  // Finger 2 on the attack or skill button (finger 1 is the pad's).
  void pressAttack() { pressTitle("botonAtaque", 2); }
  void releaseAttack() { releaseTitle("botonAtaque", 2); }
  void pressSkill() { pressTitle("botonEnergyBall", 2); }
  void releaseSkill() { releaseTitle("botonEnergyBall", 2); }

  // Foe i keeps the place a test gives it (its chase step is 0); calm()
  // also holds its contact lock, so that it never strikes.
  void still(int i) { fight()->foes().EnemySpeed[i] = 0; }
  void calm(int i) {
    still(i);
    fight()->foes().EnemyHitLock[i] = true;
  }
  pf::SpritePtr weapon() {
    LevelScene* r = room();
    return r ? r->hero().PJArma : nullptr;
  }
  // Skill ball i of the hero's pool (1 is the first one thrown), or nullptr.
  pf::SpritePtr ball(int i) {
    LevelScene* r = room();
    if (!r) return nullptr;
    auto it = r->hero().PJEnergyBall.find(i);
    return it != r->hero().PJEnergyBall.end() ? it->second : nullptr;
  }
  // Turns the hero with a tap on an arrow, puts him back on (x, y) and runs
  // one frame, so that his weapon stands at his side for the new facing.
  void turnAt(const std::string& arrow, float x, float y) {
    tapTitle(arrow);
    put(heroe(), x, y);
    step();
  }
  // One swing: the attack button down for one frame, then lifted.
  void swing() {
    pressAttack();
    step();
    releaseAttack();
  }
  // One swing once the sword is ready again (its lock over, the weapon away).
  void swingWhenReady() {
    for (int i = 0; i < 60 && (room()->accionState().enfriamientoAtaque || weapon()->isVisible); ++i) step();
    ASSERT_FALSE(room()->accionState().enfriamientoAtaque) << "the sword never came back";
    swing();
  }
  // Restart, YES on the prompt, and the rebuilt room frozen again.
  LevelScene* continueYes() {
    LevelScene* before = room();
    const pf::OwnerId owner = before ? before->ownerId() : 0;
    tapTitle("botonMenu");
    waitForPrompt(90);
    tapTitle("continueSiButton");
    LevelScene* again = nextVisit(owner);
    freeze();
    return again;
  }
  // Steps until the sword (or the skill) may be used again; false on a timeout.
  bool untilSwordFree(int maxFrames = 60) {
    for (int i = 0; i < maxFrames && room()->accionState().enfriamientoAtaque; ++i) step();
    return !room()->accionState().enfriamientoAtaque;
  }
  bool untilSkillFree(int maxFrames = 90) {
    for (int i = 0; i < maxFrames && room()->accionState().enfriamientoSkill; ++i) step();
    return !room()->accionState().enfriamientoSkill;
  }
};

}  // namespace ostrevia::testing
