// deathMatch2, the endless zombies, on the real scene: the spawner's times,
// spawn points and strength bands, the zombies' own chase, the run's end by
// a contact hit (nothing comes, moves or hits after it), Restart, the skill's
// bonus kept to the scene, the one hand-over to "victoryDeathMatch2", nothing
// of a run left after it, a play-through on the real controls, and the
// arena in play in the three languages. Where an exact place matters the
// world is frozen and the hero and zombies are put where the case needs them.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "languages/texts.h"
#include "support/challenge_dm2.h"

namespace ostrevia::testing {
namespace {

constexpr int kFps = 30;
const char* const kPush = "audio/SE/Push.mp3";
const char* const kContact = "audio/SE/Damage1.mp3";
const char* const kRoar = "audio/SE/Monster7.mp3";
const Point kHere{300, 300};   // an open spot of the yard, away from the spawn tiles

int frameOf(double seconds) { return static_cast<int>(std::lround(seconds * kFps)); }

class Dm2 : public Dm2Fixture {
 protected:
  // A frozen arena with the hero at kHere, every zombie parked far away.
  void bootFrozenHere() {
    bootDm2();
    freeze();
    put(heroe(), kHere.x, kHere.y);
    parkFoes();
    step();
  }
  // Steps (the hero immortal) until zombie n exists; the frames it took.
  int untilZombie(int n, int maxFrames) {
    int f = 0;
    while (numEnemigos() < n && f < maxFrames) {
      stepImmortal();
      ++f;
    }
    EXPECT_GE(numEnemigos(), n) << "zombie " << n << " never came";
    return f;
  }
  std::string counter() { return textOf("contadorTexto"); }
};

// ---- the spawner ----

TEST_F(Dm2, ZombiesComeEveryThreeSecondsThenSoonerAtTheThreeSpawnPointsInTurn) {
  bootDm2Undrawn();
  ZombiesScene* s = dm2();
  // Built with the scene: zombie 1 stands at tile (13, 5) when it is shown.
  ASSERT_EQ(numEnemigos(), 1);
  EXPECT_EQ(s->numGeneraciones(), 1);
  EXPECT_NEAR(foe(1)->x, 400, 1.5);
  EXPECT_NEAR(foe(1)->y, 144, 1.5);
  EXPECT_EQ(foe(1)->title, "Enemy[1]");
  EXPECT_EQ(plays(kPush), 0) << "the log was cleared after the build";
  EXPECT_EQ(s->ordenPasos(), (std::vector<std::string>{"movimientoFrame", "comprobarMuerteEnemigos",
                                                       "EnemyMovimiento", "EnemyDamage", "ataquePJ",
                                                       "moverEnergyBall", "lanzarSkill"}));
  ASSERT_TRUE(s->timerOleada() && s->timerOleada()->active());
  // Zombie n's time after the build, counted from zombie 2's (3 s).
  const std::vector<std::pair<int, double>> kTimes = {{2, 3},  {3, 6},   {4, 9},   {5, 12},
                                                      {10, 27}, {11, 30}, {12, 32.5}};
  const int at2 = untilZombie(2, frameOf(3) + 2);
  int elapsed = 0;
  for (const auto& [n, seconds] : kTimes) {
    SCOPED_TRACE("zombie " + std::to_string(n));
    elapsed += untilZombie(n, frameOf(seconds - 3) - elapsed + 2);
    EXPECT_EQ(elapsed, frameOf(seconds - 3));
    EXPECT_EQ(numEnemigos(), n);
    EXPECT_EQ(s->numGeneraciones(), n);
    EXPECT_EQ(plays(kPush), n - 1);
    // Spawn points by n mod 3: 1 at (13, 5), 2 at (22, 12), 0 at (4, 10);
    // a zombie has made at most one step of 1 px when it is first seen.
    const Point want = n % 3 == 1 ? Point{400, 144} : n % 3 == 2 ? Point{688, 368} : Point{112, 304};
    EXPECT_NEAR(foe(n)->x, want.x, 1.5);
    EXPECT_NEAR(foe(n)->y, want.y, 1.5);
  }
  EXPECT_GT(at2, frameOf(3) - 3) << "zombie 2 came early";
  // 10 and 11 are of one strength although 11 opens the second band.
  const FoeRecord& z = zombies();
  EXPECT_EQ(z.EnemyHPMax[10], z.EnemyHPMax[11]);
  EXPECT_EQ(z.EnemyAtack[10], z.EnemyAtack[11]);
}

// The first zombie of each band, from the real spawner in one run of 245 s
// (the hero immortal, killing nothing): its stats and the time it came.
TEST_F(Dm2, EachBandsFirstZombieHasTheBandsStrengthAndComesOnTime) {
  struct Band {
    int call;
    double hp, atack, cooldown, speed;
    bool taunt;
    double at;   // s after the build
  };
  const std::vector<Band> kBands = {
      {1, 60, 4, 1000, 1, false, 0},     {11, 60, 4, 1000, 1, false, 30},  {21, 80, 6, 900, 1, false, 55},
      {41, 80, 6, 800, 1, false, 95},    {61, 120, 6, 700, 1, true, 131},  {81, 160, 7, 600, 1, true, 163},
      {101, 250, 10, 500, 1, true, 189}, {121, 400, 10, 400, 1, true, 209}, {161, 1000, 50, 300, 4, true, 245},
  };
  bootDm2Undrawn(11);
  // Frames since the build, counted from zombie 2's coming at 3 s (the
  // first test shows that it does).
  untilZombie(2, frameOf(3) + 2);
  int since = frameOf(3);
  for (const Band& b : kBands) {
    SCOPED_TRACE("call " + std::to_string(b.call));
    if (b.call > 1) {
      since += untilZombie(b.call, frameOf(b.at) - since + 2);
      EXPECT_EQ(since, frameOf(b.at));
    }
    const FoeRecord& z = zombies();
    const int i = b.call;   // one zombie per call while the run is on
    EXPECT_EQ(z.EnemyHPMax[i], b.hp);
    EXPECT_EQ(z.EnemyHP[i], b.hp);
    EXPECT_EQ(z.EnemyAtack[i], b.atack);
    EXPECT_EQ(z.EnemyCooldownTime[i], b.cooldown);
    EXPECT_EQ(z.EnemySpeed[i], b.speed);
    EXPECT_EQ(z.EnemyTaunt[i], b.taunt);
    EXPECT_EQ(z.EnemyPow[i], 0);
    EXPECT_EQ(z.EnemyVision[i], 640);
    EXPECT_EQ(z.EnemyContact[i], 33);
  }
  // No cap: the last band comes every 500 ms.
  EXPECT_EQ(untilZombie(162, frameOf(0.5) + 2), frameOf(0.5));
  EXPECT_EQ(untilZombie(163, frameOf(0.5) + 2), frameOf(0.5));
  EXPECT_EQ(zombies().EnemyHPMax[163], 1000);
}

// ---- the chase ----

struct ChaseCase {
  const char* what;
  float dx, dy;                 // the zombie's place from the hero
  bool taunt;
  std::optional<Dir> before;    // its facing before the frame
  float mx, my;                 // its step in the frame
  std::optional<Dir> after;
  const char* sequence;         // what it shows after the frame
  bool playing;
};

TEST_F(Dm2, TheChaseClosesOnXThenYAndStandsOrPushesWithin33Pixels) {
  const std::vector<ChaseCase> kCases = {
      {"33 px right: steps left", 33, 0, false, std::nullopt, -1, 0, Dir::Izquierda, "walking_left", true},
      {"33 px left: steps right", -33, 0, false, std::nullopt, 1, 0, Dir::Derecha, "walking_right", true},
      {"33 px below: steps up", 0, 33, false, std::nullopt, 0, -1, Dir::Arriba, "walking_up", true},
      {"33 px above: steps down", 0, -33, false, std::nullopt, 0, 1, Dir::Abajo, "walking_down", true},
      {"far on both axes: x first", 200, 200, false, Dir::Arriba, -1, 0, Dir::Izquierda, "walking_left", true},
      {"32 px right: stands", 32, 0, false, Dir::Izquierda, 0, 0, Dir::Izquierda, "walking_left", true},
      {"32 px right, taunt: pushes on", 32, 0, true, Dir::Izquierda, -1, 0, Dir::Izquierda, "walking_left", true},
      {"32 px below, taunt facing up: pushes up", 20, 32, true, Dir::Arriba, 0, -1, Dir::Arriba, "walking_up", true},
      {"close, taunt, no facing: stands", 10, 10, true, std::nullopt, 0, 0, std::nullopt, "walking_down", false},
      {"640 px off: in sight", 640, 0, false, std::nullopt, -1, 0, Dir::Izquierda, "walking_left", true},
      {"641 px off: stands on walking_down", 641, 0, true, Dir::Izquierda, 0, 0, std::nullopt, "walking_down", false},
      {"641 px above: stands", 0, -641, false, Dir::Abajo, 0, 0, std::nullopt, "walking_down", false},
  };
  bootFrozenHere();
  FoeRecord& z = zombies();
  const auto& h = heroe();
  for (const ChaseCase& c : kCases) {
    SCOPED_TRACE(c.what);
    put(h, kHere.x, kHere.y);
    auto zz = foe(1);
    put(zz, kHere.x + c.dx, kHere.y + c.dy);
    z.EnemyTaunt[1] = c.taunt;
    z.clearFacing(1);
    zz->setSequence("walking_down");
    if (c.before) {
      z.setFacing(1, *c.before);
      zz->setSequence(walkingSequence(*c.before));
      zz->play();
    }
    stepImmortal();
    EXPECT_FLOAT_EQ(zz->x - (kHere.x + c.dx), c.mx);
    EXPECT_FLOAT_EQ(zz->y - (kHere.y + c.dy), c.my);
    EXPECT_EQ(z.facing(1), c.after);
    EXPECT_EQ(zz->sequence(), c.sequence);
    EXPECT_EQ(zz->isPlaying(), c.playing);
    if (!c.playing) {
      EXPECT_EQ(zz->frame(), 1);
    }
    EXPECT_FALSE(z.EnemyArma[1]->isVisible) << "a zombie never shows its weapon";
    EXPECT_EQ(zz->parent(), room()->map()->layer("paredes")) << "zombies stay on paredes";
  }
}

TEST_F(Dm2, AZombieBuiltWithin33PixelsOfTheHeroHasNoFacingAndStandsEvenWithTaunt) {
  bootFrozenHere();
  // The hero waits beside spawn point 2 for zombie 2.
  const Point p2 = pixelOf(aparicionZombie(2));
  put(heroe(), p2.x + 20, p2.y - 20);
  untilZombie(2, frameOf(3) + 2);
  auto z2 = foe(2);
  zombies().EnemyTaunt[2] = true;
  const float x = z2->x, y = z2->y;
  stepImmortal(20);
  EXPECT_FLOAT_EQ(z2->x, x);
  EXPECT_FLOAT_EQ(z2->y, y);
  EXPECT_FALSE(zombies().facing(2).has_value());
  // The hero steps off: it takes a facing and walks.
  put(heroe(), p2.x + 120, p2.y - 20);
  stepImmortal();
  EXPECT_EQ(zombies().facing(2), Dir::Derecha);
  EXPECT_FLOAT_EQ(z2->x, x + 1);
}

TEST_F(Dm2, AZombiesBlowShowsCentredOnTheHero) {
  bootFrozenHere();
  still(1);
  put(foe(1), kHere.x + 20, kHere.y - 10);
  const int contacts = plays(kContact);
  stepImmortal();
  ASSERT_EQ(plays(kContact), contacts + 1) << "the zombie struck";
  const auto fx = fight()->golpes().e1SwordAnimation;
  ASSERT_TRUE(fx);
  EXPECT_TRUE(fx->isVisible);
  EXPECT_EQ(fx->sequence(), "on");
  EXPECT_FLOAT_EQ(fx->x, heroe()->x);
  EXPECT_FLOAT_EQ(fx->y, heroe()->y);
}

// ---- the end of a run ----

class Dm2End : public Dm2 {
 protected:
  // Frozen at kHere facing up; zombie 1 killed by the sword (count 1); then,
  // 50 frames after zombie 2 came (40 before zombie 3 is due), zombie 2 put
  // beside the hero with his HP at its blow: the hit that ends the run.
  // Returns false if the run did not end there.
  void killOneThenDie() {
    bootFrozenHere();
    turnAt("flechaArriba", kHere.x, kHere.y);
    put(foe(1), kHere.x, kHere.y - 40);
    killWithSword(1);
    ASSERT_TRUE(zombies().dead(1));
    ASSERT_EQ(counter(), "1");
    untilZombie(2, frameOf(3) + 2);
    stepImmortal(50);
    game().HPMax = 50;
    game().HP = static_cast<int>(zombies().EnemyAtack[2]);
    put(foe(2), kHere.x + 10, kHere.y);
    step();
    ASSERT_TRUE(room()->finNivel());
    ASSERT_EQ(game().HP, 0);
  }
};

TEST_F(Dm2End, AfterTheFatalHitNothingComesMovesOrHitsAndTheCountStays) {
  killOneThenDie();
  ZombiesScene* s = dm2();
  const int calls = s->numGeneraciones(), pushes = plays(kPush), hits = plays(kContact);
  const float x2 = foe(2)->x, y2 = foe(2)->y;
  EXPECT_EQ(heroe()->sequence(), "muerto");
  // The sword tried again: nothing.
  zombies().EnemyHP[2] = 1;
  pressAttack();
  step();
  releaseAttack();
  // Zombie 3's call comes in the wait, past zombie 2's 1000 ms cool-down.
  step(40);
  EXPECT_FALSE(asked("victoryDeathMatch2"));
  EXPECT_EQ(s->numGeneraciones(), calls + 1) << "the call that finds the run over counts";
  EXPECT_EQ(numEnemigos(), 2);
  EXPECT_EQ(plays(kPush), pushes);
  EXPECT_EQ(plays(kContact), hits);
  EXPECT_EQ(game().HP, 0);
  EXPECT_FLOAT_EQ(foe(2)->x, x2);
  EXPECT_FLOAT_EQ(foe(2)->y, y2);
  EXPECT_FALSE(zombies().dead(2));
  EXPECT_EQ(counter(), "1");
  EXPECT_EQ(s->cuenta(), 1);
  EXPECT_EQ(textOf("textoHPHeroe"), "HP: 50 / 0");
}

TEST_F(Dm2End, ADeathHandsTheCountToItsResultSceneOnce1500MsLaterAndRestartWaits) {
  killOneThenDie();
  espiarResultado();
  EXPECT_EQ(game().enemigosDm2, 0) << "nothing handed over before the wait ends";
  step(10);
  tapTitle("botonMenu");   // in the wait: does nothing
  EXPECT_FALSE(asked("menu"));
  const int wait = 12 + framesUntilAsked("victoryDeathMatch2", 60);
  EXPECT_NEAR(wait, frameOf(1.5), 1);
  EXPECT_TRUE(consoleHas("CONTADOR ENEMIGOS: 1"));
  ASSERT_TRUE(stepUntilScene("victoryDeathMatch2"));
  step(120);
  EXPECT_EQ(entrega_.shows, 1);
  EXPECT_EQ(entrega_.enemigos, 1);
  const auto& r = pf::SceneManager::requests();
  EXPECT_EQ(std::count(r.begin(), r.end(), "victoryDeathMatch2"), 1);
  EXPECT_EQ(std::count(r.begin(), r.end(), "menu"), 0);
}

TEST_F(Dm2, RestartLeavesForTheMenuAndTheNextEntryStartsFromNoKillsAndZombieOne) {
  bootFrozenHere();
  turnAt("flechaArriba", kHere.x, kHere.y);
  put(foe(1), kHere.x, kHere.y - 40);
  killWithSword(1);
  ASSERT_EQ(counter(), "1");
  untilZombie(2, frameOf(3) + 2);
  // "began" alone does nothing; "ended" leaves at once.
  pressTitle("botonMenu");
  step();
  EXPECT_FALSE(asked("menu"));
  releaseTitle("botonMenu");
  step();
  EXPECT_TRUE(asked("menu"));
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 1);
  EXPECT_EQ(game().enemigosDm2, 1);
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_FALSE(asked("victoryDeathMatch2"));
  pf::SceneManager::gotoScene("deathMatch2", pf::Effect::Fade, 50);
  ASSERT_TRUE(stepUntilScene("deathMatch2"));
  ZombiesScene* s = dm2();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->cuenta(), 0);
  EXPECT_EQ(counter(), "0");
  EXPECT_EQ(numEnemigos(), 1);
  EXPECT_EQ(s->numGeneraciones(), 1);
  EXPECT_NEAR(foe(1)->x, 400, 3);
  EXPECT_NEAR(foe(1)->y, 144, 3);
  EXPECT_FALSE(s->finNivel());
}

// ---- every way out leaves nothing ----

enum class Salida2 { Restart, Muerte };

class Dm2Exits : public Dm2End, public ::testing::WithParamInterface<Salida2> {};

TEST_P(Dm2Exits, NothingOfTheRunIsLeftOrFiresAfterItsTeardown) {
  pf::OwnerId run = 0;
  if (GetParam() == Salida2::Muerte) {
    killOneThenDie();   // zombie 2's cool-down and the spawner running
    run = room()->ownerId();
  } else {
    // Restart while the spawner and a zombie's cool-down run.
    bootFrozenHere();
    put(foe(1), kHere.x + 10, kHere.y - 10);
    stepImmortal(5);
    ASSERT_TRUE(zombies().hitLock(1));
    run = room()->ownerId();
    tapTitle("botonMenu");
    ASSERT_TRUE(asked("menu"));
  }
  for (int i = 0; i < 120 && LevelFixture::owned(run) != 0; ++i) step();
  ASSERT_EQ(LevelFixture::owned(run), 0);
  const int pushes = plays(kPush), hits = plays(kContact), roars = plays(kRoar);
  for (int i = 0; i < 200; ++i) {
    step();
    ASSERT_EQ(LevelFixture::owned(run), 0) << "frame " << i;
  }
  EXPECT_EQ(plays(kPush), pushes);
  EXPECT_EQ(plays(kContact), hits);
  EXPECT_EQ(plays(kRoar), roars);
}

INSTANTIATE_TEST_SUITE_P(Ways, Dm2Exits, ::testing::Values(Salida2::Restart, Salida2::Muerte),
                         [](const auto& i) { return i.param == Salida2::Restart ? "Restart" : "Death"; });

// ---- the skill's bonus ----

TEST_F(Dm2, CronsTierTwoBallTakesPowerPlusAtackAndTheNextEntryStartsAgainFromPower) {
  presetSave("Cron_Sk.txt", "3");   // tier 2: one ball of Power + Atack
  boot("menu");
  game().Power = 20;
  game().Atack = 12;
  auto enterAndStrike = [this] {
    pf::SceneManager::gotoScene("deathMatch2", pf::Effect::Fade, 50);
    ASSERT_TRUE(stepUntilScene("deathMatch2"));
    ASSERT_EQ(game().Skill, 2);
    EXPECT_DOUBLE_EQ(fight()->powerBase(), 20);
    freeze();
    put(heroe(), kHere.x, kHere.y);   // facing down: the ball flies down
    parkFoes();
    step();
    game().MP = game().MPMax;
    const int first = room()->hero().indiceBola;
    pressSkill();
    step();
    releaseSkill();
    auto b = ball(first);
    ASSERT_TRUE(b && b->isVisible) << "no ball thrown";
    const float s = static_cast<float>(game().PJEnergyBallSpeed);
    put(foe(1), b->x, b->y + s + 30);   // within 32 px after the ball's next step
    stepImmortal();
    EXPECT_FALSE(b->isVisible);
    EXPECT_DOUBLE_EQ(zombies().EnemyHP[1], 60 - 32);
    EXPECT_EQ(textOf("textoEnemigo"), "HP: 60 / 28");
    EXPECT_EQ(game().Power, 20);
  };
  enterAndStrike();
  tapTitle("botonMenu");
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(game().Power, 20);
  enterAndStrike();   // 32 again, not 32 + 12
}

// ---- a play on the real controls ----

// Cron with a sword of 42 (two swings a zombie) stands where he starts,
// turns to the nearest zombie with a tap on its arrow and holds the attack
// button; after three kills he lets go and the zombies finish him.
TEST_F(Dm2, APlayOnTheRealControlsKillsThreeZombiesThenDiesAndHandsThreeOver) {
  presetSave("Cron_AT.txt", "6");
  bootDm2();
  espiarResultado();
  ASSERT_EQ(game().Atack, 42);
  ZombiesScene* s = dm2();
  bool holding = false;
  auto arrowOf = [](Dir d) {
    return d == Dir::Arriba ? "flechaArriba" : d == Dir::Abajo ? "flechaAbajo" : d == Dir::Izquierda ? "flechaIzquierda"
                                                                                                     : "flechaDerecha";
  };
  int frames = 0;
  for (; frames < 60 * kFps && !s->finNivel(); ++frames) {
    if (s->cuenta() >= 3) {
      if (holding) releaseAttack(), holding = false;
      step();
      continue;
    }
    // The nearest live zombie within reach of a swing.
    const auto& h = heroe();
    int target = 0;
    float best = 1e9f;
    for (int i = 1; i <= numEnemigos(); ++i) {
      if (!zombies().alive(i)) continue;
      const float dx = foe(i)->x - h->x, dy = foe(i)->y - h->y;
      const float d = std::max(std::fabs(dx), std::fabs(dy));
      if (d < 60 && d < best) best = d, target = i;
    }
    if (!target) {
      step();
      continue;
    }
    const float dx = foe(target)->x - h->x, dy = foe(target)->y - h->y;
    const Dir want = std::fabs(dx) >= std::fabs(dy) ? (dx > 0 ? Dir::Derecha : Dir::Izquierda)
                                                     : (dy > 0 ? Dir::Abajo : Dir::Arriba);
    if (s->facing().dir() != want) {
      if (holding) releaseAttack(), holding = false;
      tapTitle(arrowOf(want));
      continue;
    }
    // A finger down on the button while the sword was still cooling holds
    // nothing: lift it and press again once the sword is ready.
    const ActionState& st = s->accionState();
    if (holding && !st.atacando && !st.enfriamientoAtaque) releaseAttack(), holding = false;
    if (!holding && !st.enfriamientoAtaque) pressAttack(), holding = true;
    step();
  }
  ASSERT_TRUE(s->finNivel()) << "still alive after " << frames << " frames";
  EXPECT_EQ(game().HP, 0);
  EXPECT_EQ(s->cuenta(), 3);
  EXPECT_EQ(plays(kRoar), 3);
  EXPECT_EQ(counter(), "3");
  EXPECT_GE(framesUntilAsked("victoryDeathMatch2", 60), 40);
  ASSERT_TRUE(stepUntilScene("victoryDeathMatch2"));
  EXPECT_EQ(entrega_.enemigos, 3);
}

// ---- the arena in play ----

class Dm2Languages : public Dm2, public ::testing::WithParamInterface<const char*> {};

TEST_P(Dm2Languages, ACrowdInPlayWithTheRestartLabelAndCountInTheLanguage) {
  presetSave("I.txt", GetParam());
  presetSave("Cron_HP.txt", "4");   // 200 HP, healed before every frame
  bootDm2();
  auto healed = [this](int frames) {
    for (int f = 0; f < frames; ++f) {
      game().HP = game().HPMax;
      step();
    }
  };
  // 40 s: fourteen zombies round the hero, two of them killed by hand.
  healed(frameOf(20));
  for (int i : {1, 2}) zombies().EnemyHP[i] = 0;
  healed(frameOf(20));
  EXPECT_GT(game().HP, 0);
  EXPECT_GE(numEnemigos(), 14);
  EXPECT_EQ(counter(), "2");
  EXPECT_EQ(textOf("textoMenu"), idiomaControl(game()).mainMenuHUDText);
  screenshot(std::string("dm2_crowd_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Dm2Languages, ::testing::Values("en", "es", "fr"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace
}  // namespace ostrevia::testing
