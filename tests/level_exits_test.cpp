// The ways out of a room: death and the continue prompt, the scenes
// "continue" and "gameOver", and what a room leaves behind when it goes.
#include <algorithm>

#include "languages/texts.h"
#include "level_support.h"
#include "levels/rooms/rooms.h"

namespace ostrevia::testing {
namespace {

using RoomExits = LevelFixture;

TEST_F(RoomExits, RestartKillsOnceAndYesReentersLevel0WithItsClockAnew) {
  bootRoom("level0");
  step(70);   // two ticks: 18 s left
  EXPECT_EQ(game().secondsLeft, 18);
  LevelScene* first = room();
  const pf::OwnerId owner = first->ownerId();
  tap(280, 215);   // where YES will be: hidden buttons take no touch
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 0);
  tapTitle("botonMenu");
  EXPECT_TRUE(first->finNivel());
  EXPECT_EQ(clockText(), "00:18") << "Restart leaves the clock where it stood";
  tapTitle("botonMenu");
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
  // A touch on an arrow no longer turns him.
  tapTitle("flechaIzquierda");
  EXPECT_EQ(heroe()->sequence(), "muerto");
  EXPECT_FALSE(first->facing().miraIzquierda);
  waitForPrompt();
  // YES: chosen where the finger is lifted, once.
  pressTitle("continueSiButton");
  step();
  EXPECT_TRUE(find("continueSiButton")) << "began changes nothing";
  releaseTitle("continueSiButton");
  step();
  const int ice = plays("audio/SE/Ice1.mp3");
  EXPECT_EQ(ice, 1);
  EXPECT_EQ(game().level, "level0");
  EXPECT_FALSE(find("continueSiButton"));
  tap(280, 215);   // where YES was
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 1);
  ASSERT_TRUE(nextVisit(owner));
  EXPECT_TRUE(asked("continue"));
  EXPECT_EQ(pf::SceneManager::currentName(), "level0");
  EXPECT_EQ(owned(owner), 0) << "the first visit owns nothing";
  EXPECT_EQ(game().continue_, 1);
  EXPECT_EQ(game().HP, game().HPMax);
  EXPECT_EQ(game().MP, game().MPMax);
  EXPECT_EQ(game().secondsLeft, 20);
  EXPECT_EQ(clockText(), "00:20");
  EXPECT_EQ(plays("play 1 audio/BGM/Dungeon1.mp3"), 1) << "the stage's music starts again";
  EXPECT_FALSE(room()->finNivel());
  EXPECT_FLOAT_EQ(heroe()->x, 64);
  EXPECT_TRUE(consoleHas("numero de continues = 1"));
}

TEST_F(RoomExits, ContinueIntoLevel2KeepsTheClockOrLiftsItBelowTwenty) {
  struct Case {
    int leftAtDeath;
    bool byClock;
    int expected;
  };
  bootRoom("level2");
  int continues = game().continue_;
  for (Case c : {Case{35, false, 35}, Case{19, false, 20}, Case{1, true, 20}}) {
    game().secondsLeft = c.leftAtDeath;
    if (c.byClock) {
      nextTick();
    } else {
      dieByRestart();
    }
    waitForPrompt();
    const pf::OwnerId owner = room()->ownerId();
    tapTitle("continueSiButton");
    ASSERT_TRUE(nextVisit(owner));
    EXPECT_EQ(owned(owner), 0);
    EXPECT_EQ(game().secondsLeft, c.expected) << c.leftAtDeath;
    EXPECT_EQ(clockText(), formatoReloj(c.expected));
    EXPECT_EQ(game().level, "level2");
    EXPECT_EQ(game().continue_, ++continues);
    EXPECT_TRUE(find("CrystalTime")) << "the time crystal is back";
  }
}

TEST_F(RoomExits, NoLeadsToGameOverWhoseButtonReturnsToTheMenu) {
  bootRoom("level2");
  const std::string levelBefore = game().level;
  const pf::OwnerId owner = room()->ownerId();
  game().secondsLeft = 33;
  game().continue_ = 2;
  dieByRestart();
  waitForPrompt();
  // The choice is made where the finger is lifted: begun on YES, ended on NO.
  pressTitle("continueSiButton");
  step();
  auto no = find("continueNoButton");
  ASSERT_TRUE(no);
  move(no->x, no->y);
  step();
  release(no->x, no->y);
  step();
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 1);
  EXPECT_EQ(game().level, levelBefore);
  ASSERT_TRUE(stepUntilScene("gameOver", 60));
  step(30);
  EXPECT_EQ(owned(owner), 0);
  EXPECT_EQ(pf::Audio::channelFile(1), "") << "the game over stops all sound";
  EXPECT_GE(plays("audio/ME/Gag.mp3"), 1);
  auto tip = std::dynamic_pointer_cast<pf::Text>(find("consejo"));
  ASSERT_TRUE(tip);
  const auto& tips = idiomaControl(game()).consejoGameOver;
  EXPECT_NE(std::find(tips.begin(), tips.end(), tip->text()), tips.end());
  for (int n = 1; n <= 3; ++n) {   // every tip stays on the screen
    tip->setText(item(tips, n));
    step();
    const auto b = tip->contentBounds();
    EXPECT_GE(b.x, 0) << n;
    EXPECT_LE(b.x + b.w, 560) << n;
  }
  ASSERT_TRUE(find("PJMuerto"));
  EXPECT_FLOAT_EQ(find("PJMuerto")->y, 175);
  // A touch that begins on the button and ends elsewhere only tints it.
  pressTitle("botonMenu");
  step();
  EXPECT_EQ(colourOf(find("botonMenu")), (pf::Color{0.5f, 0.9f, 1}));
  release(100, 100);
  step();
  EXPECT_EQ(colourOf(find("botonMenu")), (pf::Color{1, 1, 1}));
  EXPECT_EQ(pf::SceneManager::currentName(), "gameOver");
  // Twice: one sound, one scene change.
  tapTitle("botonMenu");
  tap(280, 370);
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 2) << "NO's sound and the button's";
  EXPECT_EQ(std::count(pf::SceneManager::requests().begin(), pf::SceneManager::requests().end(), "menu"), 1);
  EXPECT_EQ(game().continue_, 0);
  EXPECT_EQ(game().secondsLeft, game().secondsIni);
  EXPECT_EQ(game().HP, 0);
}

TEST_F(RoomExits, ATouchBetweenTheCrystalAndTheTeardownLeavesTheNextRoomWorking) {
  bootRoom("level0");
  // The next room is a real one: level2's card under the name level1.
  pf::SceneManager::registerScene("level1", [this] {
    RoomConfig c = level2Card();
    c.nombreNivel = "level1";
    return std::make_unique<LevelScene>(game(), c);
  });
  ASSERT_TRUE(walkPath({kLevel0Route.begin(), kLevel0Route.end() - 1}));
  LevelScene* won = room();
  const pf::OwnerId owner = won->ownerId();
  fingerOn("flechaDerecha");
  for (int i = 0; i < 60 && !won->finNivel(); ++i) step();
  ASSERT_TRUE(won->finNivel());
  // A second finger on the pad in the frame whose timers tear level0 down.
  auto pad = find("flechaArriba");
  press(pad->x, pad->y, 2);
  step();
  EXPECT_EQ(owned(owner), 0);
  release(pad->x, pad->y, 2);
  lift();
  step();
  while (pf::SceneManager::inTransition()) step();
  LevelScene* next = room();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->config().nombreNivel, "level1");
  EXPECT_FALSE(next->finNivel());
  // Its pad steers its hero, and lifting stops him.
  const float y0 = heroe()->y;
  pressTitle("flechaArriba");
  step(3);
  EXPECT_NEAR(heroe()->y, y0 - 3 * static_cast<float>(game().Speed), 1);
  releaseTitle("flechaArriba");
  step();
  EXPECT_FLOAT_EQ(next->hero().velY, 0);
  EXPECT_TRUE(find("flechaArriba")->hasTouch());
}

}  // namespace
}  // namespace ostrevia::testing
