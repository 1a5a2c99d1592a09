// The spider rooms of stage two, level16 and level19, as a player plays
// them, for their own scenarios and the stage's play-through: free functions
// over Stage3Fixture's route player (one finger on the arrow pad, another on
// the attack button, steered by what the room shows). Each plays the room
// that is running, from its build, and returns true once its exit crystal
// is taken.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/stats.h"
#include "support/stage3_routes.h"

namespace ostrevia::testing {

// Cron upgraded only as far as stage one's gold and its boss's allow
// (5 + 600 + 1500 = 2105), by his price list, level k to k + 1:
//   Atack 4 (18):         100 + 200 + 400 = 700
//   AttackSpeed 4 (120):   50 + 100 + 200 = 350
//   HP 3 (100):           100 + 200       = 300
//   Speed 3 (4.3):        250 + 500       = 750
// 2100 in all; Power, MP and the skill stay at level 1 (no skill balls).
struct CronEtapaDos {
  static constexpr int kAtack = 4, kAttackSpeed = 4, kHP = 3, kSpeed = 3, kCoste = 2100, kOro = 2105;
  static int coste() {
    return Stage3Fixture::costeCron(
        {{Stat::Att, kAtack}, {Stat::Ats, kAttackSpeed}, {Stat::HP, kHP}, {Stat::Speed, kSpeed}});
  }
};

// Before boot: the saved stat levels of Cron as bought with that gold.
inline void presetCronEtapaDos(Stage3Fixture& f) {
  ASSERT_EQ(CronEtapaDos::coste(), CronEtapaDos::kCoste);
  ASSERT_LE(CronEtapaDos::coste(), CronEtapaDos::kOro) << "more than the gold of stage one and its boss";
  f.presetSave("Cron_AT.txt", std::to_string(CronEtapaDos::kAtack));
  f.presetSave("Cron_AS.txt", std::to_string(CronEtapaDos::kAttackSpeed));
  f.presetSave("Cron_HP.txt", std::to_string(CronEtapaDos::kHP));
  f.presetSave("Cron_S.txt", std::to_string(CronEtapaDos::kSpeed));
}

// Stands where foe i comes to him and fights whatever reaches him until foe
// i is dead; false when it has not died within maxFrames.
inline bool esperarMuerte(Stage3Fixture& f, int i, int maxFrames = 600) {
  for (int k = 0; k < maxFrames && f.fight()->foes().alive(i) && !f.over(); ++k) {
    if (f.foeToFight()) {
      f.fightOff();
    } else {
      f.step();
    }
  }
  f.letGoOfAttack();
  if (f.fight()->foes().alive(i)) {
    auto s = f.foe(i);
    ADD_FAILURE() << "spider " << i << " still alive at (" << s->x << ", " << s->y << "), the hero at ("
                  << f.heroe()->x << ", " << f.heroe()->y << ")";
    return false;
  }
  return true;
}

// level16: where the hero shows himself to each spider (within its 160 px of
// sight) and waits for it to come into his sword: the south one from the
// road, the north one from below it, the east one from the north meadow's
// middle; then back to the grate, open once the third is dead, and up into
// the crystal.
struct Cebo {
  Sitio sitio;
  int arana;   // the foe index that comes there
};
inline const std::vector<Cebo> kLevel16Cebos = {{{12, 12}, 3}, {{13, 8}, 1}, {{19, 6}, 2}};
inline const std::vector<Parada> kLevel16Salida = {ir(5, 10), salida()};

inline bool jugarLevel16(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  // The grate shuts its tile for the planner while it has its body.
  if (auto puerta = f.shownSprite("Puerta1")) f.shut_.push_back(puerta);
  for (const Cebo& c : kLevel16Cebos) {
    if (!f.goTo(pixels(c.sitio)) || !esperarMuerte(f, c.arana)) return false;
  }
  return f.playStops(kLevel16Salida, 0, kLevel16Salida.size()) && f.over() && f.terminada() && f.game().HP > 0;
}

// level19: round the meadow, walking past all ten: down from the start to
// the road, east along it to the lane behind the cliff, up the lane and west
// along the nook into the crystal. No stop fights.
inline const std::vector<Parada> kLevel19Route = {correr(3, 20), correr(22, 20), correr(22, 3), correr(18, 3)};

inline bool jugarLevel19(Stage3Fixture& f) { return f.playRoute(kLevel19Route); }

}  // namespace ostrevia::testing
