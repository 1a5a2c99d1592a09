// level11, the stone door, on the real scene (the clock and music it starts
// are in stage_start_test.cpp): the door's looks and foe HUD by its hit
// points, the sword's box in front of the weapon, the balls' reach, a whole
// door after a continue, the exit crystal held back by a swing, every way
// out leaving nothing, a look at the room, and the route that wins it.
// Where a test needs exact distances the physics is frozen and the hero and
// the balls are put, never walked.
#include <algorithm>
#include <string>
#include <vector>

#include "support/exits.h"
#include "support/level11_route.h"
#include "support/rooms_monsters.h"

namespace ostrevia::testing {
namespace {

constexpr float kDoorX = 320, kDoorY = 240;
// The hero pressed against the door from below.
constexpr float kFaceY = kDoorY + 32;

class Level11 : public FightFixture {
 protected:
  static pf::SpritePtr door() {
    auto all = pf::Display::findByTitle("Enemy");
    return all.empty() ? nullptr : std::dynamic_pointer_cast<pf::Sprite>(all.back());
  }
  void enter() {
    bootRoom("level11");
    freeze();
  }
  // The hero on the door's face, turned up toward it.
  void faceTheDoor() { turnAt("flechaArriba", kDoorX, kFaceY); }
  std::string hud() { return textOf("textoEnemigo"); }
};

// ---- the room as it is built ----

TEST_F(Level11, TheDoorStandsBetweenStartAndCrystalWithTheFightAsItsOnlyFoe) {
  enter();
  auto d = door();
  ASSERT_TRUE(d);
  EXPECT_FLOAT_EQ(d->x, kDoorX);
  EXPECT_FLOAT_EQ(d->y, kDoorY);
  EXPECT_EQ(d->sequence(), "full_hp");
  EXPECT_TRUE(pf::Physics::hasBody(d));
  ASSERT_TRUE(d->parent());
  EXPECT_EQ(d->parent(), room()->map()->layer("paredes"));
  EXPECT_FLOAT_EQ(heroe()->x, 320);
  EXPECT_FLOAT_EQ(heroe()->y, 368);
  EXPECT_FLOAT_EQ(room()->crystal()->x, 320);
  EXPECT_FLOAT_EQ(room()->crystal()->y, 112);
  EXPECT_EQ(numEnemigos(), 0);
  EXPECT_TRUE(find("botonAtaque"));
  EXPECT_FALSE(find("botonEnergyBall")) << "no skill at tier 0";
  EXPECT_FALSE(find("botonAccion"));
  EXPECT_EQ(room()->ordenPasos(), (std::vector<std::string>{"movimientoFrame", "CrystalCollision", "EnemyLife",
                                                            "ataquePJ", "moverEnergyBall", "lanzarSkill"}));
  for (const char* o : {"textoEnemigo", "caraEnemigo", "fondoEnemigo"}) EXPECT_FALSE(find(o)) << o;
}

TEST_F(Level11, TheHeroCannotGetPastTheStandingDoorAndWalksThroughOnceItIsBroken) {
  bootRoom("level11");   // the world runs: bodies push
  auto d = door();
  ASSERT_TRUE(d);
  for (int i = 0; i < 90; ++i) {
    fingerOn("flechaArriba");
    step();
  }
  lift();
  step();
  EXPECT_NEAR(heroe()->y, kFaceY, 1.5) << "held at the door's face";
  EXPECT_FALSE(room()->finNivel());
  game().Atack = 160;
  swingWhenReady();
  step();
  EXPECT_FALSE(pf::Physics::hasBody(d));
  LevelScene* r = room();
  holdUntilWon("flechaArriba", 120);
  EXPECT_TRUE(r->finNivel()) << "on up the cut into the crystal";
  EXPECT_TRUE(asked("level12"));
}

// ---- the door's hit points ----

// Each hit takes the sword's Atack, set for that swing.
TEST_F(Level11, TheDoorsLookAndHudFollowItsHitPointsAndItBreaksAFrameAfterTheLastHit) {
  enter();
  auto d = door();
  faceTheDoor();
  struct Case {
    int atack;
    int hp;
    const char* look;
    pf::Color colour;
  };
  for (const Case& c : {Case{47, 113, "full_hp", kGreen}, Case{1, 112, "half_hp", kYellow},
                        Case{55, 57, "half_hp", kYellow}, Case{1, 56, "low_hp", kYellow},
                        Case{6, 50, "low_hp", kYellow}, Case{9, 41, "low_hp", kYellow}, Case{1, 40, "low_hp", kRed},
                        Case{39, 1, "low_hp", kRed}}) {
    game().Atack = c.atack;
    swingWhenReady();
    step();   // the look follows in the next frame
    EXPECT_EQ(hud(), "HP: 160 / " + std::to_string(c.hp));
    EXPECT_EQ(colourOf(find("textoEnemigo")), c.colour) << c.hp;
    EXPECT_EQ(d->sequence(), c.look) << c.hp;
    EXPECT_TRUE(find("caraEnemigo")) << c.hp;
    EXPECT_TRUE(find("fondoEnemigo")) << c.hp;
  }
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 8);
  // The killing hit hides the HUD at once; the door goes one frame later,
  // in silence.
  game().Atack = 5;   // to -4: never shown
  swingWhenReady();
  for (const char* o : {"textoEnemigo", "caraEnemigo", "fondoEnemigo"}) EXPECT_FALSE(find(o)) << o;
  EXPECT_TRUE(d->isVisible) << "still there in the frame of the hit";
  EXPECT_TRUE(pf::Physics::hasBody(d));
  const size_t logged = pf::Audio::log().size();
  step();
  EXPECT_FALSE(d->isVisible);
  EXPECT_FALSE(pf::Physics::hasBody(d));
  EXPECT_EQ(pf::Audio::log().size(), logged) << "no sound at the break";
  // A broken door takes no more hits.
  swingWhenReady();
  step(3);
  EXPECT_EQ(plays("audio/SE/Slash2.mp3"), 9);
  EXPECT_FALSE(find("textoEnemigo"));
  EXPECT_FALSE(room()->finNivel());
}

// The swing's box stands in front of the weapon (8 px right of the hero and
// 5 above when he faces up): the door's centre must lie from 36 px left to
// 36 right of it and up to 56 above it.
TEST_F(Level11, OnlyASwingTowardTheDoorFromItsBoxStrikesIt) {
  struct Case {
    const char* arrow;
    float x, y;
    bool strikes;
  };
  const Case cases[] = {
      {"flechaArriba", kDoorX, kFaceY, true},         {"flechaIzquierda", kDoorX, kFaceY, false},
      {"flechaDerecha", kDoorX, kFaceY, false},       {"flechaAbajo", kDoorX, kFaceY, false},
      {"flechaArriba", kDoorX, kDoorY + 61, true},    {"flechaArriba", kDoorX, kDoorY + 62, false},
      {"flechaArriba", kDoorX + 28, kFaceY, true},    {"flechaArriba", kDoorX + 29, kFaceY, false},
      {"flechaArriba", kDoorX - 44, kFaceY, true},    {"flechaArriba", kDoorX - 45, kFaceY, false},
  };
  enter();
  game().Atack = 1;
  int hits = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
    turnAt(c.arrow, c.x, c.y);
    swingWhenReady();
    step();
    hits += c.strikes;
    EXPECT_EQ(plays("audio/SE/Slash2.mp3"), hits);
    if (hits > 0) {
      EXPECT_EQ(hud(), "HP: 160 / " + std::to_string(160 - hits));
    }
  }
}

TEST_F(Level11, AContinueBringsTheDoorBackWhole) {
  enter();
  faceTheDoor();
  game().Atack = 120;
  swingWhenReady();
  step();
  ASSERT_EQ(door()->sequence(), "low_hp");
  ASSERT_TRUE(continueYes());
  auto d = door();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->sequence(), "full_hp");
  EXPECT_TRUE(pf::Physics::hasBody(d));
  EXPECT_FALSE(find("textoEnemigo")) << "the HUD waits for the first hit again";
  EXPECT_EQ(game().secondsLeft, 20);
  faceTheDoor();
  game().Atack = 1;
  swingWhenReady();
  EXPECT_EQ(hud(), "HP: 160 / 159");
}

// ---- the skill balls ----

class Level11Balls : public Level11 {
 protected:
  void SetUp() override {
    Level11::SetUp();
    presetSave("Cron_Sk.txt", "3");   // the second tier: one ball, Power + Atack
  }
  // Casts one ball (facing down, so it flies down) and returns it.
  pf::SpritePtr cast() {
    for (int i = 0; i < 120 && room()->accionState().enfriamientoSkill; ++i) step();
    game().MP = game().MPMax;
    const int before = room()->hero().indiceBola;
    pressSkill();
    step();
    releaseSkill();
    auto b = ball(before);
    return b && b->isVisible ? b : nullptr;
  }
};

TEST_F(Level11Balls, ABallStrikesTheDoorWithinThirtyTwoPixelsAndLeavesPowerAsItWas) {
  enter();
  ASSERT_EQ(game().Skill, 2);
  EXPECT_TRUE(find("botonEnergyBall"));
  auto d = door();
  ASSERT_TRUE(d);
  const double power = game().Power, dano = game().Power + game().Atack;
  put(heroe(), 96, 400);   // away from the door, facing down
  step();
  const float s = static_cast<float>(game().PJEnergyBallSpeed);
  ASSERT_GT(s, 0);
  // Each ball put so that its next step down brings it level with the door.
  struct Case {
    float side;
    bool strikes;
  };
  int hits = 0;
  for (const Case& c : {Case{33, false}, Case{-33, false}, Case{32, true}, Case{-32, true}}) {
    SCOPED_TRACE(c.side);
    auto b = cast();
    ASSERT_TRUE(b) << "no ball thrown";
    put(b, kDoorX + c.side, kDoorY - s);
    step();
    EXPECT_EQ(b->isVisible, !c.strikes);
    hits += c.strikes;
    EXPECT_EQ(plays("audio/SE/Slash2.mp3"), hits);
  }
  EXPECT_EQ(hud(), "HP: 160 / " + std::to_string(static_cast<int>(160 - 2 * dano)));
  // The door broken by the balls alone, the room left: the stat is untouched.
  for (int k = 0; k < 40 && d->isVisible; ++k) {
    auto b = cast();
    ASSERT_TRUE(b);
    put(b, kDoorX, kDoorY - s);
    step(2);
  }
  EXPECT_FALSE(pf::Physics::hasBody(d));
  LevelScene* r = room();
  put(heroe(), r->crystal()->x, r->crystal()->y);
  for (int i = 0; i < 30 && !r->finNivel(); ++i) step();
  ASSERT_TRUE(r->finNivel());
  ASSERT_TRUE(stepUntilScene("level12"));
  EXPECT_DOUBLE_EQ(game().Power, power);
}

// ---- the way out ----

TEST_F(Level11, TheExitCrystalWaitsForTheSwordToBePutAway) {
  enter();
  LevelScene* r = room();
  auto c = r->crystal();
  put(heroe(), c->x, c->y + 100);
  pressAttack();
  step();
  releaseAttack();
  ASSERT_TRUE(weapon()->isVisible) << "the swing shows";
  put(heroe(), c->x, c->y + 30);
  int frames = 0;
  while (weapon()->isVisible && frames < 60) {
    EXPECT_FALSE(r->finNivel()) << "taken during the swing, frame " << frames;
    step();
    ++frames;
  }
  ASSERT_FALSE(weapon()->isVisible);
  // The swing's end is a timer, which runs before the frame's steps.
  EXPECT_TRUE(r->finNivel()) << "taken in the frame the sword is put away";
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 1);
  EXPECT_TRUE(asked("level12"));
}

class Level11Exits : public FightFixture, public ::testing::WithParamInterface<Salida> {};

TEST_P(Level11Exits, LeavesNothingBehindWithTheDoorStruckAndABallInFlight) {
  presetSave("Cron_Sk.txt", "3");
  bootRoom("level11");
  freeze();
  pressSkill();
  step();
  releaseSkill();
  step(20);   // the cast pose has ended: a swing may start
  turnAt("flechaArriba", kDoorX, kFaceY);
  pressAttack();
  step();
  releaseAttack();
  ASSERT_TRUE(find("textoEnemigo")) << "the door was struck";
  expectLeavesNothing(*this, GetParam(), {"audio/SE/Slash2.mp3"});
}

INSTANTIATE_TEST_SUITE_P(Ways, Level11Exits, ::testing::Values(Salida::Cristal, Salida::Si, Salida::No),
                         [](const auto& info) { return std::string(nombreSalida(info.param)); });

// ---- a look, and the route ----

class Level11Play : public Stage3Fixture {};

TEST_F(Level11Play, TheRoomInPlayWithTheDoorStruck) {
  enterRoom("level11", 20);
  ASSERT_TRUE(beginRoute());
  ASSERT_TRUE(goTo({kDoorX, kFaceY}));
  fingerOn("flechaArriba");
  step();
  lift();
  pressAttack();
  step();
  releaseAttack();
  step(6);
  EXPECT_TRUE(find("Enemy"));
  EXPECT_TRUE(find("Crystal"));
  EXPECT_EQ(textOf("textoEnemigo"), "HP: 160 / 155");
  EXPECT_TRUE(find("caraEnemigo"));
  const std::string path = screenshot("stage2_level11_door");
  EXPECT_FALSE(path.empty());
}

struct Jugador {
  const char* who;
  bool comprado;      // Cron as stage one's gold buys him, or at his starting stats
  int maxSegundos;    // of the clock, the crystal's 10 s aside
};

class Level11Route : public Stage3Fixture, public ::testing::WithParamInterface<Jugador> {};

TEST_P(Level11Route, WonWithinItsShareOfTheClock) {
  const Jugador& j = GetParam();
  if (j.comprado) presetCronEtapaDos(*this);
  enterRoom("level11", 20, 11);
  if (!j.comprado) {
    ASSERT_EQ(game().Atack, 5);
    ASSERT_EQ(game().AttackSpeed, 150);
  }
  ASSERT_EQ(game().secondsLeft, 20);
  const int frame0 = pf::Engine::frame();
  ASSERT_TRUE(jugarLevel11(*this));
  const double seconds = (pf::Engine::frame() - frame0) / 30.0;
  const int used = 20 + 10 - game().secondsLeft;
  std::printf("  level11 (%s): won in %.1f s, %d s of the clock\n", j.who, seconds, used);
  EXPECT_LE(used, j.maxSegundos);
  EXPECT_LE(seconds, j.maxSegundos);
  EXPECT_TRUE(stepUntilScene("level12"));
}

INSTANTIATE_TEST_SUITE_P(Cron, Level11Route,
                         ::testing::Values(Jugador{"bought", true, 8}, Jugador{"starting", false, 19}),
                         [](const auto& info) { return std::string(info.param.who); });

}  // namespace
}  // namespace ostrevia::testing
