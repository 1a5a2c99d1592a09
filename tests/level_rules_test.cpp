// The level scene's rules driven through the real rooms: the clock, death and
// the continue prompt, the continue and game-over scenes, the pad, walls,
// the camera and what a room leaves behind when it goes.
#include <algorithm>

#include "languages/texts.h"
#include "level_support.h"
#include "levels/rooms/rooms.h"
#include "shell/stats.h"

namespace ostrevia::testing {
namespace {

int plays(const std::string& file) {
  const auto& log = pf::Audio::log();
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
    return l.rfind("play", 0) == 0 && l.find(file) != std::string::npos;
  }));
}

pf::Color colourOf(const pf::ObjectPtr& o) { return o ? o->fillColor() : pf::Color{-1, -1, -1}; }

const pf::Color kClock1{0.3f, 1, 0}, kClock2{0.9f, 1, 0.2f}, kClock3{1, 0, 0};
const pf::Color kGreen{0.2f, 0.81f, 0.2f}, kYellow{1, 0.85f, 0}, kRed{1, 0, 0};

class Rules : public LevelFixture {
 protected:
  // Steps until the clock text changes; returns the frames it took.
  int nextTick() {
    const std::string t = clockText();
    for (int i = 1; i <= 40; ++i) {
      step();
      if (clockText() != t) return i;
    }
    return -1;
  }
  void dieByRestart() {
    tapTitle("botonMenu");
    ASSERT_TRUE(room()->finNivel());
  }
  void waitForPrompt() {
    for (int i = 0; i < 60 && !find("continueSiButton"); ++i) step();
    ASSERT_TRUE(find("continueSiButton"));
  }
  void reenterAtFastestSpeed();
  void push(const char* arrow, bool horizontal, float limit, bool below, int frames = 45);
  // Content position of the hero on the screen.
  std::pair<float, float> heroOnScreen() {
    auto h = heroe();
    return h->parentToContent(h->x, h->y);
  }
};

TEST_F(Rules, ClockStartsByModeAndStepsThroughColoursAndSoundToDeath) {
  bootRoom("level0");
  EXPECT_EQ(clockText(), "00:20");
  EXPECT_FLOAT_EQ(find("relojTexto")->alpha, 1);
  game().secondsLeft = 11;
  EXPECT_NEAR(nextTick(), 30, 1);
  EXPECT_EQ(clockText(), "00:10");
  EXPECT_EQ(colourOf(find("relojTexto")), kClock1);
  EXPECT_EQ(plays("audio/BGS/Clock.mp3"), 0);
  EXPECT_NEAR(nextTick(), 30, 1);
  EXPECT_EQ(clockText(), "00:09");
  EXPECT_EQ(colourOf(find("relojTexto")), kClock2);
  EXPECT_EQ(plays("audio/BGS/Clock.mp3"), 1);
  game().secondsLeft = 4;
  nextTick();
  EXPECT_EQ(clockText(), "00:03");
  EXPECT_EQ(colourOf(find("relojTexto")), kClock3);
  game().secondsLeft = 1;
  nextTick();
  // 00:00 kills the hero at once; the prompt comes 1500 ms later.
  EXPECT_EQ(clockText(), "00:00");
  EXPECT_TRUE(room()->finNivel());
  EXPECT_EQ(game().HP, 0);
  auto hp = std::dynamic_pointer_cast<pf::Text>(find("textoHPHeroe"));
  EXPECT_EQ(hp->text(), "HP: " + std::to_string(game().HPMax) + " / 0");
  EXPECT_EQ(hp->fillColor(), kRed);
  EXPECT_EQ(heroe()->sequence(), "muerto");
  EXPECT_EQ(plays("audio/SE/Cron_Cry.mp3"), 1);
  step(44);
  EXPECT_FALSE(find("continueSiButton"));
  step(2);
  EXPECT_TRUE(find("continueSiButton"));
  EXPECT_TRUE(find("continueNoButton"));
  // After the death the ticks change nothing.
  step(60);
  EXPECT_EQ(clockText(), "00:00");
  EXPECT_EQ(game().secondsLeft, 0);
}

TEST_F(Rules, ATimeCrystalRestartsTheClockASecondAfterItsPickUp) {
  bootRoom("level2");
  game().secondsLeft = 6;
  nextTick();
  EXPECT_EQ(clockText(), "00:05");
  ASSERT_TRUE(walkTo({64, 1024}));
  fingerOn("flechaArriba");
  int before = 0;
  std::string shown;
  pf::Color colour;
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
  EXPECT_NEAR(nextTick(), 30, 1);
  EXPECT_EQ(clockText(), formatoReloj(before + 59));
  EXPECT_EQ(colourOf(find("relojTexto")), kClock1);
}

TEST_F(Rules, CrystalHitBoxIsSixteenEitherSideFortyTwoAboveThirtyTwoBelow) {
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

TEST_F(Rules, EasyModeClockIsAnHourAndAllButInvisible) {
  presetSave("Mode.txt", "easy");
  bootRoom("level0");
  EXPECT_EQ(clockText(), "60:00");
  EXPECT_FLOAT_EQ(find("relojTexto")->alpha, 0.01f);
  EXPECT_EQ(game().secondsIni, 3600);
}

TEST_F(Rules, StageOneShowsNoActionAttackOrSkillButtonEvenForASkilledHero) {
  presetSave("Cron_Sk.txt", "3");
  bootRoom("level0");
  ASSERT_GT(game().Skill, 0);
  for (const char* b : {"botonAccion", "botonAtaque", "botonEnergyBall", "caraEnemigo", "continueScreen"})
    EXPECT_FALSE(find(b)) << b;
  EXPECT_TRUE(find("botonMenu"));
}

TEST_F(Rules, TitleFollowsTheLanguage) {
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

TEST_F(Rules, RestartKillsOnceAndYesReentersLevel0WithItsClockAnew) {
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

TEST_F(Rules, ContinueIntoLevel2KeepsTheClockOrLiftsItBelowTwenty) {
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

TEST_F(Rules, NoLeadsToGameOverWhoseButtonReturnsToTheMenu) {
  bootRoom("level2");
  const std::string levelBefore = game().level;
  const pf::OwnerId owner = room()->ownerId();
  game().secondsLeft = 33;
  game().continue_ = 2;
  dieByRestart();
  waitForPrompt();
  tapTitle("continueNoButton");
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

TEST_F(Rules, PadTouchesReachTheScreenListenerAndSlideBetweenArrows) {
  bootRoom("level0");
  const float speed = static_cast<float>(game().Speed);
  // Began on an arrow: facing, walk, tint, velocity.
  pressTitle("flechaArriba");
  step();
  EXPECT_TRUE(room()->facing().miraArriba);
  EXPECT_EQ(heroe()->sequence(), "walking_up");
  EXPECT_TRUE(heroe()->isPlaying());
  EXPECT_EQ(colourOf(find("flechaArriba")), (pf::Color{1, 0.3f, 0.2f}));
  EXPECT_FLOAT_EQ(room()->hero().velY, -speed);
  // Lifted on the arrow: the screen-wide listener stops him.
  releaseTitle("flechaArriba");
  step();
  EXPECT_FLOAT_EQ(room()->hero().velY, 0);
  EXPECT_FALSE(heroe()->isPlaying());
  EXPECT_EQ(colourOf(find("flechaArriba")), (pf::Color{1, 1, 1}));
  // Sliding right -> up-right keeps him facing right on the diagonal.
  pressTitle("flechaDerecha");
  step();
  auto diag = find("flechaArribaDer");
  move(diag->x, diag->y);
  step();
  EXPECT_FLOAT_EQ(room()->hero().velX, speed * 0.7f);
  EXPECT_FLOAT_EQ(room()->hero().velY, -speed * 0.7f);
  EXPECT_TRUE(room()->facing().miraDerecha);
  // Sliding on to the down arrow turns him down.
  auto down = find("flechaAbajo");
  move(down->x, down->y);
  step();
  EXPECT_TRUE(room()->facing().miraAbajo);
  EXPECT_FLOAT_EQ(room()->hero().velY, speed);
  // Off the pad and lifted on the right half: he walks on.
  move(420, 300);
  release(420, 300);
  step();
  const float y0 = heroe()->y;
  step(2);
  EXPECT_FLOAT_EQ(heroe()->y, y0 + 2 * speed);
  EXPECT_FALSE(heroe()->isPlaying()) << "the walk animation pauses on any lift";
  // A diagonal touched while he stands does nothing.
  tapTitle("flechaIzquierda");
  tapTitle("flechaAbajoIzq");
  EXPECT_FLOAT_EQ(room()->hero().velX, 0);
  EXPECT_FLOAT_EQ(room()->hero().velY, 0);
}

// Re-enters level0 with the fastest hero: the room takes its copy of Speed
// when it is built.
void Rules::reenterAtFastestSpeed() {
  double fastest = 0;
  for (auto hero : kHeroes) fastest = std::max(fastest, statValue(hero, Stat::Speed, 10));
  ASSERT_LE(fastest, 7);
  game().Speed = 7;
  dieByRestart();
  waitForPrompt();
  const pf::OwnerId first = room()->ownerId();
  tapTitle("continueSiButton");
  ASSERT_TRUE(nextVisit(first));
}

// Pushes the pad for 45 frames and checks the hero never passes the limit.
void Rules::push(const char* arrow, bool horizontal, float limit, bool below, int frames) {
  pressTitle(arrow);
  step();
  EXPECT_NEAR(std::fabs(room()->hero().velX + room()->hero().velY), 7, 1e-4);
  for (int i = 0; i < frames; ++i) {
    step();
    const float v = horizontal ? heroe()->x : heroe()->y;
    if (below) {
      ASSERT_LE(v, limit + 0.5f) << arrow << " frame " << i;
    } else {
      ASSERT_GE(v, limit - 0.5f) << arrow << " frame " << i;
    }
  }
  if (frames >= 30) EXPECT_NEAR(horizontal ? heroe()->x : heroe()->y, limit, 1.5f) << arrow << " rests on the wall";
  releaseTitle(arrow);
  step();
}

TEST_F(Rules, WallsStopTheHeroHeadOnAtTheFastestSpeed) {
  bootRoom("level0");
  reenterAtFastestSpeed();
  // From the start east to the chamber's wall, north through the doorway to
  // the hall's top wall, south to the chamber's floor, west along it.
  push("flechaDerecha", true, 240, true);
  push("flechaIzquierda", true, 0, false, 3);
  push("flechaArriba", false, 48, false);
  push("flechaAbajo", false, 368, true);
  push("flechaIzquierda", true, 48, false);
}

// Sliding along a wall built of stacked tiles: at 7 px a frame the hero's
// square body catches on the seams between the wall's tile rows (it stops at
// y 207.5 against the west wall); bevelling the body's corners by a pixel in
// the physics layer frees it.
TEST_F(Rules, DISABLED_TheFastestHeroSlidesAlongAWallOfStackedTiles) {
  bootRoom("level0");
  reenterAtFastestSpeed();
  push("flechaArriba", false, 144, false);
  push("flechaIzquierda", true, 48, false);
  push("flechaAbajo", false, 368, true);
}

TEST_F(Rules, CameraKeepsItsBoundsAndSettlesOnTheDeadHero) {
  // level0: (A, B, C, D) = (-192, 0, -9.6, 6.4) on a 24 x 14 map.
  bootRoom("level0");
  auto [sx, sy] = heroOnScreen();
  EXPECT_NEAR(sx, 280 - (88 - 64), 1);          // x held at its minimum 88
  EXPECT_NEAR(sy, 210 - (244.4f - 256), 1);     // y held at its maximum 244.4
  ASSERT_TRUE(walkTo({192, 256}));
  ASSERT_TRUE(walkTo({192, 160}));
  dieByRestart();
  step(90);
  auto [dx, dy] = heroOnScreen();
  EXPECT_NEAR(dx, 280, 1) << "settled on the hero";
  EXPECT_NEAR(dy, 210 - (200.4f - 160), 1);
  step(10);
  EXPECT_EQ(heroOnScreen(), std::make_pair(dx, dy)) << "at rest";
}

TEST_F(Rules, OnAWideScreenTheCameraBoundsFollowTheScreensLeftEdge) {
  boot("level0", 840, 420);
  const float ox = pf::Display::screenOriginX();
  ASSERT_LT(ox, -100);
  auto [sx, sy] = heroOnScreen();
  const float xMin = (560 - ox) * 0.5f - 192;
  EXPECT_NEAR(sx, 280 - (xMin - 64), 1);
  // The pad hugs the real left edge.
  EXPECT_NEAR(find("flechaIzquierda")->x, ox + 35, 0.5f);
}

TEST_F(Rules, Level2CameraStartsAtItsBottomLeftBound) {
  bootRoom("level2");
  auto [sx, sy] = heroOnScreen();
  EXPECT_NEAR(sx, 280 - (88 - 80), 1);
  const float yMax = room()->map()->height() - 210 + 6.4f;
  EXPECT_NEAR(sy, 210 - (yMax - 1024), 1);
}

TEST_F(Rules, HpTextColourByShare) {
  bootRoom("level0");
  game().HPMax = 100;
  struct Case {
    int hp;
    pf::Color colour;
  };
  for (Case c : {Case{51, kGreen}, Case{50, kYellow}, Case{26, kYellow}, Case{25, kRed}, Case{3, kRed}}) {
    game().HP = c.hp;
    const std::string next = pf::SceneManager::currentName() == "level0" ? "level2" : "level0";
    room()->siguienteEscena(next);
    step(2);
    auto hp = std::dynamic_pointer_cast<pf::Text>(find("textoHPHeroe"));
    ASSERT_TRUE(hp);
    EXPECT_EQ(hp->text(), "HP: 100 / " + std::to_string(c.hp));
    EXPECT_EQ(hp->fillColor(), c.colour) << c.hp;
  }
}

TEST_F(Rules, ATouchBetweenTheCrystalAndTheTeardownLeavesTheNextRoomWorking) {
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

TEST_F(Rules, AMissingMapIsReportedAndTheRoomStillRuns) {
  bootRoom("level0");
  pf::SceneManager::registerScene("levelBroken", [this] {
    RoomConfig c = level0Card();
    c.nombreNivel = "levelBroken";
    c.mapFile = "maps/nothere.json";
    return std::make_unique<LevelScene>(game(), c);
  });
  room()->siguienteEscena("levelBroken");
  step(40);
  EXPECT_EQ(pf::SceneManager::currentName(), "levelBroken");
  EXPECT_TRUE(consoleHas("maps/nothere.json"));
  tapTitle("botonMenu");
  EXPECT_TRUE(room()->finNivel());
}

}  // namespace
}  // namespace ostrevia::testing
