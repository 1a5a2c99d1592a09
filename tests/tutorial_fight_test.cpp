// The tutorial's switch and door, its monster, its crystals, its death and
// its ways out, on the real scene. Where an exact edge matters the world is
// frozen and the hero and the monster are put where the case needs them.
#include <cmath>
#include <string>

#include "support/exits.h"
#include "support/tutorial_support.h"

namespace ostrevia::testing {
namespace {

class TutorialFight : public TutorialFixture {
 protected:
  FoeRecord& foes() { return fight()->foes(); }
  // The first box closed and lessons 2 to 4 taken at once with their boxes
  // closed: action and attack buttons shown, the monster set loose.
  void allButtons() {
    pastFirstBox();
    heroAt({2000, 250});
    step(3);
    closeAllBoxes();
    ASSERT_TRUE(find("botonAccion"));
    ASSERT_TRUE(find("botonAtaque"));
  }
  // The action button pressed and released with finger 2 while the hero
  // stands at (x, y).
  void actionAt(Point p) {
    heroAt(p);
    pressTitle("botonAccion", 2);
    step();
    releaseTitle("botonAccion", 2);
    step();
  }
};

TEST_F(TutorialFight, TheSwitchWorksTheDoorOnlyOnAReleaseInsideItsBox) {
  bootTutorialFrozen();
  allButtons();
  TutorialScene* t = tutorial();
  const auto& reja = t->reja();
  ASSERT_TRUE(reja);
  EXPECT_TRUE(t->puertaCerrada());
  EXPECT_TRUE(pf::Physics::hasBody(reja));
  EXPECT_EQ(reja->sheetFrame(), 1);
  EXPECT_EQ(t->interruptor()->sheetFrame(), 1);
  struct Case {
    float dx, dy;   // the hero's centre from the switch's
    bool works;
  };
  const Case cases[] = {{0, 0, true},     {-16, 36, true},    {16, 20, true},    {16.5f, 20, false},
                        {-16.5f, 0, false}, {0, 36.5f, false}, {0, -0.5f, false}};
  const float sx = t->interruptor()->x, sy = t->interruptor()->y;
  EXPECT_FLOAT_EQ(sx, kTutorialSwitch.x);
  EXPECT_FLOAT_EQ(sy, kTutorialSwitch.y);
  bool cerrada = true;
  for (const Case& c : cases) {
    SCOPED_TRACE("hero at (" + std::to_string(c.dx) + ", " + std::to_string(c.dy) + ") from the switch");
    const int switches = plays("audio/SE/Switch2.mp3");
    heroAt({sx + c.dx, sy + c.dy});
    pressTitle("botonAccion", 2);
    step();
    EXPECT_EQ(t->puertaCerrada(), cerrada) << "a press alone does nothing";
    EXPECT_EQ(colourOf(find("botonAccion")).g, 0.3f);
    releaseTitle("botonAccion", 2);
    step();
    EXPECT_EQ(colourOf(find("botonAccion")).g, 1.0f);
    if (c.works) cerrada = !cerrada;
    EXPECT_EQ(t->puertaCerrada(), cerrada);
    EXPECT_EQ(pf::Physics::hasBody(reja), cerrada);
    EXPECT_EQ(plays("audio/SE/Switch2.mp3") - switches, c.works ? 1 : 0);
    if (c.works) {
      EXPECT_EQ(reja->sequence(), cerrada ? "closing" : "opening");
      EXPECT_EQ(t->interruptor()->sequence(), cerrada ? "off" : "on");
    }
  }
  EXPECT_EQ(plays("audio/SE/Open5.mp3"), 2);
  EXPECT_EQ(plays("audio/SE/Open4.mp3"), 1);
}

TEST_F(TutorialFight, TheClosedDoorStopsTheHeroAndTheOpenOneLetsHimThrough) {
  bootTutorialFrozen();
  pastFirstBox();
  auto walkEast = [this](int frames) {
    pf::Physics::resume();
    for (int i = 0; i < frames; ++i) {
      fingerOn("flechaDerecha");
      step();
      closeAllBoxes();
    }
    lift();
    step();
    freeze();
  };
  // In the doorway's row, clear of the switch: east until he stops.
  heroAt({2260, 864});
  walkEast(60);
  EXPECT_NEAR(heroe()->x, 2336 - 32, 1) << "stopped at the door";
  screenshot("tutorial_door_closed");
  actionAt({2224, 891});   // right under the switch
  ASSERT_FALSE(tutorial()->puertaCerrada());
  step(10);
  screenshot("tutorial_door_open");
  heroAt({2260, 891});   // east first, then up: round the switch
  step();
  heroAt({2260, 864});
  step();
  walkEast(60);
  EXPECT_GT(heroe()->x, 2400) << "through the doorway";
}

TEST_F(TutorialFight, TheMonsterHitsForTwoOnceASecondWithinThirtyThreePixelsAndStaysPutBeforeLessonFour) {
  bootTutorialFrozen();
  pastFirstBox();
  const Point h{600, 992};
  heroAt(h);
  struct Case {
    float dx, dy;
    bool hits;
  };
  for (const Case& c : {Case{33, 0, true}, Case{0, -33, true}, Case{-33, 33, true}, Case{33.5f, 0, false},
                        Case{0, 33.5f, false}}) {
    SCOPED_TRACE("monster at (" + std::to_string(c.dx) + ", " + std::to_string(c.dy) + ")");
    foes().EnemyHitLock[1] = false;
    game().HP = game().HPMax;
    put(foe(1), h.x + c.dx, h.y + c.dy);
    step();
    EXPECT_EQ(game().HPMax - game().HP, c.hits ? 2 : 0);
  }
  // Inside the square: 2 HP at once, then 2 more each 1000 ms, and the
  // monster never moves (the cool-downs of the hits above run out first).
  parkFoes();
  step(31);
  foes().EnemyHitLock[1] = false;
  game().HP = game().HPMax;
  put(foe(1), h.x + 20, h.y);
  const int damage = plays("audio/SE/Damage1.mp3");
  step();
  EXPECT_EQ(game().HP, game().HPMax - 2);
  auto golpe = sprite("golpe1Animation");
  ASSERT_TRUE(golpe);
  EXPECT_FLOAT_EQ(golpe->x, heroe()->x);
  EXPECT_FLOAT_EQ(golpe->y, heroe()->y - 16);
  EXPECT_EQ(golpe->sequence(), "on");
  EXPECT_EQ(colourOf(heroe()).g, 0.0f);
  step(3);
  EXPECT_EQ(colourOf(heroe()).g, 1.0f) << "white again 100 ms after the hit";
  step(28);
  EXPECT_EQ(game().HP, game().HPMax - 4);
  step(30);
  EXPECT_EQ(game().HP, game().HPMax - 6);
  EXPECT_EQ(plays("audio/SE/Damage1.mp3") - damage, 3);
  EXPECT_FLOAT_EQ(foe(1)->x, h.x + 20);
  EXPECT_FLOAT_EQ(foe(1)->y, h.y);
  EXPECT_FALSE(tutorial()->persigue());
}

TEST_F(TutorialFight, LessonFourSetsTheMonsterOnTheHeroWhoseBoxDoesNotStopIt) {
  bootTutorialFrozen();
  pastFirstBox();
  put(foe(1), kTutorialMonster.x, kTutorialMonster.y);
  // Lesson 4's place with the monster 100 px off: it starts at once and
  // keeps coming, and hitting, while the box is open.
  heroAt({kTutorialMonster.x + 100, 258});
  step();
  EXPECT_TRUE(tutorial()->persigue());
  step(2);
  ASSERT_TRUE(tutorial()->cuadroAbierto(4));
  EXPECT_GT(foe(1)->x, kTutorialMonster.x);
  const int hp = game().HP;
  step(90);
  EXPECT_TRUE(tutorial()->cuadroAbierto(4));
  EXPECT_LT(game().HP, hp);
}

// The chase's rules, one frame each, from the monster's point of view.
TEST_F(TutorialFight, TheChaseStepsOnOneAxisFromAfarAndOnBothWithinThirtyPixels) {
  bootTutorialFrozen();
  pastFirstBox();
  heroAt({1000, 250});   // lesson 4: the chase runs from here on
  step(3);
  closeAllBoxes();
  ASSERT_TRUE(tutorial()->persigue());
  struct Case {
    float dx, dy;   // the hero from the monster
    float mx, my;   // the monster's step
    const char* seq;
    bool playing;
  };
  const Case cases[] = {
      {-31, 0, -1, 0, "walking_left", true},    {31, 5, 1, 0, "walking_right", true},
      {0, -30, 0, -1, "walking_up", true},      {-30, 30, 0, 1, "walking_down", true},
      {-30, 0, -1, -1, nullptr, true},          {10, -29, 1, -1, nullptr, true},
      {-10, 29, -1, 1, nullptr, true},          {29, 10, 1, 1, nullptr, true},
      {0, 10, 0, 0, nullptr, true},             {128, -128, 1, 0, "walking_right", true},
      {128.5f, 0, 0, 0, "walking_down", false}, {0, -129, 0, 0, "walking_down", false},
  };
  const Point m{1200, 600};
  for (const Case& c : cases) {
    SCOPED_TRACE("hero at (" + std::to_string(c.dx) + ", " + std::to_string(c.dy) + ") from the monster");
    foes().EnemyHitLock[1] = true;   // no hits: only the step is looked at
    game().HP = game().HPMax;
    put(foe(1), m.x, m.y);
    heroAt({m.x + c.dx, m.y + c.dy});
    const std::string before = foe(1)->sequence();
    step();
    EXPECT_FLOAT_EQ(foe(1)->x - m.x, c.mx);
    EXPECT_FLOAT_EQ(foe(1)->y - m.y, c.my);
    EXPECT_EQ(foe(1)->sequence(), c.seq ? c.seq : before);
    EXPECT_EQ(foe(1)->isPlaying(), c.playing);
  }
  EXPECT_FALSE(foes().weapon(1)->isVisible);
}

TEST_F(TutorialFight, TwoSwordHitsOfFiveKillTheMonsterWhoseHudShowsFromTheFirstAndHidesAtTheLast) {
  bootTutorialFrozen();
  allButtons();
  game().Atack = 5;
  EXPECT_FALSE(find("textoEnemigo"));
  const Point h{1200, 600};
  heroAt(h);
  // Facing down, the sword's box lies below him; the frame lets his weapon
  // come to his side (after a box his step runs last in the frame).
  auto inFront = [&] {
    calm(1);
    put(foe(1), h.x, h.y + 40);
    heroAt(h);
    step();
  };
  inFront();
  swing();
  EXPECT_EQ(foes().EnemyHP[1], 5);
  EXPECT_EQ(textOf("textoEnemigo"), "HP: 10 / 5");
  EXPECT_TRUE(find("caraEnemigo"));
  ASSERT_TRUE(find("fondoEnemigo"));
  EXPECT_FLOAT_EQ(find("fondoEnemigo")->alpha, 0.85f);
  auto espada = sprite("sword1Animation1");
  ASSERT_TRUE(espada);
  EXPECT_FLOAT_EQ(espada->x, foe(1)->x);
  EXPECT_FLOAT_EQ(espada->y, foe(1)->y);
  ASSERT_TRUE(untilSwordFree());
  inFront();
  const int deaths = plays("audio/SE/Monster3.mp3");
  swing();
  step();
  EXPECT_TRUE(foes().dead(1));
  EXPECT_EQ(plays("audio/SE/Monster3.mp3") - deaths, 1);
  EXPECT_FALSE(find("textoEnemigo"));
  EXPECT_FALSE(foe(1)->isVisible);
  EXPECT_FALSE(pf::Physics::hasBody(foe(1)));
  EXPECT_TRUE(foe(1)->parent()) << "it stays on its layer until the teardown";
  // A dead monster hits no more.
  const int hp = game().HP;
  foes().EnemyHitLock[1] = false;
  put(foe(1), h.x, h.y);
  step(40);
  EXPECT_EQ(game().HP, hp);
}

TEST_F(TutorialFight, TheTimeCrystalAddsSixtySecondsInBothModes) {
  for (const char* mode : {"normal", "easy"}) {
    SCOPED_TRACE(mode);
    bootTutorial(mode);
    freeze();
    parkFoes();
    pastFirstBox();
    const int before = game().secondsLeft;
    heroAt({kTutorialTimeCrystal.x + 16, kTutorialTimeCrystal.y + 32});
    step();
    EXPECT_EQ(game().secondsLeft, before + 60);
    EXPECT_EQ(textOf("textoBonus"), std::string(mode) == "easy" ? "50 points" : "+60s");
    EXPECT_EQ(plays("audio/SE/Powerup.mp3"), 1);
    EXPECT_FALSE(room()->crystalTime()->parent());
    step(2);
    closeAllBoxes();   // lessons 2 and 3 came on the way
    step(60);
    EXPECT_LT(game().secondsLeft, before + 60) << "the clock runs on";
    shutdown();
  }
}

TEST_F(TutorialFight, TheExitCrystalAddsTenSecondsAndLeadsToTheTutorialsVictory) {
  bootTutorialFrozen();
  LevelScene* r = room();   // alive until its teardown, after the victory is asked for
  const pf::OwnerId owner = r->ownerId();
  const int before = game().secondsLeft;
  heroAt({kTutorialCrystal.x - 16, kTutorialCrystal.y - 42});
  step();
  ASSERT_TRUE(r->finNivel());
  EXPECT_EQ(game().secondsLeft, before + 10);
  EXPECT_EQ(textOf("textoBonus"), "+10s");
  EXPECT_TRUE(asked("victoryLvlTutorial"));
  EXPECT_TRUE(r->clockTimer().paused());
  // Taken before box 1 came, on lesson 2's place (x >= 640): no box for a
  // won tutorial, and nothing of it left to fire.
  for (int i = 0; i < 200; ++i) {
    step();
    ASSERT_FALSE(boxOpen()) << "frame " << i;
  }
  EXPECT_EQ(owned(owner), 0);
}

TEST_F(TutorialFight, AHeroWhoDiesOnTheExitCrystalDoesNotTakeIt) {
  bootTutorialFrozen();
  pastFirstBox();
  game().HP = 2;
  put(foe(1), kTutorialCrystal.x + 20, kTutorialCrystal.y);
  heroAt(kTutorialCrystal);
  const int secs = game().secondsLeft;
  step();
  EXPECT_EQ(game().HP, 0);
  EXPECT_TRUE(room()->finNivel());
  EXPECT_FALSE(asked("victoryLvlTutorial"));
  EXPECT_TRUE(room()->crystal()->isVisible);
  EXPECT_EQ(game().secondsLeft, secs);
  waitForPrompt();
  step(60);
  EXPECT_TRUE(room()->crystal()->isVisible);
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 0);
}

TEST_F(TutorialFight, ABoxOpenWhenTheHeroDiesClosesAndNeverGivesHimTheControlsBack) {
  bootTutorialFrozen();
  ASSERT_GE(untilBox(), 0);
  step();
  ASSERT_TRUE(room()->controlesPausados());
  // The monster kills him while box 1 is open.
  game().HP = 2;
  put(foe(1), heroe()->x + 10, heroe()->y);
  step();
  EXPECT_EQ(game().HP, 0);
  EXPECT_FALSE(boxOpen());
  const int cancels = plays("audio/SE/Cancel1.mp3");
  waitForPrompt();
  step(100);
  EXPECT_TRUE(room()->controlesPausados());
  EXPECT_EQ(plays("audio/SE/Cancel1.mp3"), cancels);
  EXPECT_FALSE(boxOpen());
  // YES: the tutorial from its start, box 1 included.
  const pf::OwnerId first = room()->ownerId();
  tapTitle("continueSiButton");
  ASSERT_TRUE(nextVisit(first));
  EXPECT_GE(untilBox(), 0);
  closeBox();
  EXPECT_FALSE(room()->controlesPausados());
}

TEST_F(TutorialFight, EveryWayOutLeavesNothingBehind) {
  for (Salida way : {Salida::Cristal, Salida::Si, Salida::No}) {
    SCOPED_TRACE(nombreSalida(way));
    bootTutorialFrozen();
    if (way != Salida::Cristal) pastFirstBox();
    // A hit just before: the monster's cool-down and the tint are running.
    put(foe(1), heroe()->x + 10, heroe()->y);
    step();
    parkFoes();
    heroAt({700, 992});
    step(3);
    // Out by the crystal with boxes 1 and 2 open; by the prompt with the
    // Restart button back.
    if (way != Salida::Cristal) closeAllBoxes();
    expectLeavesNothing(*this, way, {"audio/SE/Chime2.mp3", "audio/SE/Cancel1.mp3", "audio/SE/Damage1.mp3"});
    if (way != Salida::Si) {
      EXPECT_FALSE(boxOpen());
    }
    shutdown();
  }
}

}  // namespace
}  // namespace ostrevia::testing
