// The spider rooms level16 and level19 on the real scenes: the monsters'
// rules (contact and chase at 33 px, one cool-down freeing all, death at the
// next frame's check, the foe HUD, each room's red tint), level16's grate
// and its kill count, and both rooms played through by script within the
// clock, with a look at each in play. Where an exact edge matters the world
// is frozen and the hero and the spiders are put where the case needs them.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "levels/rooms/room_scene.h"
#include "shell/toolkit/hud.h"
#include "support/rooms_monsters.h"

namespace ostrevia::testing {
namespace {

const pf::Color kWhite{1, 1, 1};

class RoomsMonsters : public Stage3Fixture {
 protected:
  FoeRecord& foes() { return fight()->foes(); }
  // Foe i where the sword of a hero facing down reaches it: the box runs
  // from 44 px left to 28 px right of him, 10 to 66 px below.
  void inFrontOf(int i, float dx = 0) { put(foe(i), heroe()->x + dx, heroe()->y + 40); }
  // A swing, the frame it lands in, and the sword free again afterwards.
  void swingAndRecover() {
    swing();
    ASSERT_TRUE(untilSwordFree());
  }
  // The HP taken from the hero by the next frame.
  int hpTakenInAFrame() {
    const int before = game().HP;
    step();
    return before - game().HP;
  }
  // Walks up from just below level16's grate for a second: how far north he got.
  float northFromBelowTheGrate() {
    const auto [x, y] = pf::TileMap::tilesToPixels(5, 10);
    pf::Physics::resume();
    put(heroe(), x, y);
    for (int i = 0; i < 30; ++i) stepOn("flechaArriba");
    lift();
    step();
    freeze();
    return heroe()->y;
  }
};

// ---- the monsters' rules ----

TEST_F(RoomsMonsters, ASpiderStrikesAtThirtyThreePixelsAndStillStepsTowardTheHeroFromThere) {
  struct Case {
    float dx, dy;      // the spider from the hero
    double speed;      // 0: it holds its place
    bool strikes;
    float stepX, stepY;   // its move in the frame
  };
  const Case cases[] = {
      {33, 10, 0, true, 0, 0},     {-10, 33, 0, true, 0, 0},   {33.5f, 0, 0, false, 0, 0},
      {0, -33.5f, 0, false, 0, 0}, {33, 10, 2, true, -2, 0},   {-33, 0, 2, true, 2, 0},
      {32, 33, 2, true, 0, -2},    {32, -32, 2, true, 0, 0},   {40, 0, 2, false, -2, 0},
  };
  bootFrozen("level16", 320, 352);
  const float hx = heroe()->x, hy = heroe()->y;
  for (const Case& c : cases) {
    SCOPED_TRACE("spider at (" + std::to_string(c.dx) + ", " + std::to_string(c.dy) + "), speed " +
                 std::to_string(c.speed));
    game().HP = game().HPMax;
    foes().EnemyHitLock[1] = false;
    foes().EnemySpeed[1] = c.speed;
    put(foe(1), hx + c.dx, hy + c.dy);
    const int damage = plays("audio/SE/Damage1.mp3");
    EXPECT_EQ(hpTakenInAFrame(), c.strikes ? 3 : 0);
    EXPECT_EQ(plays("audio/SE/Damage1.mp3") - damage, c.strikes ? 1 : 0);
    EXPECT_FLOAT_EQ(foe(1)->x, hx + c.dx + c.stepX);
    EXPECT_FLOAT_EQ(foe(1)->y, hy + c.dy + c.stepY);
  }
}

TEST_F(RoomsMonsters, TwoSpidersStrikeInOneFrameAndTheFirstCoolDownToEndFreesBoth) {
  for (const char* name : {"level16", "level19"}) {
    SCOPED_TRACE(name);
    bootFrozen(name, 320, 352);
    still(1);
    still(2);
    const float hx = heroe()->x, hy = heroe()->y;
    // Both upon him in one frame: 6 HP, each its own lock.
    put(foe(1), hx + 20, hy);
    put(foe(2), hx - 20, hy);
    EXPECT_EQ(hpTakenInAFrame(), 6);
    EXPECT_EQ(plays("audio/SE/Damage1.mp3"), 2);
    EXPECT_TRUE(foes().EnemyHitLock[1] && foes().EnemyHitLock[2]);
    parkFoes();
    step(50);
    ASSERT_FALSE(foes().EnemyHitLock[1] || foes().EnemyHitLock[2]);

    // Spider 1 strikes; spider 2 a third of a second later; 1500 ms after the
    // first strike both are free and strike together, though spider 2's own
    // lock has 333 ms still to run.
    put(foe(1), hx + 20, hy);
    ASSERT_EQ(hpTakenInAFrame(), 3);
    step(9);
    put(foe(2), hx - 20, hy);
    ASSERT_EQ(hpTakenInAFrame(), 3);
    int frames = 10, taken = 0;
    for (; frames < 70 && taken == 0; ++frames) taken = hpTakenInAFrame();
    EXPECT_EQ(taken, 6) << "both strike again in the same frame";
    EXPECT_NEAR(frames, 45, 1) << "frames after the first strike";
  }
}

TEST_F(RoomsMonsters, ASpiderStruckToNoHpIsDeadAtTheNextFramesCheckBeforeItMovesOrStrikes) {
  bootFrozen("level16", 320, 352);
  const float hx = heroe()->x, hy = heroe()->y;
  // 33 px below him: it would both step toward him and strike.
  put(foe(1), hx, hy + 33);
  foes().EnemyHitLock[1] = true;   // not in the swing's own frame
  foes().EnemyHP[1] = game().Atack;
  swing();
  EXPECT_EQ(foes().hp(1), 0);
  EXPECT_FALSE(foes().dead(1)) << "struck to 0, not yet found dead";
  put(foe(1), hx, hy + 33);
  foes().EnemyHitLock[1] = false;
  EXPECT_EQ(hpTakenInAFrame(), 0);
  EXPECT_TRUE(foes().dead(1));
  EXPECT_FLOAT_EQ(foe(1)->y, hy + 33) << "it did not move";
  EXPECT_FALSE(foe(1)->isVisible);
  EXPECT_FALSE(pf::Physics::hasBody(foe(1)));
  EXPECT_EQ(plays("audio/SE/Monster3.mp3"), 1);
  step(60);
  EXPECT_EQ(game().HP, game().HPMax) << "never strikes again";
  EXPECT_EQ(plays("audio/SE/Monster3.mp3"), 1) << "dies once";
}

TEST_F(RoomsMonsters, TheFoeHudShowsTheSpiderStruckLastInTheColourOfItsShare) {
  struct Strike {
    int foe;
    double hpBefore;
    const char* shown;   // nullptr: the HUD hidden
    pf::Color colour;
  };
  // Cron at level 1 takes 5 HP a swing.
  const Strike strikes[] = {
      {1, 20, "HP: 20 / 15", kGreen}, {2, 19, "HP: 20 / 14", kYellow}, {1, 15, "HP: 20 / 10", kYellow},
      {2, 11, "HP: 20 / 6", kYellow}, {2, 10, "HP: 20 / 5", kRed},     {1, 6, "HP: 20 / 1", kRed},
      {1, 5, nullptr, kRed},          {2, 3, nullptr, kRed},
  };
  bootFrozen("level19", 320, 352);
  ASSERT_EQ(game().Atack, 5);
  EXPECT_FALSE(find("textoEnemigo")) << "hidden until a spider is struck";
  for (const Strike& s : strikes) {
    SCOPED_TRACE("spider " + std::to_string(s.foe) + " from " + std::to_string(s.hpBefore));
    parkFoes();
    calm(s.foe);
    foes().EnemyHP[s.foe] = s.hpBefore;
    inFrontOf(s.foe);
    swing();
    for (const char* part : {"textoEnemigo", "fondoEnemigo", "caraEnemigo"})
      EXPECT_EQ(find(part) != nullptr, s.shown != nullptr) << part;
    if (s.shown) {
      EXPECT_EQ(textOf("textoEnemigo"), s.shown);
      EXPECT_EQ(colourOf(find("textoEnemigo")), s.colour);
    }
    ASSERT_TRUE(untilSwordFree());
  }
}

TEST_F(RoomsMonsters, Level16KeepsEachStrikesOwnTintWhileLevel19LetsTheLatestReplaceIt) {
  struct Case {
    const char* room;
    bool whiteAfter133ms;   // a second strike 67 ms after the first
  };
  for (const Case& c : {Case{"level16", true}, Case{"level19", false}}) {
    SCOPED_TRACE(c.room);
    bootFrozen(c.room, 320, 352);
    still(1);
    still(2);
    const float hx = heroe()->x, hy = heroe()->y;
    put(foe(1), hx + 20, hy);
    ASSERT_EQ(hpTakenInAFrame(), 3);
    EXPECT_EQ(colourOf(heroe()), kRed);
    step();
    put(foe(2), hx - 20, hy);
    ASSERT_EQ(hpTakenInAFrame(), 3);
    step(2);
    EXPECT_EQ(colourOf(heroe()), c.whiteAfter133ms ? kWhite : kRed);
    step(2);
    EXPECT_EQ(colourOf(heroe()), kWhite) << "200 ms after the first, 133 ms after the second";
  }
}

// ---- level16: the grate ----

TEST_F(RoomsMonsters, Level16GrateHoldsAtTwoKillsAndOpensTheFrameAfterTheThirdDeath) {
  // The spiders killed swing by swing: one at a time, or the last two together.
  const std::vector<std::vector<int>> plans[] = {{{1}, {2}, {3}}, {{1}, {2, 3}}};
  for (const auto& plan : plans) {
    SCOPED_TRACE(plan.size() == 3 ? "one at a time" : "the last two in one swing");
    bootFrozen("level16", 320, 352);
    auto puerta = sprite("Puerta1");
    ASSERT_TRUE(puerta);
    const auto [dx, dy] = pf::TileMap::tilesToPixels(5, 9);
    EXPECT_FLOAT_EQ(puerta->x, dx);
    EXPECT_FLOAT_EQ(puerta->y, dy);
    for (int i = 1; i <= 3; ++i) foes().EnemyHP[i] = game().Atack;
    for (size_t k = 0; k < plan.size(); ++k) {
      const bool last = k + 1 == plan.size();
      turnAt("flechaAbajo", 320, 352);
      parkFoes();
      float across = -20;
      for (int i : plan[k]) {
        calm(i);
        inFrontOf(i, across);
        across += 40;
      }
      swing();   // the frame it lands in: struck to 0
      step();    // the death check
      for (int i : plan[k]) EXPECT_TRUE(foes().dead(i)) << "spider " << i;
      EXPECT_TRUE(pf::Physics::hasBody(puerta)) << "the door test ran before this frame's death check";
      if (!last) {
        EXPECT_EQ(puerta->sheetFrame(), 60);
        EXPECT_FALSE(puerta->isPlaying());
        ASSERT_TRUE(untilSwordFree());
        EXPECT_GT(northFromBelowTheGrate(), 300) << "the shut grate holds him below its tile";
        continue;
      }
      EXPECT_EQ(plays("audio/SE/Monster3.mp3"), 3);
      EXPECT_EQ(plays("audio/SE/Open3.mp3"), 0);
      step();
      EXPECT_FALSE(pf::Physics::hasBody(puerta)) << "open one frame after the third death";
      EXPECT_EQ(plays("audio/SE/Open3.mp3"), 1);
      EXPECT_EQ(puerta->sequence(), "reja_opening");
      EXPECT_TRUE(puerta->isPlaying());
      step(15);
      EXPECT_EQ(puerta->sheetFrame(), 96) << "at rest on its last frame";
      EXPECT_TRUE(puerta->isVisible);
      EXPECT_LT(northFromBelowTheGrate(), 240) << "through the open grate";
      EXPECT_EQ(plays("audio/SE/Open3.mp3"), 1) << "it opens once";
    }
  }
}

TEST_F(RoomsMonsters, Level16AfterADeathAndAContinueTheGrateIsShutAndAllThreeSpidersAreBack) {
  bootFrozen("level16", 320, 352);
  for (int i = 1; i <= 3; ++i) {
    foes().EnemyHP[i] = game().Atack;
    calm(i);
    inFrontOf(i, -30.f + 27.f * float(i - 1));
  }
  swing();
  step(2);
  ASSERT_FALSE(pf::Physics::hasBody(sprite("Puerta1"))) << "all three dead: open";
  LevelScene* before = room();
  dieByRestart();
  waitForPrompt();
  tapTitle("continueSiButton");
  LevelScene* again = nextRoom(before);
  ASSERT_TRUE(again);
  ASSERT_EQ(again->config().nombreNivel, "level16");
  auto puerta = sprite("Puerta1");
  ASSERT_TRUE(puerta);
  EXPECT_TRUE(pf::Physics::hasBody(puerta));
  EXPECT_EQ(puerta->sheetFrame(), 60);
  const std::vector<TileXY> tiles = level16Card().pelea->colocacion.tiles;
  ASSERT_EQ(numEnemigos(), 3);
  for (int i = 1; i <= 3; ++i) {
    const auto [x, y] = pf::TileMap::tilesToPixels(tiles[size_t(i - 1)].x, tiles[size_t(i - 1)].y);
    EXPECT_TRUE(foes().alive(i)) << i;
    EXPECT_EQ(foes().hp(i), 20) << i;
    EXPECT_NEAR(foe(i)->x, x, 2.5) << i;
    EXPECT_NEAR(foe(i)->y, y, 2.5) << i;
  }
}

// ---- both rooms played by script ----

// level16 entered with the 20 s a continue gives at the least: the three
// spiders, through the grate, into the crystal.
TEST_F(RoomsMonsters, Level16IsWonByKillingTheThreeSpidersAndWalkingThroughTheGrate) {
  presetCronEtapaDos(*this);
  enterRoom("level16", 20);
  EXPECT_EQ(game().Atack, 18);
  EXPECT_EQ(game().HPMax, 100);
  int muertos = -1;
  bool abierta = false;
  alTerminar_ = [&] {
    muertos = 0;
    for (int i = 1; i <= 3; ++i) muertos += room_->pelea()->foes().dead(i);
    abierta = !pf::Physics::hasBody(sprite("Puerta1"));
  };
  const int frame0 = pf::Engine::frame();
  ASSERT_TRUE(jugarLevel16(*this));
  const double seconds = (pf::Engine::frame() - frame0) / 30.0;
  alTerminar_ = nullptr;
  EXPECT_EQ(muertos, 3);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(relojAlFinal_, formatoReloj(game().secondsLeft - 10)) << "the exit's 10 s come on top";
  EXPECT_NEAR(game().secondsLeft, 20 + 10 - seconds, 1.5);
  std::printf("  level16: won in %.1f s with %d s left (the exit's 10 in), HP %d of %d\n", seconds,
              game().secondsLeft, game().HP, game().HPMax);
  step(3);
  EXPECT_TRUE(asked("level17"));
}

// level19 entered with 20 s: round by the lane past all ten, the stage won.
TEST_F(RoomsMonsters, Level19IsWonWithAllTenSpidersAliveAndAsksForTheStagesVictory) {
  presetCronEtapaDos(*this);
  enterRoom("level19", 20);
  int vivas = -1;
  alTerminar_ = [&] {
    vivas = 0;
    for (int i = 1; i <= 10; ++i) vivas += room_->pelea()->foes().alive(i);
  };
  const int frame0 = pf::Engine::frame();
  ASSERT_TRUE(jugarLevel19(*this));
  const double seconds = (pf::Engine::frame() - frame0) / 30.0;
  alTerminar_ = nullptr;
  EXPECT_EQ(vivas, 10);
  EXPECT_EQ(relojAlFinal_, formatoReloj(game().secondsLeft - 10)) << "the exit's 10 s come on top";
  EXPECT_NEAR(game().secondsLeft, 20 + 10 - seconds, 1.5);
  std::printf("  level19: won in %.1f s with %d s left (the exit's 10 in), HP %d of %d\n", seconds,
              game().secondsLeft, game().HP, game().HPMax);
  step(3);
  EXPECT_TRUE(asked("victoryLvl19"));
}

// ---- a look at each room in play ----

TEST_F(RoomsMonsters, ScreenshotsOfBothRoomsInPlay) {
  presetCronEtapaDos(*this);
  enterRoom("level16", 30);
  ASSERT_TRUE(beginRoute());
  ASSERT_TRUE(goTo(pixels({12, 12}), false));
  for (int i = 0; i < 40 && std::abs(foe(3)->y - heroe()->y) > 40; ++i) step();
  EXPECT_TRUE(sprite("Enemy[3]")) << "the south spider comes";
  EXPECT_TRUE(sprite("Puerta1"));
  std::printf("  %s\n", screenshot("rooms_monsters_level16_spider").c_str());

  enterRoom("level19", 30);
  ASSERT_TRUE(beginRoute());
  ASSERT_TRUE(goTo(pixels({8, 18}), false));
  int shown = 0;
  for (int i = 1; i <= 10; ++i) shown += sprite("Enemy[" + std::to_string(i) + "]") != nullptr;
  EXPECT_EQ(shown, 10);
  std::printf("  %s\n", screenshot("rooms_monsters_level19_meadow").c_str());
}

}  // namespace
}  // namespace ostrevia::testing
