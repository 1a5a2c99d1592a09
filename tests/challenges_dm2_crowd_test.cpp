// deathMatch2 played for ten minutes of game time by a hero the test keeps
// alive, walking round the yard or standing where the run starts him: the
// crowd grows to hundreds and presses him against the walls and the moat,
// and after every frame neither he nor any zombie is on a wall tile or off
// the floor he started on, and the physics solver handles no more than
// about one pair of bodies per zombie (the walls and the hero they touch,
// never the crowd itself, so a frame's cost follows the crowd's size, not
// how tightly it packs). Then the healing stops, and he dies and the
// result scene follows within the time his HP allows.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "challenges/bandas_zombies.h"
#include "physics_internal.h"
#include "support/challenge_dm2.h"
#include "support/walls_hold.h"

namespace ostrevia::testing {
namespace {

constexpr int kFps = 30;
constexpr int kTenMinutes = 10 * 60 * kFps;

class Dm2Crowd : public Dm2Fixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The longest a hero at `hp` can live in the crowd once nobody heals him:
  // the weakest band's hit at its slowest cool-down, over and over.
  static int framesHisHpAllows(int hp) {
    double atack = 1e9, cooldownMs = 0;
    for (const BandaZombies& b : bandasZombies()) {
      atack = std::min(atack, std::max(1.0, b.stats.atack));
      cooldownMs = std::max(cooldownMs, b.stats.cooldownTime);
    }
    const double hits = std::ceil(hp / atack);
    return static_cast<int>(std::ceil(hits * cooldownMs / 1000.0 * kFps)) + kFps;
  }
  // Whether the hero and every live zombie hold the floor: the check of
  // every frame, which names no one (and so builds no text) while all hold.
  static bool allHold(const WalledFloor& floor, ZombiesScene& s) {
    if (!floor.holds(s.hero().heroe->x, s.hero().heroe->y)) return false;
    const Fight* f = s.pelea();
    if (!f) return true;
    const FoeRecord& foes = f->foes();
    for (int i = 1; i <= f->numEnemigos() && i < static_cast<int>(foes.Enemy.size()); ++i) {
      const auto& z = foes.Enemy[static_cast<std::size_t>(i)];
      if (z && !foes.dead(i) && !floor.holds(z->x, z->y) && pf::Physics::hasBody(z)) return false;
    }
    return true;
  }
  // The walker's arrows, each held for three seconds in turn.
  static constexpr std::array<const char*, 6> kWalk = {"flechaDerecha", "flechaAbajo",  "flechaIzquierda",
                                                       "flechaArriba",  "flechaIzquierda", "flechaAbajo"};
};

TEST_P(Dm2Crowd, TenMinutesOfCrowdNeverPushAnyoneThroughAWallThenTheHeroDiesInTime) {
  const bool walks = GetParam();
  bootDm2Undrawn();
  espiarResultado();
  ZombiesScene* s = dm2();
  const int hpMax = game().HPMax;
  ASSERT_GT(hpMax, 0);
  const WalledFloor floor(*s->map(), heroe()->x, heroe()->y);
  ASSERT_TRUE(floor.outside(*s).empty());
  int held = -1, most = 0;
  double mostPairsPerZombie = 0;
  for (int f = 0; f < kTenMinutes; ++f) {
    if (walks && f % (3 * kFps) == 0) {
      if (held >= 0) releaseTitle(kWalk[static_cast<std::size_t>(held)]);
      held = (held + 1) % static_cast<int>(kWalk.size());
      pressTitle(kWalk[static_cast<std::size_t>(held)]);
    }
    game().HP = 100000;
    step();
    ASSERT_FALSE(s->finNivel()) << "frame " << f;
    ASSERT_TRUE(allHold(floor, *s)) << "frame " << f << " (" << f / kFps << " s): " << floor.outside(*s);
    if (f % kFps == 0) {
      int alive = 0;
      for (int i = 1; i <= numEnemigos(); ++i) alive += zombies().alive(i);
      most = std::max(most, alive);
      if (alive >= 100)
        mostPairsPerZombie = std::max(mostPairsPerZombie, pf::detail::contactCount(s->ownerId()) / double(alive));
    }
  }
  EXPECT_GT(most, 800) << "the crowd a ten-minute run meets";
  EXPECT_LE(mostPairsPerZombie, 1.5) << "pairs of bodies the solver handles per zombie";
  if (held >= 0) releaseTitle(kWalk[static_cast<std::size_t>(held)]);
  // No more healing: his own HP against the crowd.
  game().HP = hpMax;
  const int allowed = framesHisHpAllows(hpMax);
  int lived = 0;
  while (!s->finNivel() && lived < allowed) {
    step();
    ++lived;
    ASSERT_TRUE(allHold(floor, *s)) << floor.outside(*s);
  }
  EXPECT_TRUE(s->finNivel()) << "alive " << lived << " frames after the healing stopped";
  EXPECT_LE(game().HP, 0);
  EXPECT_GE(framesUntilAsked("victoryDeathMatch2", 2 * kFps), 0) << "the result scene follows";
}

INSTANTIATE_TEST_SUITE_P(Hero, Dm2Crowd, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Walking" : "StandingStill"; });

}  // namespace
}  // namespace ostrevia::testing
