// level6, the door-row room, on the real scene and map: the drawn doors, the
// boxes in front of them, walking through, a continue and a win.
#include "rooms2_support.h"

namespace ostrevia::testing {
namespace {

class Level6 : public RoomsFixture {
 protected:
  Level6Scene* level6() { return roomAs<Level6Scene>(); }
  // Every door shut, a wall; only the drawn door of each row not locked.
  void expectFreshDoors() {
    Level6Scene* r = level6();
    ASSERT_TRUE(r);
    for (int n = 1; n <= Level6Scene::kPuertas; ++n) {
      const auto& door = r->puerta(n);
      EXPECT_EQ(door->sheetFrame(), 1) << "door " << n;
      EXPECT_TRUE(pf::Physics::hasBody(door)) << "door " << n;
      EXPECT_EQ(door->title, "Puerta" + std::to_string(n));
      bool drawn = false;
      for (int f = 1; f <= Level6Scene::kFilas; ++f) drawn = drawn || r->puertaAbierta(f) == n;
      EXPECT_EQ(r->puertaBloqueada(n), !drawn) << "door " << n;
    }
  }
};

TEST_F(Level6, EachBuildDrawsOneDoorPerRowFromTheGeneratorAndAContinueDrawsAnew) {
  bootRoom("level6");
  expectFreshDoors();
  EXPECT_EQ(clockText(), "00:20") << "the clock is carried, not started";
  constexpr int kFirst[4] = {1, 4, 8, 13}, kLast[4] = {3, 7, 12, 18};
  for (unsigned long long seed : {7ull, 7ull, 99ull, 2024ull}) {
    tapTitle("botonMenu");
    waitForPrompt();
    pf::Random::seed(seed);
    int expected[4];
    for (int f = 0; f < 4; ++f) expected[f] = pf::Random::range(kFirst[f], kLast[f]);
    pf::Random::seed(seed);
    ASSERT_TRUE(answerYes());
    ASSERT_EQ(pf::SceneManager::currentName(), "level6");
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(level6()->puertaAbierta(f), expected[f - 1]) << "seed " << seed;
    expectFreshDoors();
    EXPECT_FLOAT_EQ(heroe()->x, 240);
    EXPECT_FLOAT_EQ(heroe()->y, 1520);
  }
  EXPECT_EQ(game().continue_, 4);
}

TEST_F(Level6, OnlyTheBoxInFrontOfTheDrawnDoorOpensItOnce) {
  bootRoom("level6");
  Level6Scene* r = level6();
  const int drawn = r->puertaAbierta(1);
  const int locked = drawn == 1 ? 2 : 1;
  const float cx = r->puerta(drawn)->x, cy = r->puerta(drawn)->y;
  ASSERT_FLOAT_EQ(cy, 1264);
  // Just outside the box, between two doors, and a locked door held for 2 s.
  struct Miss { float x, y; const char* what; };
  const Miss misses[] = {{cx - 11, cy + 34, "one pixel left"},   {cx + 11, cy + 34, "one pixel right"},
                         {cx, cy + 35, "one pixel below"},       {cx, cy - 1, "above its centre"},
                         {cx + 64, cy + 32, "between two doors"}};
  for (const Miss& m : misses) {
    placeHero(m.x, m.y);
    EXPECT_FALSE(r->puerta(drawn)->isPlaying()) << m.what;
    EXPECT_FALSE(r->puertaBloqueada(drawn)) << m.what;
  }
  placeHero(r->puerta(locked)->x, cy + 20);
  step(59);
  EXPECT_EQ(r->puerta(locked)->sheetFrame(), 1);
  EXPECT_TRUE(pf::Physics::hasBody(r->puerta(locked)));
  EXPECT_EQ(plays("audio/SE/Open5.mp3"), 0);
  // The box's corner: 10 px left, 34 px below.
  placeHero(cx - 10, cy + 34);
  EXPECT_TRUE(r->puerta(drawn)->isPlaying());
  EXPECT_FALSE(pf::Physics::hasBody(r->puerta(drawn))) << "passable while it swings";
  EXPECT_TRUE(r->puertaBloqueada(drawn));
  step(20);
  EXPECT_EQ(r->puerta(drawn)->sheetFrame(), 37) << "rests open";
  placeHero(cx, cy + 30);
  step(30);
  EXPECT_EQ(plays("audio/SE/Open5.mp3"), 1) << "standing on, or coming back, plays nothing";
}

TEST_F(Level6, WalkingAlongAWallOpensTheDrawnDoorAndTheHeroGoesThrough) {
  bootRoom("level6");
  Level6Scene* r = level6();
  const int drawn = r->puertaAbierta(1);
  const int locked = drawn == 3 ? 1 : 3;
  // Pressed against a locked door from below he stands 32 px under its centre.
  ASSERT_TRUE(walkTo({r->puerta(locked)->x, 1400}));
  fingerOn("flechaArriba");
  step(40);
  lift();
  step();
  EXPECT_NEAR(heroe()->y, 1296, 0.5f);
  EXPECT_EQ(r->puerta(locked)->sheetFrame(), 1);
  // Along the wall to the drawn door: it opens as he arrives, with no button.
  ASSERT_TRUE(walkTo({r->puerta(drawn)->x, heroe()->y}));
  EXPECT_FALSE(pf::Physics::hasBody(r->puerta(drawn)));
  EXPECT_EQ(plays("audio/SE/Open5.mp3"), 1);
  ASSERT_TRUE(walkTo({r->puerta(drawn)->x, 1240}, 60)) << "through the open door";
  screenshot("level6_through_a_door");
}

TEST_F(Level6, APlayerTryingTheDoorsInTurnWinsWithinTheClock) {
  bootRoom("level6");
  Level6Scene* r = level6();
  const pf::OwnerId owner = r->ownerId();
  const int frames0 = pf::Engine::frame();
  ASSERT_TRUE(playLevel6());
  const double seconds = (pf::Engine::frame() - frames0) / 30.0;
  EXPECT_LT(seconds, 20) << "trying the doors one after the other, within the clock it came with";
  EXPECT_GT(game().secondsLeft, 0);
  EXPECT_EQ(pf::SceneManager::requests().back(), "level7");
  step(2);
  EXPECT_EQ(owned(owner), 0) << "doors, bodies and checks die with the room";
}

}  // namespace
}  // namespace ostrevia::testing
