// The lever-and-gate room level4 on the real scene and map: each lever's
// zone, bounds included; the gate row it opens and shuts, bodies and all;
// presses that must do nothing; the time crystal; a death answered YES; and
// a scripted win.
#include <algorithm>
#include <cstdio>

#include "support/stage1_routes.h"

namespace ostrevia::testing {
namespace {

class LeverRoom : public Stage1Fixture {
 protected:
  // "C" for a shut gate (at rest on frame 55 or "closing", with a body), "O"
  // for an open one ("opening" under way or done, no body).
  std::string gates() {
    std::string s;
    for (int n = 1; n <= 6; ++n) {
      auto g = sprite("Reja" + std::to_string(n));
      const bool body = pf::Physics::hasBody(g);
      const bool looksShut = g->sequence() == "closing" || g->sheetFrame() == 55;
      const bool looksOpen = g->sequence() == "opening" && g->sheetFrame() != 55;
      s += body && looksShut ? 'C' : !body && looksOpen ? 'O' : '?';
    }
    return s;
  }
  void pressAt(float x, float y) {
    placeHero(x, y);
    heroe()->x = x;   // exactly there when the touch is handled
    heroe()->y = y;
    pulsarAccion();
  }
};

TEST_F(LeverRoom, BuildsLeversGatesAndBothCrystals) {
  enterRoom("level4");
  EXPECT_FLOAT_EQ(heroe()->x, 144);
  EXPECT_NEAR(heroe()->y, 489.6f, 0.01f);
  EXPECT_TRUE(find("botonAccion"));
  EXPECT_TRUE(find("Crystal"));
  EXPECT_TRUE(find("CrystalTime"));
  EXPECT_EQ(gates(), "CCCCCC");
  const float gx[] = {368, 400, 368, 400, 368, 400}, gy[] = {278.4f, 278.4f, 214.4f, 214.4f, 150.4f, 150.4f};
  for (int n = 1; n <= 6; ++n) {
    auto g = sprite("Reja" + std::to_string(n));
    EXPECT_FLOAT_EQ(g->x, gx[n - 1]);
    EXPECT_NEAR(g->y, gy[n - 1], 0.01f);
    EXPECT_EQ(g->sheetFrame(), 55);
  }
  for (int n = 1; n <= 3; ++n) {
    auto l = sprite("Interruptor" + std::to_string(n));
    EXPECT_EQ(l->sheetFrame(), 7);
    EXPECT_TRUE(pf::Physics::hasBody(l));
  }
}

// Each case: where the hero stands at the press and which gates show open
// afterwards (from all shut; each case starts a fresh room).
TEST_F(LeverRoom, ZonesIncludeTheirBoundsAndWorkOnlyTheirRow) {
  struct Case {
    float x, y;
    const char* after;
  } cases[] = {
      {280, 65, "OOCCCC"}, {300, 82, "OOCCCC"}, {290, 80, "OOCCCC"}, {280, 64, "CCCCCC"},
      {280, 83, "CCCCCC"}, {279, 70, "CCCCCC"}, {301, 70, "CCCCCC"}, {694, 65, "CCOOCC"},
      {714, 82, "CCOOCC"}, {715, 80, "CCCCCC"}, {694, 385, "CCCCOO"}, {714, 402, "CCCCOO"},
      {704, 384, "CCCCCC"}, {704, 403, "CCCCCC"}, {500, 400, "CCCCCC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hero at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    enterRoom("level4");
    pf::Audio::clearLog();
    pressAt(c.x, c.y);
    EXPECT_EQ(gates(), c.after);
    const bool worked = std::string(c.after) != "CCCCCC";
    EXPECT_EQ(plays("Switch2"), worked ? 1 : 0);
    EXPECT_EQ(plays("Open3"), worked ? 1 : 0);
    EXPECT_EQ(find("botonAccion")->fillColor(), (pf::Color{1, 1, 1})) << "whitened by the release";
  }
}

TEST_F(LeverRoom, ASecondPressShutsTheRowAgainWithItsBodies) {
  enterRoom("level4");
  pressAt(290, 80);
  ASSERT_EQ(gates(), "OOCCCC");
  EXPECT_EQ(sprite("Interruptor1")->sequence(), "on");
  pf::Audio::clearLog();
  pressAt(290, 80);
  EXPECT_EQ(gates(), "CCCCCC");
  EXPECT_EQ(sprite("Reja1")->sequence(), "closing");
  EXPECT_EQ(sprite("Interruptor1")->sequence(), "off");
  EXPECT_EQ(plays("Close2"), 1);
  EXPECT_EQ(plays("Open3"), 0);
  // A shut row stops the hero again: he cannot walk up through it.
  placeHero(384, 330);
  ASSERT_TRUE(walkTo(384, 200, true));
  EXPECT_GT(heroe()->y, 294.4f + 15) << "the lowest row holds him below it";
}

TEST_F(LeverRoom, PressWhileDeadWorksNothingButTheReleaseWhitens) {
  enterRoom("level4");
  tapTitle("botonMenu");
  ASSERT_EQ(game().HP, 0);
  placeHero(290, 80);
  heroe()->x = 290;
  heroe()->y = 80;
  expectDeadPressOnlyWhitens();
  EXPECT_EQ(gates(), "CCCCCC");
  EXPECT_EQ(plays("Switch2"), 0);
}

TEST_F(LeverRoom, TimeCrystalAddsItsMinuteOnce) {
  enterRoom("level4", 40);
  placeHero(208, 336);
  EXPECT_EQ(game().secondsLeft, 100);
  EXPECT_FALSE(find("CrystalTime"));
  step(5);
  placeHero(208, 300);
  placeHero(208, 336);
  EXPECT_EQ(game().secondsLeft, 100);
  EXPECT_FALSE(room()->finNivel());
}

TEST_F(LeverRoom, DeathAndYesShutsEveryGateAgain) {
  enterRoom("level4", 45);
  pressAt(290, 80);
  pressAt(704, 80);
  ASSERT_EQ(gates(), "OOOOCC");
  const pf::OwnerId owner = dieAndAnswerYes();
  ASSERT_TRUE(room());
  EXPECT_EQ(scene(), "level4");
  EXPECT_EQ(owned(owner), 0);
  EXPECT_EQ(gates(), "CCCCCC");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(sprite("Interruptor" + std::to_string(n))->sheetFrame(), 7);
  EXPECT_TRUE(find("CrystalTime"));
}

TEST_F(LeverRoom, ScriptedRouteWins) {
  enterRoom("level4", 60);
  LevelScene* r = room();
  const pf::OwnerId owner = r->ownerId();
  frames_ = 0;
  ASSERT_TRUE(playRoute(kLevel4Route));
  ASSERT_TRUE(r->finNivel());
  EXPECT_EQ(pf::SceneManager::requests().back(), "level5");
  std::printf("level4: route of %d frames (%.1f s)\n", frames_, frames_ / 30.0);
  EXPECT_NEAR(game().secondsLeft, 60 + 60 - frames_ / 30 + 10, 1) << "the time crystal on the way, then the exit";
  step(2);
  EXPECT_EQ(owned(owner), 0);
}

TEST_F(LeverRoom, ScreenshotInPlay) {
  enterRoom("level4");
  pressAt(290, 80);
  pressAt(704, 400);
  placeHero(384, 330);
  step(15);
  screenshot("rooms1_level4");
}

}  // namespace
}  // namespace ostrevia::testing
