// The rules every boss fight shares, on the real scenes: the boss's stats by
// progress and boss level (and the label that shows the level), and the
// boss ball's chain: its period by the boss's HP share, a hit that leaves the
// boss without a ball for the rest of the period, the boss's death ending
// the chain, and the first ball of every fight thrown the way an unturned
// boss faces.
#include <string>
#include <vector>

#include "support/shadow_route.h"

namespace ostrevia::testing {
namespace {

class BossRules : public ShadowFixture {};

struct CasoStats {
  int progreso, B;
  double hp, atack, pow, speed;
  int etiqueta;   // the label's level
};

struct Jefe {
  const char* escena;
  const char* archivo;   // the boss level's save file
  std::vector<CasoStats> casos;   // the last one is booted
};

TEST_F(BossRules, StatsFollowTheFirstFightRuleAndTheBossLevelOnEveryBoss) {
  const Jefe jefes[] = {
      {"level10", "BossForgotten",
       {{10, 1, 250, 5, 0, 1.5, 1}, {10, 3, 250, 5, 0, 1.5, 1}, {19, 3, 300, 8, 0, 1.5, 3}, {19, 2, 200, 7, 0, 1.5, 2}}},
      {"level20", "BossShadow",
       {{20, 2, 300, 7, 25, 2, 1}, {29, 2, 400, 9, 30, 2, 2}, {39, 3, 450, 11, 35, 2, 3}, {20, 3, 300, 7, 25, 2, 1}}},
      {"level30", "BossVira", {{30, 1, 800, 8, 50, 2.5, 1}, {30, 4, 800, 8, 50, 2.5, 1}, {39, 2, 900, 12, 26, 3, 2}}},
      {"levelX", "BossShadow", {{20, 1, 1000, 7, 25, 2, 0}, {29, 2, 1000, 7, 25, 2, 0}, {20, 7, 1000, 7, 25, 2, 0}}},
  };
  for (const Jefe& j : jefes) {
    SCOPED_TRACE(j.escena);
    const CasoStats& boot = j.casos.back();
    bootBoss(j.escena, boot.progreso, j.archivo, boot.B);
    ASSERT_TRUE(boss());
    const BossCard card = boss()->boss();
    for (const CasoStats& c : j.casos) {
      SCOPED_TRACE("progress " + std::to_string(c.progreso) + ", boss level " + std::to_string(c.B));
      const FoeStats s = statsJefe(card, c.progreso, c.B);
      EXPECT_EQ(s.hpMax, c.hp);
      EXPECT_EQ(s.hp, c.hp);
      EXPECT_EQ(s.atack, c.atack);
      EXPECT_EQ(s.pow, c.pow);
      EXPECT_EQ(s.speed, c.speed);
      if (c.etiqueta > 0) {
        EXPECT_EQ(nivelEtiqueta(card, c.progreso, c.B), c.etiqueta);
      }
    }
    // The booted fight: the boss has those stats and the label shows that level.
    EXPECT_EQ(rec().EnemyHPMax[1], boot.hp);
    EXPECT_EQ(rec().EnemyHP[1], boot.hp);
    EXPECT_EQ(rec().EnemyAtack[1], boot.atack);
    EXPECT_EQ(rec().EnemyPow[1], boot.pow);
    if (boot.etiqueta > 0) {
      EXPECT_EQ(textOf("textoJefe"), "Level Boss : " + std::to_string(boot.etiqueta));
      EXPECT_TRUE(find("fondoJefe"));
    } else {
      EXPECT_FALSE(find("textoJefe")) << "levelX shows no boss level";
      EXPECT_FALSE(find("fondoJefe"));
    }
  }
}

TEST_F(BossRules, ShadowMansBallPeriodFollowsHisHpShareAtTheThrow) {
  struct Caso {
    double hp, hpMax, periodo;
  };
  const Caso casos[] = {{300, 300, 6000}, {226, 300, 6000}, {225, 300, 3500}, {76, 300, 3500}, {75, 300, 2000},
                        {7, 300, 2000},   {6, 300, 600},    {0, 300, 600},    {751, 1000, 6000}, {750, 1000, 3500},
                        {251, 1000, 3500}, {250, 1000, 2000}, {21, 1000, 2000}, {20, 1000, 600}, {400, 400, 6000},
                        {8, 400, 600}};
  for (const Caso& c : casos)
    EXPECT_EQ(periodoShadowMan(c.hp, c.hpMax), c.periodo) << c.hp << " of " << c.hpMax;
  EXPECT_EQ(periodoVira(1, 900), 5000);

  // In the fight the period is read at each throw from his HP then.
  fightFrozen();
  put(heroe(), kKeepStart.x, kKeepStart.y);   // out of the ball's way
  ASSERT_TRUE(bola());
  EXPECT_EQ(bola()->ultimoPeriodo(), 6000);
  rec().EnemyHP[1] = 75;
  const int throws = throwSounds();
  const int first = framesUntil([&] { return throwSounds() > throws; }, 200);
  ASSERT_GT(first, 0);
  EXPECT_EQ(bola()->ultimoPeriodo(), 2000);
  const int second = framesUntil([&] { return throwSounds() > throws + 1; }, 100);
  EXPECT_NEAR(second, 60, 1) << "2000 ms at 30 frames a second";
}

TEST_F(BossRules, AHitOnTheHeroLeavesTheBossWithoutABallForTheRestOfThePeriod) {
  fightFrozen();
  const auto b = bolaSprite();
  ASSERT_TRUE(b && b->isVisible);
  const double thrownAt = pf::Engine::timeMs() - 4 * 1000.0 / 30;   // the close, four frames back
  put(heroe(), kShadowManTile.x - 120, kShadowManTile.y + 10);
  const int hp = game().HP;
  const int hit = framesUntil([&] { return !b->isVisible; }, 30);
  ASSERT_GT(hit, 0);
  EXPECT_EQ(game().HP, hp - 25);
  EXPECT_EQ(textOf("textoHPHeroe"), "HP: " + std::to_string(game().HPMax) + " / " + std::to_string(hp - 25));
  EXPECT_EQ(colourOf(heroe()).g, 0.0f) << "tinted red";
  step(4);
  EXPECT_EQ(colourOf(heroe()).g, 1.0f) << "white again after 100 ms";
  // Hidden, not thrown again, until the 6000 ms of its throw are over.
  const int throws = throwSounds();
  const int back = framesUntil([&]() -> bool { return b->isVisible; }, 220);
  ASSERT_GT(back, 0);
  EXPECT_EQ(throwSounds(), throws + 1);
  EXPECT_NEAR(pf::Engine::timeMs() - thrownAt, 6000, 40);
  EXPECT_EQ(game().HP, hp - 25) << "the hero was hit once";
}

TEST_F(BossRules, TheBossDeathHidesHisBallAtOnceAndEndsTheChain) {
  fightFrozen();
  put(heroe(), kKeepStart.x, kKeepStart.y);
  const auto b = bolaSprite();
  step(5);
  ASSERT_TRUE(b->isVisible);
  rec().EnemyHP[1] = 0;
  step();
  EXPECT_TRUE(rec().dead(1));
  EXPECT_FALSE(b->isVisible);
  EXPECT_TRUE(room()->crystal()->isVisible);
  const int throws = throwSounds();
  step(400);   // past the period and two more
  EXPECT_FALSE(b->isVisible);
  EXPECT_EQ(throwSounds(), throws);
  EXPECT_FALSE(bola()->timer().active()) << "no period runs after the refused throw";
}

TEST_F(BossRules, ABossTheSwordLeavesBelowNoHPLandsNoBlowBeforeHisDeath) {
  struct Boss {
    const char* escena;
    int progreso;
    const char* archivo;
    bool espadaPrimero;   // the sword comes before his blow in a frame
  };
  for (const Boss& b : {Boss{"level10", 10, "BossForgotten", false}, Boss{"level20", 20, "BossShadow", true},
                        Boss{"level30", 30, "BossVira", true}}) {
    SCOPED_TRACE(b.escena);
    bootBoss(b.escena, b.progreso, b.archivo, 1);
    freeze();
    ASSERT_TRUE(startFight());
    parkFoes({1});   // Vira's zombies
    for (int i = 1; i <= numEnemigos(); ++i) calm(i);
    if (const BolaJefe* bola = boss()->bola()) bola->sprite()->isVisible = false;
    game().HP = game().HPMax = 500;
    const auto jefe = this->jefe();
    turnAt("flechaDerecha", jefe->x - 200, jefe->y);
    // Beside him, in the sword's box and within his reach.
    put(heroe(), jefe->x - 20, jefe->y);
    step();
    // His blow ready in the swing's frame where it comes after the sword.
    rec().EnemyHitLock[1] = !b.espadaPrimero;
    rec().EnemyHP[1] = game().Atack - 1;
    swing();
    ASSERT_LT(rec().hp(1), 0) << "the sword struck him";
    EXPECT_EQ(game().HP, 500) << "no blow in the frame the sword left him below 0 HP";
    // Ready again in the next frame, before his death check in two of them.
    rec().EnemyHitLock[1] = false;
    step();
    EXPECT_TRUE(rec().dead(1));
    EXPECT_EQ(game().HP, 500) << "no blow in the frame he is found dead";
    EXPECT_TRUE(room()->crystal()->isVisible);
    step(30);
    EXPECT_EQ(game().HP, 500);
    EXPECT_FALSE(room()->finNivel());
  }
}

TEST_F(BossRules, EveryFightThrowsItsFirstBallLeftFromShadowMansTile) {
  fightFrozen();
  auto b = bolaSprite();
  ASSERT_TRUE(b->isVisible);
  EXPECT_EQ(bola()->direccion(), "left");
  // Thrown at the close, four frames back, from his tile; the fight's listeners that the
  // close's touch started run from the next frame: 8 px a frame in the three since.
  EXPECT_FLOAT_EQ(b->y, kShadowManTile.y);
  EXPECT_FLOAT_EQ(b->x, kShadowManTile.x - 8 * 3);
  // He turns to face a hero on his right: the next ball flies right.
  put(heroe(), kShadowManTile.x + 150, kShadowManTile.y + 150);
  step();
  ASSERT_TRUE(rec().faces(1, Dir::Derecha));
  const int throws = throwSounds();
  ASSERT_GT(framesUntil([&] { return throwSounds() > throws; }, 200), 0);
  EXPECT_EQ(bola()->direccion(), "right");
  step();
  // Thrown from where he stands (held still since the start), moved in its throw's frame and this one.
  EXPECT_FLOAT_EQ(b->x, jefe()->x + 8 * 2);

  // A death and a continue while it flies right: the new fight starts left.
  const pf::OwnerId was = room()->ownerId();
  dieByRestart();
  waitForPrompt();
  EXPECT_EQ(bola()->direccion(), "right") << "still in flight after the death";
  tapTitle("continueSiButton");
  ASSERT_TRUE(nextVisit(was));
  ASSERT_EQ(scene(), "level20");
  freeze();
  put(heroe(), kKeepStart.x, 224);
  ASSERT_TRUE(startFight());
  EXPECT_EQ(bola()->direccion(), "left");
  EXPECT_LT(bolaSprite()->x, kShadowManTile.x);
  EXPECT_FLOAT_EQ(bolaSprite()->y, kShadowManTile.y);
}

}  // namespace
}  // namespace ostrevia::testing
