// Skill balls: flight per hero, tier, index and facing; balls per cast; the
// throw's look, spin and timers; the spare ball.
#include <cmath>

#include "shell/tests/combat_fixture.h"
#include "shell/toolkit/combat_common.h"

namespace ostrevia {
namespace {

using combat_test::facing;

// The flight field is the direction flag set on the ball, not always the way it travels:
// ShadowMan's ball 2 flagged Derecha moves by -10. Negative dy is up the screen.
struct FlightCase {
  const char* hero;
  int skill, index;
  Dir flight;
  float dx, dy;   // per frame at s = 10
};

class Balls : public combat_test::RigTest {
 protected:
  void SetUp() override {
    RigTest::SetUp();
    game.Speed = 4;   // s = 10
  }
  SkillState skill;
};

// Moves one ball a single step per row and compares the offset. An unknown hero still flies
// straight at tier 1 but stays put at tier 2, and tier 0 does not move even for Cron.
TEST_F(Balls, FlightPerHeroTierIndexAndFacing) {
  using D = Dir;
  // Gren's speed grows with the tier (10.5, then 11), while Vira's depends on the index: at tier 3
  // her balls 1, 2 and 3 cover 5, 7.5 and 10. Indices keep counting from cast to cast, so the
  // pattern repeats by cast size: ShadowMan throws four at tier 3, and his ball 7 flies up just as
  // ball 3 does.
  const FlightCase cases[] = {
      {"Cron", 1, 1, D::Derecha, 10, 0},          {"Gren", 1, 2, D::Izquierda, -10, 0},
      {"Nobody", 1, 1, D::Arriba, 0, -10},        {"Cron", 0, 1, D::Derecha, 0, 0},
      {"Nobody", 2, 1, D::Derecha, 0, 0},         {"Cron", 2, 1, D::Derecha, 10, 0},
      {"Cron", 3, 1, D::Derecha, 10, 1},          {"Cron", 3, 2, D::Derecha, 10, -1},
      {"Cron", 3, 1, D::Abajo, -1, 10},           {"Cron", 4, 2, D::Arriba, -1, -10},
      {"Sol", 2, 1, D::Arriba, 0.8f, -10},        {"Sol", 2, 2, D::Arriba, -0.8f, -10},
      {"Sol", 3, 1, D::Derecha, 10, 0},           {"Sol", 3, 2, D::Derecha, 10, -3},
      {"Sol", 3, 3, D::Derecha, 10, 3},           {"Sol", 3, 5, D::Izquierda, -10, 3},
      {"Gren", 2, 1, D::Abajo, 0, 10.5f},         {"Gren", 3, 1, D::Abajo, 0, 11},
      {"ShadowMan", 2, 1, D::Derecha, 10, 0},     {"ShadowMan", 2, 2, D::Derecha, -10, 0},
      {"ShadowMan", 3, 1, D::Derecha, 10, 0},     {"ShadowMan", 3, 2, D::Derecha, -10, 0},
      {"ShadowMan", 3, 3, D::Derecha, 0, -10},    {"ShadowMan", 3, 4, D::Derecha, 0, 10},
      {"ShadowMan", 3, 7, D::Derecha, 0, -10},    {"ShadowMan", 3, 8, D::Abajo, -10, 0},
      {"ForgottenKnight", 2, 1, D::Izquierda, -10, 0}, {"ForgottenKnight", 2, 2, D::Izquierda, -10, 5},
      {"ForgottenKnight", 2, 3, D::Izquierda, -10, -5}, {"ForgottenKnight", 3, 4, D::Arriba, -10, -10},
      {"ForgottenKnight", 3, 2, D::Derecha, 10, -5},    {"ForgottenKnight", 3, 3, D::Derecha, 10, 5},
      {"ForgottenKnight", 3, 5, D::Arriba, 10, -10},    {"ForgottenKnight", 3, 6, D::Arriba, 0, -10},
      {"Vira", 2, 1, D::Derecha, 5, 0},           {"Vira", 2, 2, D::Derecha, 10, 0},
      {"Vira", 3, 1, D::Abajo, 0, 5},             {"Vira", 3, 2, D::Abajo, 0, 7.5f},
      {"Vira", 3, 3, D::Abajo, 0, 10},
  };
  game.PJEnergyBallSpeed = 10;
  build();
  auto b = rig.PJEnergyBall[1];
  b->isVisible = true;
  for (const FlightCase& c : cases) {
    SCOPED_TRACE(std::string(c.hero) + " tier " + std::to_string(c.skill) + " ball " + std::to_string(c.index));
    game.PJ = c.hero;
    game.Skill = c.skill;
    // The same display object is stored under each index, so a row can test ball 8 without seven
    // throws before it.
    rig.PJEnergyBall[c.index] = b;
    // Drops the flags of the previous row; the next four lines then set exactly one direction for
    // this index.
    skill = SkillState{};
    skill.bolaDerecha[c.index] = c.flight == Dir::Derecha;
    skill.bolaIzquierda[c.index] = c.flight == Dir::Izquierda;
    skill.bolaArriba[c.index] = c.flight == Dir::Arriba;
    skill.bolaAbajo[c.index] = c.flight == Dir::Abajo;
    // Movement adds to the position, so the ball goes back to 100, 100 before each row.
    b->x = 100, b->y = 100;
    EnergyBallSimpleMovimiento(game, c.index, rig, skill);
    EXPECT_NEAR(b->x - 100, c.dx, 1e-4);
    EXPECT_NEAR(b->y - 100, c.dy, 1e-4);
  }
}

// Skill 4 lies above the highest value in the stat tables, 3, and must throw as many balls as
// Skill 3. An unknown hero gets one ball at tier 1 and none above it.
TEST_F(Balls, BallsPerCastByHeroAndTier) {
  struct Row {
    const char* hero;
    int byTier[5];   // Skill 0..4
  };
  const Row rows[] = {
      {"Cron", {0, 1, 1, 2, 2}},      {"Sol", {0, 1, 2, 3, 3}},
      {"ShadowMan", {0, 1, 2, 4, 4}}, {"Gren", {0, 1, 1, 1, 1}},
      {"ForgottenKnight", {0, 1, 3, 5, 5}}, {"Vira", {0, 1, 2, 3, 3}},
      {"Nobody", {0, 1, 0, 0, 0}},
  };
  for (const Row& r : rows)
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(ballsPerCast(r.hero, s), r.byTier[s]) << r.hero << " " << s;
}

TEST_F(Balls, HiddenOrUnflaggedBallsStayPutAndDownMeansDown) {
  game.PJ = "Cron", game.Skill = 1, game.PJEnergyBallSpeed = 10;
  build();
  auto b = rig.PJEnergyBall[1];
  b->x = 50, b->y = 50;
  skill.bolaAbajo[1] = true;
  EnergyBallSimpleMovimiento(game, 1, rig, skill);   // hidden spare
  EXPECT_EQ(b->y, 50);
  b->isVisible = true;
  // Erasing leaves no entry at all for ball 1, which is a different state from an entry holding
  // false; the step below has to cope with the missing one.
  skill.bolaAbajo.erase(1);
  EnergyBallSimpleMovimiento(game, 1, rig, skill);   // no flag set
  EXPECT_EQ(b->y, 50);
  // An entry that exists but holds false must not count as set. If its mere presence were enough,
  // the ball would go up to 40 instead of down to 60.
  skill.bolaArriba[1] = false;
  skill.bolaAbajo[1] = true;                          // down wins over a false up
  EnergyBallSimpleMovimiento(game, 1, rig, skill);
  EXPECT_EQ(b->y, 60);
  EnergyBallSimpleMovimiento(game, 42, rig, skill);   // no such ball: nothing
}

// Follows a whole cast from throw to hiding: four balls, one pose end, and a new spare ready for
// the next cast.
TEST_F(Balls, ShadowManTierThreeCastFliesFourWays) {
  game.PJ = "ShadowMan", game.Skill = 3;
  build();
  int posesEnded = 0;
  const int thrown = lanzarBolas(game, facing(Dir::Derecha), {}, rig, nullptr, skill, [&] { ++posesEnded; });
  ASSERT_EQ(thrown, 4);
  // The throw used indices 1 to 4, so the current index now names ball 5, which exists already but
  // stays hidden.
  EXPECT_EQ(rig.indiceBola, 5);
  ASSERT_TRUE(rig.PJEnergyBall[5]);
  EXPECT_FALSE(rig.PJEnergyBall[5]->isVisible);   // the new spare, 32 px right of the hero
  EXPECT_EQ(rig.PJEnergyBall[5]->x, 352);
  EXPECT_EQ(rig.PJEnergyBall[5]->title, "PJEnergyBall[5]");
  EXPECT_EQ(rig.PJEnergyBall[5]->parent(), map->layer("objetosSuperioresHeroe"));
  EXPECT_EQ(rig.heroe->sequence(), "skill_right");
  // All four balls carry the same right flag, as checked below, so the four directions come from
  // the index alone.
  const std::pair<float, float> expected[] = {{10, 0}, {-10, 0}, {0, -10}, {0, 10}};
  for (int k = 1; k <= 4; ++k) {
    auto b = rig.PJEnergyBall[k];
    EXPECT_TRUE(b->isVisible);
    EXPECT_TRUE(skill.bolaDerecha[k]);
    EXPECT_EQ(b->x, 320);
    EnergyBallSimpleMovimiento(game, k, rig, skill);
    EXPECT_FLOAT_EQ(b->x - 320, expected[k - 1].first) << k;
    EXPECT_FLOAT_EQ(b->y - 320, expected[k - 1].second) << k;
  }
  // Cast pose ends after 0.75 of the cool-down (749.84 ms at AttackSpeed 150),
  // once for the whole cast of four balls; the balls hide 4000 ms after the throw.
  pf::Engine::stepFrames(22);   // 733 ms
  EXPECT_EQ(posesEnded, 0);
  pf::Engine::stepFrames(1);    // 767 ms
  EXPECT_EQ(posesEnded, 1);
  // Brings the total to 119 frames, about 3967 ms, when the balls must still show. The two frames
  // after that reach 121, about 4033 ms. Checking one frame either side of 4000 ms avoids
  // depending on what happens exactly at frame 120.
  pf::Engine::stepFrames(120 - 23 - 1);
  EXPECT_TRUE(rig.PJEnergyBall[1]->isVisible);
  pf::Engine::stepFrames(2);
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(rig.PJEnergyBall[k]->isVisible) << k;
}

TEST_F(Balls, EndOfCastWalksAgainAndStartsTheCoolDown) {
  game.PJ = "Cron", game.Skill = 1;
  build();
  int rearmed = 0;
  // Puts the hero in the cast pose by hand, since no throw is made here; the change to walking can
  // then be seen.
  rig.heroe->setSequence("skill_left");
  EnergyBallSimpleGraficoPJ(true, facing(Dir::Izquierda), rig, skill, [&] { ++rearmed; });
  EXPECT_EQ(rig.heroe->sequence(), "skill_left");         // finished room: nothing
  EXPECT_FALSE(skill.timerEnfriamientoSkill.active());
  EnergyBallSimpleGraficoPJ(false, facing(Dir::Izquierda), rig, skill, [&] { ++rearmed; });
  EXPECT_EQ(rig.heroe->sequence(), "walking_left");
  EXPECT_TRUE(skill.timerEnfriamientoSkill.active());
  // The wait is the last quarter of the cool-down whose first three quarters hold the cast pose:
  // 749.84 / 0.75 is about 999.79 ms, and a quarter of that is 249.95 ms. Eight frames, about 267
  // ms, pass it.
  pf::Engine::stepFrames(7);    // 233 ms < 249.95 ms
  EXPECT_EQ(rearmed, 0);
  pf::Engine::stepFrames(1);
  EXPECT_EQ(rearmed, 1);
}

// Equal values in the two rotation fields mean a ball that is turned once and then holds its
// angle; different values mean it spins after the throw.
struct LookCase {
  const char* hero;
  int skill;
  Dir facing;
  int index;
  const char* sequence;
  float rotationAtOnce;   // after the throw
  float rotationAt4s;     // after the spin
};

TEST_F(Balls, ThrowLooksTurnsAndSpins) {
  // Cron's tier 1 ball spins, and the sign depends on the facing: -2040 for left, 2040 for down.
  // His tier 2 and 3 balls point along the flight instead, with 0 for down, -90 for right and 180
  // for up. Sol's spin follows the index: at tier 2 ball 1 turns by -1040 and ball 2 by 1040.
  const LookCase cases[] = {
      {"Cron", 1, Dir::Izquierda, 1, "energy_ball", 0, -2040},
      {"Cron", 1, Dir::Abajo, 1, "energy_ball", 0, 2040},
      {"Gren", 2, Dir::Abajo, 1, "energy_ball_2", 0, -2040},
      {"Vira", 3, Dir::Derecha, 1, "energy_ball_2", 0, 2040},
      {"Cron", 2, Dir::Derecha, 1, "energy_ball_2", -90, -90},
      {"Cron", 2, Dir::Abajo, 1, "energy_ball_2", 0, 0},
      {"Cron", 3, Dir::Arriba, 1, "energy_ball_3", 180, 180},
      {"Sol", 2, Dir::Derecha, 2, "energy_ball_2", 0, 1040},
      {"Sol", 2, Dir::Derecha, 1, "energy_ball_2", 0, -1040},
      {"Sol", 3, Dir::Derecha, 4, "energy_ball_3", 0, 2540},
      {"Sol", 3, Dir::Derecha, 3, "energy_ball_3", 0, -1040},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(std::string(c.hero) + " " + std::to_string(c.skill));
    game.PJ = c.hero, game.Skill = c.skill;
    build();
    skill = SkillState{};
    // The index is set before the ball is created, so the new ball lands at the index under test
    // and no earlier throws are needed.
    rig.indiceBola = c.index;
    EnergyBallSimpleCrear(game, rig);
    auto b = rig.PJEnergyBall[c.index];
    // Tier 1 has its own throw function; tiers 2 and 3 share the other one.
    if (c.skill == 1)
      EnergyBallSimpleGraficoBola(game, facing(c.facing), {}, rig, c.index, nullptr, skill, {});
    else
      EnergyBallSimpleDosGraficoBola(game, facing(c.facing), {}, rig, c.index, nullptr, skill, {});
    EXPECT_EQ(b->sequence(), c.sequence);
    EXPECT_FLOAT_EQ(b->rotation, c.rotationAtOnce);
    EXPECT_TRUE(b->isVisible);
    EXPECT_EQ(rig.heroe->sequence(), std::string("skill_") + combat::dirName(c.facing));
    // 121 frames are about 4033 ms, just past the end of the four-second spin, so the final angle
    // is read and not one on the way.
    pf::Engine::stepFrames(121);
    EXPECT_NEAR(b->rotation, c.rotationAt4s, 0.01);
  }
}

// The draw is passed in as an argument, so the four spins can be checked one by one without
// chance. Draw 1 gives 10080 degrees, 28 full turns, and draw 2 gives three turns the other way.
TEST_F(Balls, ForgottenKnightSpinsOneOfFour) {
  const float spins[] = {10080, -1080, -2080, 2080};
  Facing f;
  for (int draw = 1; draw <= 4; ++draw) {
    const BallLook look = ballLookTier2("ForgottenKnight", 3, 1, f, draw);
    EXPECT_STREQ(look.sequence, "energy_ball_3");
    EXPECT_FLOAT_EQ(look.spin, spins[draw - 1]);
  }
}

TEST_F(Balls, ThrowTintsTheButtonAndSetsOneFlag) {
  game.PJ = "Sol", game.Skill = 1;
  build();
  auto boton = pf::Display::newImageRect("elements/botonSkill.png", 136, 50);
  skill.bolaIzquierda[1] = true;   // a stale flag from nowhere is cleared
  // A throw must leave one direction set for its ball. If the old left flag survived beside the
  // new up flag, the movement step would find two directions for ball 1.
  EnergyBallSimpleGraficoBola(game, facing(Dir::Arriba), {}, rig, 1, boton, skill, {});
  EXPECT_EQ(boton->fillColor(), (pf::Color{1, 0.3f, 0.2f}));
  EXPECT_TRUE(skill.bolaArriba[1]);
  EXPECT_FALSE(skill.bolaIzquierda[1] || skill.bolaDerecha[1] || skill.bolaAbajo[1]);
  // Throwing an index that has no ball must not crash. It has to report the index, and the check
  // expects that report to be the last console line.
  EnergyBallSimpleGraficoBola(game, facing(Dir::Arriba), {}, rig, 9, boton, skill, {});   // no ball 9
  EXPECT_TRUE(pf::consoleLines().back().find("no skill ball 9") != std::string::npos);
}

}  // namespace
}  // namespace ostrevia
