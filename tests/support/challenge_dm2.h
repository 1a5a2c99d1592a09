// Helpers for the zombie challenge's scenarios: the running deathMatch2, its
// zombies, a hero who cannot die while a test looks at something else, and
// the sword used the way a finger uses it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "challenges/death_match2.h"
#include "support/fight_support.h"

namespace ostrevia::testing {

// What the scene after the run finds in the hand-over global as it is shown.
struct Dm2Entrega {
  int shows = 0;
  int enemigos = -1;
};

// A stand-in for "victoryDeathMatch2" that only notes what it was handed.
class Dm2ResultadoEspia : public pf::Scene {
 public:
  Dm2ResultadoEspia(Game& g, Dm2Entrega& e) : game_(g), e_(e) {}
  void show(pf::ScenePhase p) override {
    if (p != pf::ScenePhase::Will) return;
    ++e_.shows;
    e_.enemigos = game_.enemigosDm2;
  }

 private:
  Game& game_;
  Dm2Entrega& e_;
};

class Dm2Fixture : public FightFixture {
 public:
  // After boot: the result scene replaced by the stand-in (a start-up
  // registers the real one again).
  void espiarResultado() {
    pf::SceneManager::registerScene("victoryDeathMatch2",
                                    [this] { return std::make_unique<Dm2ResultadoEspia>(game(), entrega_); });
  }
  Dm2Entrega entrega_;

  ZombiesScene* dm2() { return roomAs<ZombiesScene>(); }
  FoeRecord& zombies() { return fight()->foes(); }

  // deathMatch2 straight from the start-up, with a fresh audio log; undrawn
  // (and seeded) for the long runs.
  void bootDm2() {
    bootRoom("deathMatch2");
    ASSERT_TRUE(dm2());
  }
  void bootDm2Undrawn(unsigned long long seed = 7) {
    bootUndrawn("deathMatch2", seed);
    pf::Audio::clearLog();
    ASSERT_TRUE(dm2());
  }
  // Steps with the hero's HP set back before every frame.
  void stepImmortal(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      game().HP = game().HPMax = 100000;
      step();
    }
  }
  // The pixel centre of a tile.
  static Point pixelOf(TileXY t) {
    const auto [x, y] = pf::TileMap::tilesToPixels(t.x, t.y);
    return {x, y};
  }
  // Zombie i one hit from death, then one swing when the sword is ready: the
  // real sword kills it (the hero must face it within reach).
  void killWithSword(int i) {
    zombies().EnemyHP[i] = 1;
    swingWhenReady();
    step();
  }
  // The frames until the running challenge asks for `name` (-1: not within max).
  int framesUntilAsked(const std::string& name, int maxFrames) {
    for (int f = 0; f < maxFrames; ++f) {
      if (asked(name)) return f;
      step();
    }
    return asked(name) ? maxFrames : -1;
  }
};

}  // namespace ostrevia::testing
