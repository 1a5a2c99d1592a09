// The frame that level12 to level15 share, on the real rooms: the stage
// clock and music carried on from the room before, a continue's clock, the
// exit crystal's lopsided box and its bonus, the time crystals' boxes and
// bonuses by mode (once per entry, never after a death), bonus texts gone
// when faded, replaced clock timers cancelled, Restart dead once the room
// is over, and the prompt 1500 ms after the clock runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/stage3_routes.h"

namespace ostrevia::testing {
namespace {

const char* const kCarriedOn[] = {"level12", "level13", "level14", "level15"};

class Stage2Frame : public Stage3Fixture {
 public:
  // The running room, frozen, with the hero put at (dx, dy) from a sprite.
  void heroAt(const pf::ObjectPtr& o, float dx, float dy) {
    freeze();
    put(heroe(), o->x + dx, o->y + dy);
  }
};

bool musicTouched() {
  const auto& log = pf::Audio::log();
  return std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("stop 1", 0) == 0 || l.rfind("play 1 ", 0) == 0 || l.find("BGM") != std::string::npos;
  });
}

TEST_F(Stage2Frame, RoomsAfterTheFirstCarryTheClockAndTheMusicOn) {
  for (const char* name : kCarriedOn) {
    SCOPED_TRACE(name);
    bootUndrawn("gameOver", 1);
    game().secondsIni = 20;
    game().secondsLeft = 37;
    pf::Audio::clearLog();
    pf::SceneManager::gotoScene(name, pf::Effect::Fade, 0);
    ASSERT_TRUE(stepUntilScene(name, 60));
    EXPECT_EQ(clockText(), "00:37");
    EXPECT_EQ(game().secondsIni, 20);
    EXPECT_FALSE(musicTouched());
    EXPECT_NEAR(nextTick(), 30, 2);
    EXPECT_EQ(game().secondsLeft, 36);
    shutdown();
  }
}

TEST_F(Stage2Frame, AContinueKeepsTheClockOrLiftsItToItsStartBelowTwenty) {
  const struct {
    int left, after;
  } cases[] = {{5, 20}, {19, 20}, {25, 25}};
  for (const char* name : kCarriedOn) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + " with " + std::to_string(c.left) + " s");
      enterRoom(name, c.left, 1);
      game().secondsIni = 20;
      LevelScene* first = room();
      dieByRestart();
      waitForPrompt();
      tapTitle("continueSiButton");
      LevelScene* again = nextRoom(first);
      ASSERT_TRUE(again);
      EXPECT_EQ(again->config().nombreNivel, name);
      EXPECT_EQ(game().secondsLeft, c.after);
      EXPECT_EQ(clockText(), formatoReloj(c.after));
      shutdown();
    }
  }
}

TEST_F(Stage2Frame, TheExitCrystalsBoxReachesFurtherAboveThanBelow) {
  const struct {
    float dx, dy;
    bool takes;
  } cases[] = {{0, -42, true}, {0, -43, false}, {0, 32, true},  {0, 33, false},
               {16, 0, true},  {-16, 0, true},  {17, 0, false}, {-17, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("hero at (" + std::to_string(c.dx) + ", " + std::to_string(c.dy) + ")");
    enterRoom("level14", 30, 1);
    LevelScene* r = room();
    heroAt(r->crystal(), c.dx, c.dy);
    step();   // a room left is gone a frame later: asked while it stands
    ASSERT_EQ(pf::SceneManager::loaded("level14"), r);
    EXPECT_EQ(r->finNivel(), c.takes);
    step();
    EXPECT_EQ(game().secondsLeft, c.takes ? 40 : 30);
    EXPECT_EQ(asked("level15"), c.takes);
    shutdown();
  }
}

TEST_F(Stage2Frame, CrystalBonusesByModeAndTheirTextsGoneOnceFaded) {
  const pf::Color kEasyRed{205.0f / 255.0f, 0.2f, 0.2f};
  const struct {
    const char* room;
    const char* mode;
    bool time;   // the time crystal, else the exit crystal
    int added;
    const char* text;   // "" for none
    float right;        // from the clock text
    pf::Color colour;
  } cases[] = {{"level15", "normal", true, 60, "+60s", 87, kClock1},
               {"level15", "easy", true, 60, "50 points", 40, kEasyRed},
               {"level14", "normal", false, 10, "+10s", 87, kClock1},
               {"level14", "easy", false, 10, "", 0, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " " + c.mode + (c.time ? " time crystal" : " exit crystal"));
    enterRoom(c.room, 30, 1);
    game().mode = c.mode;
    LevelScene* r = room();
    heroAt(c.time ? r->crystalTime() : r->crystal(), 0, 0);
    step();
    EXPECT_EQ(game().secondsLeft, 30 + c.added);
    EXPECT_EQ(r->finNivel(), !c.time) << "the time crystal leaves the room going";
    auto bonus = std::dynamic_pointer_cast<pf::Text>(find("textoBonus"));
    if (*c.text == 0) {
      EXPECT_FALSE(bonus);
    } else {
      ASSERT_TRUE(bonus);
      EXPECT_EQ(bonus->text(), c.text);
      EXPECT_FLOAT_EQ(bonus->x, find("relojTexto")->x + c.right);
      EXPECT_EQ(bonus->fillColor(), c.colour);
      // It fades over 1500 ms and is gone at the end.
      step(40);
      EXPECT_TRUE(find("textoBonus"));
      step(8);
      EXPECT_FALSE(find("textoBonus"));
      EXPECT_TRUE(pf::Display::findByTitle("textoBonus").empty());
    }
    shutdown();
  }
}

TEST_F(Stage2Frame, TimeCrystalBoxesAreSixteenWideOrTwelveInLevel13) {
  const struct {
    const char* room;
    float dx;
    bool takes;
  } cases[] = {{"level15", 16, true}, {"level15", -17, false}, {"level13", 12, true},
               {"level13", -12, true}, {"level13", 13, false}, {"level13", -13, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " at dx " + std::to_string(c.dx));
    enterRoom(c.room, 30, 1);
    heroAt(room()->crystalTime(), c.dx, 0);
    step(2);
    EXPECT_EQ(game().secondsLeft, c.takes ? 90 : 30);
    shutdown();
  }
}

TEST_F(Stage2Frame, ATimeCrystalCountsOncePerEntryNeverAfterADeathAndIsBackAfterAContinue) {
  enterRoom("level15", 30, 1);
  game().secondsIni = 20;
  auto t = room()->crystalTime();
  heroAt(t, 0, 0);
  step();
  EXPECT_EQ(game().secondsLeft, 90);
  put(heroe(), t->x, t->y + 100);
  step(2);
  put(heroe(), t->x, t->y);
  step(2);
  EXPECT_EQ(game().secondsLeft, 90) << "once per entry";
  // After a continue it is there again and counts again, but not once the hero is dead.
  LevelScene* first = room();
  dieByRestart();
  waitForPrompt();
  tapTitle("continueSiButton");
  ASSERT_TRUE(nextRoom(first));
  t = room()->crystalTime();
  ASSERT_TRUE(t && t->isVisible);
  dieByRestart();
  const int left = game().secondsLeft;
  heroAt(t, 0, 0);
  step(2);
  EXPECT_EQ(game().secondsLeft, left) << "not after a death";
  EXPECT_TRUE(t->isVisible);
  waitForPrompt();
  tapTitle("continueSiButton");
  ASSERT_TRUE(nextRoom(room()));
  heroAt(room()->crystalTime(), 0, 0);
  step();
  EXPECT_EQ(game().secondsLeft, left + 60);
}

TEST_F(Stage2Frame, ACrystalCancelsTheClockTimerItReplaces) {
  // The time crystal: the old timer is gone, the new one runs; the exit
  // crystal: the old one is gone, the new one stands.
  for (bool time : {true, false}) {
    SCOPED_TRACE(time ? "time crystal" : "exit crystal");
    enterRoom("level15", 30, 1);
    LevelScene* r = room();
    const pf::Timer old = r->clockTimer();
    ASSERT_TRUE(old.active());
    const int timers = pf::Timers::count(r->ownerId());
    heroAt(time ? r->crystalTime() : r->crystal(), 0, 0);
    step();
    EXPECT_FALSE(old.active()) << "cancelled, not paused";
    EXPECT_TRUE(r->clockTimer().active());
    EXPECT_EQ(r->clockTimer().paused(), !time);
    if (time) {
      EXPECT_EQ(pf::Timers::count(r->ownerId()), timers) << "one clock timer, not two";
      const int left = game().secondsLeft;
      EXPECT_NEAR(nextTick(), 30, 1);
      EXPECT_EQ(game().secondsLeft, left - 1);
    }
    shutdown();
  }
}

TEST_F(Stage2Frame, RestartDoesNothingOnceTheRoomIsOver) {
  // After the exit crystal: a touch on the place of Restart in the frame
  // before the room's teardown kills nobody.
  enterRoom("level14", 30, 1);
  LevelScene* won = room();
  auto menu = find("botonMenu");
  ASSERT_TRUE(menu);
  const auto [mx, my] = menu->parentToContent(menu->x, menu->y);
  heroAt(won->crystal(), 0, 0);
  step();
  ASSERT_TRUE(won->finNivel());
  press(mx, my);
  step();
  release(mx, my);
  step(5);
  EXPECT_EQ(game().HP, game().HPMax);
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 0);
  shutdown();
  // After a death: no second death, one prompt.
  enterRoom("level15", 30, 1);
  dieByRestart();
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
  step(10);
  tapTitle("botonMenu");
  step(40);
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
  EXPECT_TRUE(find("continueSiButton"));
}

TEST_F(Stage2Frame, TheClockRunningOutShowsThePromptOneAndAHalfSecondsLater) {
  for (const char* name : kCarriedOn) {
    SCOPED_TRACE(name);
    enterRoom(name, 1, 1);
    EXPECT_NEAR(nextTick(), 30, 1);
    EXPECT_EQ(clockText(), "00:00");
    EXPECT_TRUE(room()->finNivel());
    EXPECT_EQ(game().HP, 0);
    step(44);
    EXPECT_FALSE(find("continueSiButton"));
    step(2);
    EXPECT_TRUE(find("continueSiButton"));
    shutdown();
  }
}

}  // namespace
}  // namespace ostrevia::testing
