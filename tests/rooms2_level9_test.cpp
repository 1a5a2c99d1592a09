// level9, the death-chase room, on the real scene and map: the Death
// figure's chase and catch, the crystal's reveal, a catch and a pick-up in
// one frame, the sound on channel 2, a death answered YES and a win.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "rooms2_support.h"

namespace ostrevia::testing {
namespace {

class Level9 : public RoomsFixture {
 protected:
  Level9Scene* level9() { return roomAs<Level9Scene>(); }
  // Dies by Restart and answers YES with the generator seeded; returns the
  // crystal tile the new build is to draw (x first, then y).
  std::pair<int, int> continueSeeded(unsigned long long seed) {
    tapTitle("botonMenu");
    waitForPrompt();
    pf::Random::seed(seed);
    const int tx = pf::Random::range(5, 11), ty = pf::Random::range(11, 16);
    pf::Random::seed(seed);
    EXPECT_TRUE(answerYes());
    return {tx, ty};
  }
  // Keeps the figure away from the hero (a script's hand, not the game's).
  void stepWithFigureAway(int frames) {
    for (int i = 0; i < frames; ++i) {
      level9()->laMuerte()->x = 560;
      level9()->laMuerte()->y = 560;
      step();
    }
  }
  int framesUntilRevealed(int max) {
    for (int i = 1; i <= max; ++i) {
      stepWithFigureAway(1);
      // The crystal taken as it shows: the victory scene already runs.
      if (auto* r = level9(); !r || r->crystalAparece()) return i;
    }
    return -1;
  }
};

TEST_F(Level9, TheFigureWalksRightThenDownThenInAndCatchesAStillHeroInFrame57) {
  bootRoom("level9");
  Level9Scene* r = level9();
  auto m = r->laMuerte();
  ASSERT_FLOAT_EQ(m->x, 80);
  ASSERT_FLOAT_EQ(m->y, 336);
  EXPECT_FLOAT_EQ(heroe()->x, 256);
  EXPECT_FLOAT_EQ(heroe()->y, 368);
  EXPECT_EQ(m->title, "LaMuerte");
  EXPECT_EQ(r->deathAnimation()->sequence(), "off");
  EXPECT_DOUBLE_EQ(r->laMuerteSpeed(), 2.8);
  int frame = 0;
  for (; frame < 52; ++frame) {
    step();
    ASSERT_EQ(m->sequence(), "r") << "frame " << frame + 1;
  }
  EXPECT_NEAR(m->x, 225.6, 0.01);
  EXPECT_FLOAT_EQ(m->y, 336);
  step();   // 53: the vertical gap is exactly 32, which counts as far
  EXPECT_NEAR(m->y, 338.8, 0.01);
  EXPECT_EQ(m->sequence(), "d");
  while (!r->finNivel() && frame < 80) {
    step();
    ++frame;
  }
  EXPECT_EQ(frame + 1, 57) << "caught under 2 s after the build";
  EXPECT_EQ(plays("audio/SE/Darkness7.mp3"), 1);
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
  EXPECT_EQ(heroe()->sequence(), "muerto");
  EXPECT_EQ(game().HP, 0);
  auto hp = std::dynamic_pointer_cast<pf::Text>(find("textoHPHeroe"));
  EXPECT_EQ(hp->text(), "HP: " + std::to_string(game().HPMax) + " / 0");
  EXPECT_EQ(hp->fillColor(), kRed);
  EXPECT_EQ(r->deathAnimation()->sequence(), "on");
  EXPECT_FLOAT_EQ(r->deathAnimation()->x, 256);
  EXPECT_FLOAT_EQ(r->deathAnimation()->y, 352);
  screenshot("level9_caught");
  // The figure stops; the prompt and the animation's end come 1500 ms later.
  const float x = m->x, y = m->y;
  step(44);
  EXPECT_FALSE(find("continueSiButton"));
  step(2);
  EXPECT_TRUE(find("continueSiButton"));
  EXPECT_EQ(r->deathAnimation()->sheetFrame(), 25);
  EXPECT_FLOAT_EQ(m->x, x);
  EXPECT_FLOAT_EQ(m->y, y);
  EXPECT_EQ(plays("audio/SE/Darkness7.mp3"), 1) << "a catch happens once";
}

TEST_F(Level9, ChaseStepsByTheGapsBetweenHeroAndFigure) {
  bootRoom("level9");
  struct Case { float dx, dy; float mx, my; const char* seq; const char* what; };
  // (dx, dy) hero minus figure; the figure's step; its sequence afterwards
  // (nullptr: unchanged). None of these is inside the catch box.
  const Case cases[] = {
      {33, 0, 2.8f, 0, "r", "more than 32 across: right"},
      {-33, 5, -2.8f, 0, "l", "more than 32 across: left"},
      {32, 0, 2.8f, -2.8f, nullptr, "exactly 32 across is near; level: up and right"},
      {0, 32, 0, 2.8f, "d", "exactly 32 below is far: down"},
      {0, -32, 0, -2.8f, "u", "exactly 32 above is far: up"},
      {0, 31, 0, 0, nullptr, "near and straight below: no step"},
      {-25, 30, -2.8f, 2.8f, nullptr, "near: down and left"},
      {-25, -30, -2.8f, -2.8f, nullptr, "near: up and left"},
  };
  Level9Scene* r = level9();
  for (const Case& c : cases) {
    auto m = r->laMuerte();
    m->x = 320;
    m->y = 320;
    m->setSequence("d");
    const std::string before = m->sequence();
    placeHero(320 + c.dx, 320 + c.dy);
    EXPECT_NEAR(m->x, 320 + c.mx, 0.01) << c.what;
    EXPECT_NEAR(m->y, 320 + c.my, 0.01) << c.what;
    if (c.seq) {
      EXPECT_EQ(m->sequence(), c.seq) << c.what;
    }
    ASSERT_FALSE(r->finNivel()) << c.what;
  }
  // Out of the near case the sequence restarts even when the direction has
  // not changed: near, then down again, shows "d" from a fresh flag.
  placeHero(320, 320 + 40);
  EXPECT_EQ(r->laMuerte()->sequence(), "d");
}

TEST_F(Level9, TheCrystalShowsOnItsDrawnTileAfterTwelveSecondsAndOnlyThenIsTaken) {
  bootRoom("level9");
  const auto [tx, ty] = continueSeeded(4242);
  Level9Scene* r = level9();
  auto crystal = find("Crystal");
  EXPECT_FALSE(crystal) << "hidden at the build";
  auto [cx, cy] = pf::TileMap::tilesToPixels(float(tx), float(ty));
  // The hero waits on the crystal's spot: nothing to take yet.
  placeHero(cx, cy);
  const int revealedAt = framesUntilRevealed(400);
  // 12000 ms after the build, a few frames of which passed in the fade-in.
  EXPECT_GE(revealedAt, 350);
  EXPECT_LE(revealedAt, 360);
  EXPECT_EQ(plays("audio/SE/Saint6.mp3"), 1);
  // Timers run before the frame's checks, so he takes it in the frame it shows.
  EXPECT_TRUE(r->finNivel()) << "standing in its box, he takes it as it shows";
  EXPECT_EQ(pf::SceneManager::requests().back(), "victoryLvl9");
  if (!pf::SceneManager::hasScene("victoryLvl9")) {
    EXPECT_TRUE(consoleHas("scene not found: victoryLvl9"));
  }
  step(2);
  EXPECT_EQ(pf::SceneManager::loaded("level9"), nullptr) << "torn down and removed";
}

TEST_F(Level9, TheDrawnTileSpansColumnsFiveToElevenAndRowsElevenToSixteen) {
  bootRoom("level9");
  for (unsigned long long seed : {1ull, 5ull, 77ull, 31337ull}) {
    const auto [tx, ty] = continueSeeded(seed);
    Level9Scene* r = level9();
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->crystalAparece());
    auto [cx, cy] = pf::TileMap::tilesToPixels(float(tx), float(ty));
    EXPECT_FLOAT_EQ(r->crystal()->x, cx) << "seed " << seed;
    EXPECT_FLOAT_EQ(r->crystal()->y, cy) << "seed " << seed;
    EXPECT_FALSE(r->crystal()->isVisible);
    EXPECT_GE(tx, 5);
    EXPECT_LE(tx, 11);
    EXPECT_GE(ty, 11);
    EXPECT_LE(ty, 16);
  }
}

// The map's own decoration layers are drawn above the crystal's layer: none
// of them may hold a tile under the crystal (its 32 by 64 sprite reaches half
// a tile above and below) on any tile the room can draw it on.
TEST_F(Level9, NoDecorationCoversAnyTileTheCrystalCanShowOn) {
  bootRoom("level9");
  Level9Scene* r = level9();
  ASSERT_TRUE(r);
  const pf::TileMap& map = *r->map();
  const std::set<std::string> gameLayers = {"terreno", "paredes", "objetos", "objetosSuperioresHeroe", "spots"};
  std::vector<std::string> decoration;
  for (const auto& name : map.layerNames())
    if (!gameLayers.count(name)) decoration.push_back(name);
  ASSERT_FALSE(decoration.empty()) << "the crypt's map has lost its decoration";
  const float w = r->crystal()->width(), h = r->crystal()->height();
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  const int side = map.tileSize();
  std::string covered;
  for (int tx = 5; tx <= 11; ++tx)
    for (int ty = 11; ty <= 16; ++ty) {
      const auto [cx, cy] = pf::TileMap::tilesToPixels(float(tx), float(ty));
      const int x0 = int(std::floor((cx - w / 2) / side)) + 1, x1 = int(std::floor((cx + w / 2 - 1) / side)) + 1;
      const int y0 = int(std::floor((cy - h / 2) / side)) + 1, y1 = int(std::floor((cy + h / 2 - 1) / side)) + 1;
      for (const auto& layer : decoration)
        for (int x = x0; x <= x1; ++x)
          for (int y = y0; y <= y1; ++y)
            if (map.tileAt(layer, x, y) != 0)
              covered += " " + layer + " (" + std::to_string(x) + ", " + std::to_string(y) + ") under the crystal on (" +
                         std::to_string(tx) + ", " + std::to_string(ty) + ");";
    }
  EXPECT_EQ(covered, "");
}

TEST_F(Level9, APickUpAndACatchInOneFrameWinTheRoom) {
  bootRoom("level9");
  Level9Scene* r = level9();
  ASSERT_GT(framesUntilRevealed(400), 0);
  auto crystal = find("Crystal");
  ASSERT_TRUE(crystal);
  const int before = game().secondsLeft;
  // The hero steps into the crystal's box right on top of the figure.
  r->laMuerte()->x = crystal->x;
  r->laMuerte()->y = crystal->y + 10;
  placeHero(crystal->x, crystal->y + 10);
  EXPECT_TRUE(r->finNivel());
  EXPECT_GT(game().HP, 0) << "the crystal's test runs before the chase and the catch";
  EXPECT_EQ(plays("audio/SE/Darkness7.mp3"), 0);
  EXPECT_EQ(game().secondsLeft, before + 10);
  EXPECT_EQ(pf::SceneManager::requests().back(), "victoryLvl9");
}

TEST_F(Level9, ADeathBeforeTheRevealKeepsTheCrystalHiddenAndYesStartsTheWaitAnew) {
  bootRoom("level9");
  Level9Scene* first = level9();
  const pf::OwnerId owner = first->ownerId();
  step(57);   // caught where he stands
  ASSERT_TRUE(first->finNivel());
  waitForPrompt();
  step(360 - 57 - 46 + 10);   // past the first build's 12 s
  EXPECT_EQ(plays("audio/SE/Saint6.mp3"), 0) << "a dead hero never sees it";
  EXPECT_FALSE(first->crystalAparece());
  pf::Audio::clearLog();
  ASSERT_TRUE(answerYes());
  EXPECT_EQ(owned(owner), 0) << "the first build's reveal timer died with it";
  Level9Scene* again = level9();
  EXPECT_EQ(game().level, "level9");
  EXPECT_FALSE(again->crystalAparece());
  EXPECT_FALSE(find("Crystal"));
  // Its sound: channel 2 stopped, then the toll played there once.
  ASSERT_NO_FATAL_FAILURE(expectStopThenPlay("play 2 audio/SE/Devil3.mp3 loops=0"));
  EXPECT_FLOAT_EQ(again->laMuerte()->y, 336) << "the figure back on its tile";
  EXPECT_EQ(game().secondsLeft, 20) << "fewer than 20 left: the continue lifted it";
  // Restart kills as in level0 and stops the figure.
  step(10);
  const float x = again->laMuerte()->x;
  tapTitle("botonMenu");
  step(10);
  EXPECT_TRUE(again->finNivel());
  EXPECT_FLOAT_EQ(again->laMuerte()->x, x) << "the figure stops where it is";
}

TEST_F(Level9, ALeaveBeforeTheRevealTakesTheRevealTimerWithIt) {
  bootRoom("level9");
  const pf::OwnerId owner = level9()->ownerId();
  const int built = pf::Engine::frame();
  step(5);
  tapTitle("botonMenu");   // dead long before the 12 s
  waitForPrompt();
  pf::Audio::clearLog();
  ASSERT_TRUE(answerYes());
  ASSERT_LT(pf::Engine::frame() - built, 300) << "the old reveal is still to come";
  EXPECT_EQ(owned(owner), 0);
  step(built + 370 - pf::Engine::frame());   // past the first build's 12 s
  EXPECT_EQ(plays("audio/SE/Saint6.mp3"), 0);
  EXPECT_FALSE(find("Crystal"));
}

TEST_F(Level9, AScriptedRunKeepsAheadOfTheFigureAndTakesTheCrystalWithinTwentySeconds) {
  bootRoom("level9");
  continueSeeded(9);   // the clock a continue gives: 20 s
  Level9Scene* r = level9();
  const pf::OwnerId owner = r->ownerId();
  const int frames0 = pf::Engine::frame();
  double closest = 0;
  ASSERT_TRUE(playLevel9(&closest, "level9_chase", 200));
  EXPECT_LT((pf::Engine::frame() - frames0) / 30.0, 20);
  EXPECT_GT(closest, 40) << "never in the figure's box";
  EXPECT_EQ(pf::SceneManager::requests().back(), "victoryLvl9");
  step(2);
  EXPECT_EQ(owned(owner), 0);
}

}  // namespace
}  // namespace ostrevia::testing
