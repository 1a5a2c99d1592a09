// Helpers for the soldier waves' scenarios: the running challenge, its
// soldiers, a wave cleared at once, the crystal walked onto, and a hero
// whose player has bought some upgrades.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "challenges/death_match1.h"
#include "support/fight_support.h"

namespace ostrevia::testing {

// Cron as a player who bought a few upgrades has him: Atack 18 (level 4),
// AttackSpeed 120 ms (level 4), HP 350 (level 5); 2550 gold's worth.
inline void dm1PresetUpgradedCron(GameFixture& f) {
  f.presetSave("Cron_AT.txt", "4");
  f.presetSave("Cron_AS.txt", "4");
  f.presetSave("Cron_HP.txt", "5");
}

// How often the scene manager was asked for a scene.
inline int dm1Asked(const std::string& name) {
  const auto& r = pf::SceneManager::requests();
  return static_cast<int>(std::count(r.begin(), r.end(), name));
}

class Dm1Fixture : public FightFixture {
 public:
  DeathMatch1Scene* dm1() { return roomAs<DeathMatch1Scene>(); }
  int aliveSoldiers() {
    int n = 0;
    for (int i = 1; i <= numEnemigos(); ++i) n += fight()->foes().alive(i) ? 1 : 0;
    return n;
  }
  // Every live soldier falls in the next frame's death check.
  void felAll() {
    for (int i = 1; i <= numEnemigos(); ++i)
      if (fight()->foes().alive(i)) fight()->foes().EnemyHP[i] = 0;
    step();
  }
  // The hero onto the shown crystal (his weapon away), one frame.
  void takeCrystal() {
    for (int i = 0; i < 60 && weapon()->isVisible; ++i) step();
    auto c = dm1()->cristal();
    put(heroe(), c->x, c->y);
    step();
  }
};

}  // namespace ostrevia::testing
