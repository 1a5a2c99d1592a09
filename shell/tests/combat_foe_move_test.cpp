// Foe movement: the shared chase, its close stance and the third boss
// fight's patrol.
#include <optional>

#include "shell/tests/combat_fixture.h"
#include "shell/toolkit/combat_common.h"
#include "shell/toolkit/combat_foe_move.h"

namespace ostrevia {
namespace {

using combat_test::CombatTest;

// Drives foe movement one call, that is one frame, at a time and checks position, facing, pose,
// weapon and draw order. Each test places the hero relative to a foe in a FoeRecord, whose arrays
// are indexed from 1. In the shared chase a foe that sees the hero closes one axis per call, x
// before y, until both are within contact distance, where the close stance takes over. The third
// boss fight has its own function: the boss patrols by zones and carries its last step in a
// BossStep, while its zombies chase.
constexpr float kFoeX = 320, kFoeY = 320;

class FoeMove : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    map = combat_test::loadArena();
    hero = pf::Display::newSprite(pf::Display::newImageSheet("charas/Cron.png", {32, 32, 96}),
                                  {combat_test::seq("walking_down", {1})});
    map->layer("objetos")->insert(hero);
  }

  // A foe as the builders leave it, with a weapon sprite that has "on".
  int addFoe(float x, float y, FoeStats stats, bool withWeapon = true) {
    // Slots count from 1, so a new foe takes the number after the current count.
    const int i = foes.numEnemigos + 1;
    foes.setStats(i, stats);
    auto sheet = pf::Display::newImageSheet("charas/Zombies.png", {32, 32, 96});
    std::vector<pf::Sequence> s;
    // The counter numbers the frames in order: walking down, left, right, up are 1 to 4 and the
    // attacks 5 to 8, so attack_right shows frame 7.
    int f = 1;
    for (const char* kind : {"walking_", "attack_"})
      for (const char* d : {"down", "left", "right", "up"})
        s.push_back(combat_test::seq(std::string(kind) + d, {f++}));
    s.push_back(combat_test::seq("attack_right2", {35}));
    s.push_back(combat_test::seq("on", {35}));
    auto foe = pf::Display::newSprite(sheet, s);
    foe->x = x, foe->y = y;
    // Tests that expect "walking_down" with no turn downwards rely on this start value: it means
    // the call left the sequence alone.
    foe->setSequence("walking_down");
    // Foes start in "paredes", so finding one in "objetos" or "objetosSuperioresHeroe" later means
    // the movement code moved it there.
    map->layer("paredes")->insert(foe);
    foes.Enemy[i] = foe;
    if (withWeapon) {
      auto weapon = pf::Display::newSprite(sheet, s);
      // Starting on a sequence other than "on" lets a test see that the movement code switched it.
      weapon->setSequence("attack_right2");
      weapon->x = x, weapon->y = y;
      weapon->isVisible = false;
      map->layer("objetos")->insert(weapon);
      foes.EnemyArma[i] = weapon;
    }
    return i;
  }

  static FoeStats stats(double speed = 2, double vision = 160, bool taunt = false) {
    FoeStats s;
    s.hpMax = s.hp = 60;
    s.speed = speed, s.vision = vision, s.taunt = taunt, s.contact = 33;
    return s;
  }

  // Index of obj among the layer's children (-1 when absent).
  int depth(const char* layer, const pf::ObjectPtr& obj) {
    // Children are drawn in list order, so a higher index means nearer the top.
    const auto& c = map->layer(layer)->children();
    for (std::size_t k = 0; k < c.size(); ++k)
      if (c[k] == obj) return static_cast<int>(k);
    return -1;
  }

  pf::TileMapPtr map;
  pf::SpritePtr hero;
  FoeRecord foes;
  Valores v;
};

// One frame of the chase. Y grows downwards, so a negative heroDy puts the hero above the foe. An
// empty before or after means the foe has no facing.
struct ChaseCase {
  const char* name;
  float heroDx, heroDy;        // hero relative to the foe
  bool taunt, weaponShown;
  std::optional<Dir> before;   // facing before the frame
  float stepX, stepY;          // the foe's move this frame
  std::optional<Dir> after;
  const char* sequence;
};

TEST_F(FoeMove, ChaseAndCloseStanceTable) {
  using D = Dir;
  // With contact 33 and speed 2, a hero 33 to the left is still out of reach and draws a step of
  // -2, while at (-32, -40) x counts as closed and the foe steps up. Vision is measured per axis:
  // (160, 160) is seen although it lies about 226 away in a straight line. A foe that keeps its
  // facing keeps its sequence too, and in the close stance the turn comes before the taunt push,
  // so the push follows the new facing.
  const ChaseCase cases[] = {
      {"exactly 33 left steps left", -33, 0, false, false, {}, -2, 0, D::Izquierda, "walking_left"},
      {"33 right steps right", 33, 5, false, false, {}, 2, 0, D::Derecha, "walking_right"},
      {"32 left and 40 above steps up", -32, -40, false, false, {}, 0, -2, D::Arriba, "walking_up"},
      {"below steps down", 0, 40, false, false, {}, 0, 2, D::Abajo, "walking_down"},
      {"x closes first", -50, -50, false, false, {}, -2, 0, D::Izquierda, "walking_left"},
      {"vision edge is inside", 160, 160, false, false, {}, 2, 0, D::Derecha, "walking_right"},
      {"beyond vision nothing", 161, 0, false, false, {}, 0, 0, {}, "walking_down"},
      {"same facing keeps walking", -40, 0, false, false, D::Izquierda, -2, 0, D::Izquierda, "walking_down"},
      {"close, no weapon shown, no facing", -20, 0, false, false, {}, 0, 0, {}, "walking_down"},
      {"close, no taunt stands", -20, 0, false, false, D::Derecha, 0, 0, D::Derecha, "walking_down"},
      {"close, taunt pushes along facing", -20, 0, true, false, D::Derecha, 2, 0, D::Derecha, "walking_down"},
      {"close left, weapon shown turns", -20, 0, false, true, D::Abajo, 0, 0, D::Izquierda, "attack_left"},
      {"close right, weapon shown turns", 20, 0, false, true, {}, 0, 0, D::Derecha, "attack_right"},
      {"close above, weapon shown turns", 0, -20, false, true, {}, 0, 0, D::Arriba, "attack_up"},
      {"close below, weapon shown turns", 5, 20, false, true, {}, 0, 0, D::Abajo, "attack_down"},
      {"turn then taunt push", -20, 0, true, true, D::Arriba, -2, 0, D::Izquierda, "attack_left"},
      {"within 10 on both: only the push", 5, -5, true, true, D::Arriba, 0, -2, D::Arriba, "walking_down"},
  };
  for (const ChaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new record per row makes the foe index 1 again, with no facing left over from the row
    // before.
    foes = FoeRecord{};
    const int i = addFoe(kFoeX, kFoeY, stats(2, 160, c.taunt));
    if (c.before) foes.setFacing(i, *c.before);
    foes.weapon(i)->isVisible = c.weaponShown;
    hero->x = kFoeX + c.heroDx, hero->y = kFoeY + c.heroDy;
    EnemyMovimientoGeneral(hero, foes, map, i, false, v);
    auto foe = foes.foe(i);
    EXPECT_FLOAT_EQ(foe->x - kFoeX, c.stepX);
    EXPECT_FLOAT_EQ(foe->y - kFoeY, c.stepY);
    EXPECT_EQ(foes.facing(i), c.after);
    EXPECT_EQ(foe->sequence(), c.sequence);
    // The four direction flags exclude each other; their sum is 0 before the first facing and 1
    // afterwards.
    const int flags = foes.EnemyMiraIzquierda[i] + foes.EnemyMiraDerecha[i] + foes.EnemyMiraArriba[i] +
                      foes.EnemyMiraAbajo[i];
    EXPECT_LE(flags, 1);
  }
}

TEST_F(FoeMove, DeadOrFinishedFoesAreNotMovedTurnedOrPlayed) {
  const int i = addFoe(kFoeX, kFoeY, stats());
  // The hero is 100 away, inside the vision of 160, so only the death flag or the finished flag
  // can hold the foe back. The last call, with both cleared, moves it.
  hero->x = kFoeX - 100, hero->y = kFoeY;
  foes.EnemyDie[i] = true;
  EnemyMovimientoGeneral(hero, foes, map, i, false, v);
  foes.EnemyDie[i] = false;
  EnemyMovimientoGeneral(hero, foes, map, i, true, v);
  EXPECT_EQ(foes.foe(i)->x, kFoeX);
  EXPECT_FALSE(foes.foe(i)->isPlaying());
  EXPECT_EQ(foes.facing(i), std::nullopt);
  EnemyMovimientoDM1(hero, foes, map, i, false, v);   // the challenge's name acts alike
  EXPECT_EQ(foes.foe(i)->x, kFoeX - 2);
  EXPECT_TRUE(foes.foe(i)->isPlaying());
}

TEST_F(FoeMove, WeaponPoseAndHiddenOnATurn) {
  const int i = addFoe(kFoeX, kFoeY, stats());
  auto weapon = foes.weapon(i);
  weapon->isVisible = true;
  hero->x = kFoeX - 100, hero->y = kFoeY;
  EnemyMovimientoGeneral(hero, foes, map, i, false, v);
  EXPECT_FALSE(weapon->isVisible);   // a change of facing hides it
  EXPECT_EQ(weapon->sequence(), "on");
  EXPECT_FLOAT_EQ(weapon->rotation, -105);
  // The weapon is placed after the foe has stepped: 320 - 2 for the step, then 5 more to the left,
  // gives 313.
  EXPECT_FLOAT_EQ(weapon->x, kFoeX - 2 - 5);
  EXPECT_FLOAT_EQ(weapon->y, kFoeY + 9);
  // The foe now stands at x 318, only 2 from the hero's x, so this call closes y and turns it
  // down.
  hero->x = kFoeX, hero->y = kFoeY + 100;
  EnemyMovimientoGeneral(hero, foes, map, i, false, v);
  EXPECT_FLOAT_EQ(weapon->rotation, 235);
  EXPECT_FLOAT_EQ(weapon->x, foes.foe(i)->x - 8);
  EXPECT_FLOAT_EQ(weapon->y, foes.foe(i)->y + 10);
}

TEST_F(FoeMove, WeaponWithoutAnOnSequenceKeepsItsOwn) {
  const int i = addFoe(kFoeX, kFoeY, stats());
  auto plain = pf::Display::newSprite(pf::Display::newImageSheet("charas/Monster3.png", {32, 32, 96}),
                                      {combat_test::seq("walking_down", {59})});
  plain->isVisible = false;
  // Replaces the weapon from addFoe with one that lacks "on"; the foe must still turn and walk as
  // usual.
  foes.EnemyArma[i] = plain;
  hero->x = kFoeX + 100, hero->y = kFoeY;
  EnemyMovimientoGeneral(hero, foes, map, i, false, v);
  EXPECT_EQ(plain->sequence(), "walking_down");
  EXPECT_FALSE(plain->isVisible);
  EXPECT_EQ(foes.foe(i)->sequence(), "walking_right");
}

TEST_F(FoeMove, CloseStanceDrawsWhoeverIsInFrontOnTop) {
  const int i = addFoe(kFoeX, kFoeY, stats());
  auto foe = foes.foe(i);
  auto weapon = foes.weapon(i);
  // The foe has no facing and its weapon is hidden, so the close stance changes neither pose nor
  // position here, but it still sorts the three sprites.
  hero->x = kFoeX - 20, hero->y = kFoeY;   // hero on the left: weapon, foe, hero
  EnemyMovimientoGeneral(hero, foes, map, i, false, v);
  EXPECT_LT(depth("objetos", weapon), depth("objetos", foe));
  EXPECT_LT(depth("objetos", foe), depth("objetos", hero));
  // Without taunt the foe has not moved, so offsets from kFoeX still hold for the second and third
  // placement.
  hero->x = kFoeX + 20;                    // on the right: foe, then weapon, above the hero
  EnemyMovimientoGeneral(hero, foes, map, i, false, v);
  EXPECT_LT(depth("objetos", hero), depth("objetos", foe));
  EXPECT_LT(depth("objetos", foe), depth("objetos", weapon));
  hero->x = kFoeX, hero->y = kFoeY - 20;   // above: both into the layer over the hero
  EnemyMovimientoGeneral(hero, foes, map, i, false, v);
  EXPECT_EQ(foe->parent(), map->layer("objetosSuperioresHeroe"));
  EXPECT_LT(depth("objetosSuperioresHeroe", weapon), depth("objetosSuperioresHeroe", foe));
}

TEST_F(FoeMove, RecordWithoutWeaponsOrTauntFlags) {
  // The monster rooms' switch: a sprite, a speed and a vision, nothing else.
  FoeRecord bare;
  // The arrays are filled by hand with slot 0 as a filler, so the count has to be set by hand too.
  // With no contact value in the record, a distance of 100 still counts as far and 15 as close.
  bare.numEnemigos = 1;
  bare.Enemy = {nullptr, pf::Display::newSprite(pf::Display::newImageSheet("charas/Switch1.png", {32, 32, 96}),
                                                {combat_test::seq("walking_left", {1})})};
  bare.EnemySpeed = {0, 3};
  bare.EnemyVision = {0, 200};
  bare.Enemy[1]->x = kFoeX, bare.Enemy[1]->y = kFoeY;
  map->layer("paredes")->insert(bare.Enemy[1]);
  hero->x = kFoeX - 100, hero->y = kFoeY;
  EnemyMovimientoGeneral(hero, bare, map, 1, false, v);
  EXPECT_FLOAT_EQ(bare.Enemy[1]->x, kFoeX - 3);
  EXPECT_EQ(bare.facing(1), Dir::Izquierda);
  hero->x = bare.Enemy[1]->x - 15;
  EnemyMovimientoGeneral(hero, bare, map, 1, false, v);   // close: no taunt, no weapon
  EXPECT_FLOAT_EQ(bare.Enemy[1]->x, kFoeX - 3);
  EXPECT_EQ(bare.Enemy[1]->sequence(), "walking_left");
  EnemyMovimientoGeneral(hero, bare, map, 7, false, v);   // an index never built
}

// The non-zero part of the full step is the certain one, and the other axis gets a random sign. At
// speed 2, {0, 1} means dy = 2 and dx = 2 or -2.
struct ZoneCase {
  float x, y;
  Dir facing;
  float fullX, fullY;   // the zone's full step, in units of s
};

TEST_F(FoeMove, ThirdBossPatrolsByZones) {
  const ZoneCase zones[] = {
      {272, 528, Dir::Abajo, 0, 1},      // top band: down, random sideways
      {100, 300, Dir::Derecha, 1, 0},    // left strip
      {300, 800, Dir::Arriba, 0, -1},    // bottom left
      {500, 600, Dir::Izquierda, -1, 0}, // right strip
  };
  for (const ZoneCase& z : zones) {
    SCOPED_TRACE(z.x);
    bool sawBoth[2] = {false, false};
    // If both signs are equally likely, 16 runs miss one of them about once in 32768 times.
    for (int run = 0; run < 16; ++run) {
      foes = FoeRecord{};
      const int boss = addFoe(z.x, z.y, stats(2, 10000));
      // The hero is within the boss's vision of 10000 in each zone, yet the zone decides the way:
      // from (500, 600) the boss walks left, away from him.
      hero->x = 900, hero->y = 900;
      BossStep paso;
      EnemyMovimientoLvl30(hero, foes, map, boss, false, v, paso);
      const float dx = foes.foe(boss)->x - z.x, dy = foes.foe(boss)->y - z.y;
      EXPECT_EQ(foes.facing(boss), z.facing);
      EXPECT_EQ(foes.foe(boss)->sequence(), std::string("walking_") + combat::dirName(z.facing));
      if (z.fullY != 0) {
        EXPECT_FLOAT_EQ(dy, 2 * z.fullY);
        EXPECT_FLOAT_EQ(std::abs(dx), 2);
        // The comparison serves as the index: 0 for a negative sideways step, 1 for a positive
        // one.
        sawBoth[dx > 0] = true;
      } else {
        EXPECT_FLOAT_EQ(dx, 2 * z.fullX);
        EXPECT_FLOAT_EQ(std::abs(dy), 2);
        sawBoth[dy > 0] = true;
      }
      // The step taken is written back to paso, which is what the boss repeats once it is outside
      // the zones.
      EXPECT_FLOAT_EQ(paso.mX, dx);
      EXPECT_FLOAT_EQ(paso.mY, dy);
    }
    EXPECT_TRUE(sawBoth[0] && sawBoth[1]);
  }
}

TEST_F(FoeMove, ThirdBossRepeatsItsStepBetweenZonesAndAlwaysPlays) {
  const int boss = addFoe(600, 300, stats(2, 10000));
  hero->x = 640, hero->y = 300;
  // A stored step of (-2, 2) takes the boss from (600, 300) to (598, 302), although the hero
  // stands 40 to its right.
  BossStep paso{-2, 2};
  EnemyMovimientoLvl30(hero, foes, map, boss, false, v, paso);   // outside every zone
  EXPECT_FLOAT_EQ(foes.foe(boss)->x, 598);
  EXPECT_FLOAT_EQ(foes.foe(boss)->y, 302);
  BossStep none;
  // Paused first, so that playing again must come from the call. The shared chase differs here: it
  // leaves a finished foe unplayed.
  foes.foe(boss)->pause();
  EnemyMovimientoLvl30(hero, foes, map, boss, true, v, none);   // finished: only plays
  EXPECT_TRUE(foes.foe(boss)->isPlaying());
  EXPECT_FLOAT_EQ(foes.foe(boss)->x, 598);
}

TEST_F(FoeMove, ThirdBossZombieThatFacedUpStaysAboveTheHero) {
  // Takes index 1, the boss's slot, so the zombie added next gets index 2 and chases instead of
  // patrolling.
  addFoe(272, 528, stats(2, 0));   // the boss, far from the hero's notice
  const int z = addFoe(kFoeX, kFoeY, stats(2, 200, true));
  foes.weapon(z)->isVisible = true;
  BossStep paso;
  hero->x = kFoeX, hero->y = kFoeY - 100;
  EnemyMovimientoLvl30(hero, foes, map, z, false, v, paso);
  EXPECT_EQ(foes.facing(z), Dir::Arriba);
  EXPECT_FALSE(foes.weapon(z)->isVisible);
  hero->x = kFoeX, hero->y = kFoeY + 100;
  EnemyMovimientoLvl30(hero, foes, map, z, false, v, paso);   // moved above the hero now
  EnemyMovimientoLvl30(hero, foes, map, z, false, v, paso);
  EXPECT_EQ(foes.facing(z), Dir::Abajo);
  // Turning down does not take the zombie back out of the layer above the hero.
  EXPECT_EQ(foes.foe(z)->parent(), map->layer("objetosSuperioresHeroe"));
  // Placed from the zombie's current position, since three steps have changed its y; (5, 20) is
  // within contact on both axes.
  hero->x = foes.foe(z)->x + 5, hero->y = foes.foe(z)->y + 20;   // close: taunt push, no attack pose
  const float y0 = foes.foe(z)->y;
  EnemyMovimientoLvl30(hero, foes, map, z, false, v, paso);
  EXPECT_FLOAT_EQ(foes.foe(z)->y, y0 + 2);
  EXPECT_EQ(foes.foe(z)->sequence(), "walking_down");
}

}  // namespace
}  // namespace ostrevia
