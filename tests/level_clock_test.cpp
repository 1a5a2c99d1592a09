// The stage clock and the crystals in the real rooms: start values by mode,
// colour and sound steps, death at zero, the bonuses and the hit box; the
// room's title and HUD.
#include "level_support.h"
#include "levels/rooms/rooms.h"

namespace ostrevia::testing {
namespace {

using RoomClock = LevelFixture;

// Writing secondsLeft directly skips most of the countdown, so the sound counts below rise by one
// for each tick actually run, not for each second jumped over.
TEST_F(RoomClock, ClockStartsByModeAndStepsThroughColoursAndSoundToDeath) {
  bootRoom("level0");
  EXPECT_EQ(clockText(), "00:20");
  EXPECT_FLOAT_EQ(find("relojTexto")->alpha, 1);
  // One tick takes 11 to 10, the last value with the first colour and no sound; the next, 9, is
  // the first with the second colour and a sound.
  game().secondsLeft = 11;
  EXPECT_NEAR(nextTick(), 30, 1);
  EXPECT_EQ(clockText(), "00:10");
  EXPECT_EQ(colourOf(find("relojTexto")), kClock1);
  EXPECT_EQ(plays("audio/BGS/Clock.mp3"), 0);
  EXPECT_NEAR(nextTick(), 30, 1);
  EXPECT_EQ(clockText(), "00:09");
  EXPECT_EQ(colourOf(find("relojTexto")), kClock2);
  EXPECT_EQ(plays("audio/BGS/Clock.mp3"), 1);
  // The jump lands on 3, where the third colour is already in use.
  game().secondsLeft = 4;
  nextTick();
  EXPECT_EQ(clockText(), "00:03");
  EXPECT_EQ(colourOf(find("relojTexto")), kClock3);
  EXPECT_EQ(plays("audio/BGS/Clock.mp3"), 2);
  game().secondsLeft = 1;
  nextTick();
  // 00:00 kills the hero at once; the prompt comes 1500 ms later.
  EXPECT_EQ(clockText(), "00:00");
  EXPECT_EQ(colourOf(find("relojTexto")), kClock3);
  EXPECT_EQ(plays("audio/BGS/Clock.mp3"), 3);
  EXPECT_TRUE(room()->finNivel());
  EXPECT_EQ(game().HP, 0);
  auto hp = std::dynamic_pointer_cast<pf::Text>(find("textoHPHeroe"));
  EXPECT_EQ(hp->text(), "HP: " + std::to_string(game().HPMax) + " / 0");
  EXPECT_EQ(hp->fillColor(), kRed);
  EXPECT_EQ(heroe()->sequence(), "muerto");
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
  // At 30 frames a second 1500 ms is 45 frames: after 44 the prompt must still be missing, and two
  // more carry the test past the mark.
  step(44);
  EXPECT_FALSE(find("continueSiButton"));
  step(2);
  EXPECT_TRUE(find("continueSiButton"));
  EXPECT_TRUE(find("continueNoButton"));
  // After the death the ticks change nothing.
  step(60);
  // The 60 frames cover two tick periods, so a clock still counting would have gone below zero.
  EXPECT_EQ(clockText(), "00:00");
  EXPECT_EQ(game().secondsLeft, 0);
}

TEST_F(RoomClock, ATimeCrystalRestartsTheClockASecondAfterItsPickUp) {
  bootRoom("level2");
  game().secondsLeft = 6;
  nextTick();
  EXPECT_EQ(clockText(), "00:05");
  ASSERT_TRUE(walkTo({64, 1024}));
  fingerOn("flechaArriba");
  int before = 0;
  std::string shown;
  pf::Color colour;
  // The values are sampled before each step, so when the loop ends they hold the state of the
  // frame just before the pick-up. The cap of 120 frames keeps a missed crystal from hanging the
  // test.
  for (int i = 0; i < 120 && find("CrystalTime"); ++i) {
    before = game().secondsLeft;
    shown = clockText();
    colour = colourOf(find("relojTexto"));
    step();
  }
  lift();
  ASSERT_FALSE(find("CrystalTime"));
  EXPECT_EQ(game().secondsLeft, before + 60);
  EXPECT_EQ(clockText(), shown) << "the text waits for the next tick";
  EXPECT_EQ(colourOf(find("relojTexto")), colour);
  // A full second must pass after the pick-up, however much of the current one had already run.
  EXPECT_NEAR(nextTick(), 30, 1);
  // The first tick takes one off the new total: picked up at 4, the clock goes to 64 and then
  // shows 01:03.
  EXPECT_EQ(clockText(), formatoReloj(before + 59));
  EXPECT_EQ(colourOf(find("relojTexto")), kClock1);
}

// Text and seconds are checked apart: in easy mode the time crystal reads "50 points" and still
// adds 60, and in hard mode it adds 60 with no text at all.
TEST_F(RoomClock, BonusTextsFollowTheModeAndEveryCrystalStillAddsItsSeconds) {
  struct Case {
    const char* mode;
    const char* crystal;
    int added;
    const char* text;   // "" for no text
    float right;        // from the clock text's centre
    pf::Color colour;
  };
  const pf::Color kEasyRed{205.0f / 255.0f, 0.2f, 0.2f};
  bootRoom("level0");
  for (Case c : {Case{"normal", "Crystal", 10, "+10s", 87, kClock1},
                 Case{"normal", "CrystalTime", 60, "+60s", 87, kClock1},
                 Case{"easy", "Crystal", 10, "", 0, {}},
                 Case{"easy", "CrystalTime", 60, "50 points", 40, kEasyRed},
                 Case{"hard", "CrystalTime", 60, "", 0, {}}}) {
    // A fresh level2, once the last case's text has faded away.
    room()->siguienteEscena(pf::SceneManager::currentName() == "level0" ? "level2" : "level0");
    // 50 frames outlast the bonus text's 1500 ms fade, which runs on across a change of room.
    step(50);
    // The first case starts in level0 and is in level2 by now. Later cases start in level2, so
    // they pass through level0 first to get a newly built room with its crystals back.
    if (pf::SceneManager::currentName() != "level2") {
      room()->siguienteEscena("level2");
      step(50);
    }
    ASSERT_EQ(find("textoBonus"), nullptr);
    // The mode changes after the room is built, so the bonus text has to follow the mode at the
    // moment of the pick-up.
    game().mode = c.mode;
    const int before = game().secondsLeft;
    auto crystal = find(c.crystal);
    ASSERT_TRUE(crystal) << c.crystal;
    // Putting the hero on the crystal saves the walk; the next step runs the collision check.
    heroe()->x = crystal->x;
    heroe()->y = crystal->y;
    step();
    EXPECT_EQ(game().secondsLeft, before + c.added) << c.mode << " " << c.crystal;
    auto bonus = std::dynamic_pointer_cast<pf::Text>(find("textoBonus"));
    if (*c.text == 0) {
      EXPECT_EQ(bonus, nullptr) << c.mode << " " << c.crystal;
      continue;
    }
    ASSERT_TRUE(bonus) << c.mode << " " << c.crystal;
    auto clock = find("relojTexto");
    EXPECT_EQ(bonus->text(), c.text);
    EXPECT_FLOAT_EQ(bonus->x, clock->x + c.right) << c.text;
    EXPECT_FLOAT_EQ(bonus->y, clock->y) << c.text;
    EXPECT_EQ(bonus->fillColor(), c.colour) << c.text;
  }
}

// Each of the four points misses by one pixel on one side only: 671 is 17 left, 705 is 17 right,
// 277 is 43 above and 353 is 33 below. The last position sits on the left and upper limits at
// once, so both limits count as hits.
TEST_F(RoomClock, CrystalHitBoxIsSixteenEitherSideFortyTwoAboveThirtyTwoBelow) {
  bootRoom("level0");
  // The exit crystal stands at (688, 320).
  for (Point p : {Point{671, 278}, Point{705, 300}, Point{688, 277}, Point{688, 353}}) {
    heroe()->x = p.x;
    heroe()->y = p.y;
    step();
    EXPECT_FALSE(room()->finNivel()) << p.x << ", " << p.y;
  }
  LevelScene* level0 = room();   // level1 is current once the crystal is taken
  heroe()->x = 672;
  heroe()->y = 278;
  step();
  EXPECT_TRUE(level0->finNivel()) << "16 left and 42 above is on it";
}

TEST_F(RoomClock, EasyModeClockIsAnHourAndAllButInvisible) {
  // The save has to be in place before the boot, since the starting clock is set from the mode
  // then.
  presetSave("Mode.txt", "easy");
  bootRoom("level0");
  EXPECT_EQ(clockText(), "60:00");
  EXPECT_FLOAT_EQ(find("relojTexto")->alpha, 0.01f);
  EXPECT_EQ(game().secondsIni, 3600);
  // Unseen as it is, the clock still ticks aloud through its last ten seconds.
  game().secondsLeft = 10;
  // The first pass leaves 9 with one sound played, the last leaves 0 with ten.
  for (int left = 9; left >= 0; --left) {
    nextTick();
    EXPECT_EQ(game().secondsLeft, left);
    EXPECT_EQ(plays("audio/BGS/Clock.mp3"), 10 - left);
  }
  EXPECT_EQ(game().HP, 0);
}

TEST_F(RoomClock, StageOneShowsNoActionAttackOrSkillButtonEvenForASkilledHero) {
  presetSave("Cron_Sk.txt", "3");
  bootRoom("level0");
  // Without this guard a save that failed to load would let the missing buttons pass for the wrong
  // reason.
  ASSERT_GT(game().Skill, 0);
  for (const char* b : {"botonAccion", "botonAtaque", "botonEnergyBall", "caraEnemigo", "continueScreen"})
    EXPECT_FALSE(find(b)) << b;
  EXPECT_TRUE(find("botonMenu"));
}

TEST_F(RoomClock, TitleFollowsTheLanguage) {
  presetSave("I.txt", "es");
  bootRoom("level0");
  auto title = [this] {
    auto t = std::dynamic_pointer_cast<pf::Text>(find("textoNivel"));
    return t ? t->text() : std::string("<none>");
  };
  EXPECT_EQ(title(), "nivel0");
  game().idioma = "fr";
  room()->siguienteEscena("level2");
  step(2);
  EXPECT_EQ(title(), "level2") << "French players see the English title";
}

// With HPMax at 100 the HP is also the percentage: above 50 is green, 26 to 50 yellow, 25 and
// below red.
TEST_F(RoomClock, HpTextColourByShare) {
  bootRoom("level0");
  game().HPMax = 100;
  struct Case {
    int hp;
    pf::Color colour;
  };
  for (Case c : {Case{51, kGreen}, Case{50, kYellow}, Case{26, kYellow}, Case{25, kRed}, Case{3, kRed}}) {
    game().HP = c.hp;
    // Alternating between the two rooms builds a new HUD for each case, which picks up the HP just
    // set.
    const std::string next = pf::SceneManager::currentName() == "level0" ? "level2" : "level0";
    room()->siguienteEscena(next);
    step(2);
    auto hp = std::dynamic_pointer_cast<pf::Text>(find("textoHPHeroe"));
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->text(), "HP: 100 / " + std::to_string(c.hp));
    EXPECT_EQ(hp->fillColor(), c.colour) << c.hp;
  }
}

TEST_F(RoomClock, AMissingMapIsReportedAndTheRoomRunsNoClock) {
  bootRoom("level0");
  pf::SceneManager::registerScene("levelBroken", [this] {
    RoomConfig c = level0Card();
    c.nombreNivel = "levelBroken";
    c.mapFile = "maps/nothere.json";
    return std::make_unique<LevelScene>(game(), c);
  });
  room()->siguienteEscena("levelBroken");
  // 40 frames are more than one tick period, so the checks below look at a settled room.
  step(40);
  EXPECT_EQ(pf::SceneManager::currentName(), "levelBroken");
  EXPECT_TRUE(consoleHas("maps/nothere.json"));
  // The room is only the notice: no clock, no Restart, a way back.
  EXPECT_NE(find("tituloAvisoMapa"), nullptr);
  EXPECT_EQ(find("botonMenu"), nullptr);
  EXPECT_FALSE(room()->clockTimer());
  tapTitle("botonAvisoMapa");
  // Only the request for the map scene is checked, not its arrival.
  EXPECT_EQ(pf::SceneManager::requests().back(), "worldMap");
}

}  // namespace
}  // namespace ostrevia::testing
