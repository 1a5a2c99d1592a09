// The colour-memory room (level25) and the safe room (level26) on the real
// scenes: what the balls show and when they go dark, the dial from under a
// ball, the crystal that the puzzle shows and hides, a room left before its
// blackout; the safe's panel, its digits, the closing test against the
// combination, the arrows it hides, a death with it open; each room won by
// a scripted player within the clock; and a look at both in play.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "support/rooms_memory_safe.h"

namespace ostrevia::testing {
namespace {

const pf::Color kTinted{1, 0.3f, 0.2f};
const pf::Color kWhite{1, 1, 1};
const char* const kKnock = "audio/SE/Knock.mp3";
const char* const kMagic4 = "audio/SE/Magic4.mp3";
const char* const kSaint6 = "audio/SE/Saint6.mp3";
const char* const kUp3 = "audio/SE/Up3.mp3";
const char* const kSleep = "audio/SE/Sleep.mp3";
// What a room's play may take of the clock it was entered with: a third to spare.
constexpr double kSpareOfClock = 2.0 / 3.0;

class PuzzleRooms : public Stage3Fixture {
 protected:
  // Into a room undrawn with the game's draws from `seed`, the audio log fresh.
  void enter(const std::string& name, unsigned long long seed = 1) {
    bootUndrawn(name, seed);
    ASSERT_TRUE(room()) << name;
    pf::Audio::clearLog();
  }
  void enterFrozen(const std::string& name, unsigned long long seed = 1) {
    enter(name, seed);
    freeze();
  }
  void at(float x, float y) {
    put(heroe(), x, y);
    step();
  }
  void action() { pulsar(*this, "botonAccion"); }

  // ---- level25 ----
  pf::SpritePtr bola(int i) { return sprite("Bola[" + std::to_string(i) + "]"); }
  int color(int i) { return colorDeBola(*this, i); }
  std::array<int, 5> colores() {
    std::array<int, 5> c{};
    for (int i = 1; i <= 5; ++i) c[size_t(i - 1)] = color(i);
    return c;
  }
  static std::string digitos(const std::array<int, 5>& c) {
    std::string s;
    for (int v : c) s += std::to_string(v);
    return s;
  }
  bool oscuras() { return colores() == std::array<int, 5>{6, 6, 6, 6, 6}; }
  void untilDark() {
    for (int i = 0; i < 90 && !oscuras(); ++i) step();
    ASSERT_TRUE(oscuras());
  }
  // Right under ball i, against its lower side.
  void underBall(int i) { at(bola(i)->x, bola(i)->y + 32); }

  // ---- level26 ----
  std::string digit(int i) { return textOf("textosCaja[" + std::to_string(i) + "]"); }
  void turn(int i, int times = 1) {
    for (int k = 0; k < times; ++k) pulsar(*this, "botonesCaja[" + std::to_string(i) + "]");
  }
  bool panelOpen() { return find("cajaFuerte") != nullptr; }
  void belowSafe() {
    auto c = sprite("Caja");
    at(c->x, c->y + 32);
  }
  // The ten panel objects shown, or all hidden.
  void expectPanel(bool shown) {
    std::vector<std::string> titles{"fondoCajaFuerte", "cajaFuerte"};
    for (int i = 1; i <= 4; ++i) {
      titles.push_back("textosCaja[" + std::to_string(i) + "]");
      titles.push_back("botonesCaja[" + std::to_string(i) + "]");
    }
    for (const auto& t : titles) EXPECT_EQ(find(t) != nullptr, shown) << t;
    for (const char* arrow : {"flechaArriba", "flechaAbajo", "flechaIzquierda", "flechaDerecha"})
      EXPECT_EQ(find(arrow) != nullptr, !shown) << arrow;
    for (const char* stays : {"flechaArribaIzq", "flechaAbajoIzq", "flechaArribaDer", "flechaAbajoDer", "botonAccion",
                              "botonMenu"})
      EXPECT_TRUE(find(stays)) << stays;
  }

  // Plays a room from its build as the stage would, with `seconds` on the
  // clock; the seconds it took.
  double playFrom(const std::string& name, int seconds, bool (*jugar)(Stage3Fixture&), unsigned long long seed = 0) {
    enterRoom(name, seconds, seed);
    const int frame0 = pf::Engine::frame();
    const bool won = jugar(*this);
    const double played = (pf::Engine::frame() - frame0) / 30.0;
    EXPECT_TRUE(won) << name;
    EXPECT_GT(game().secondsLeft, 10) << name << ": won with time on the clock (the exit's 10 s in)";
    std::printf("  %s: won in %.1f s of %d, %d s left\n", name.c_str(), played, seconds, game().secondsLeft);
    return played;
  }
};

// ---------------------------------------------------------------- level25

TEST_F(PuzzleRooms, Level25ShowsItsDrawnColoursForTwoSecondsThenBlacksOutOnce) {
  std::vector<std::string> draws;
  for (unsigned long long seed : {1ull, 2ull, 3ull}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    enter("level25", seed);
    const auto shown = colores();
    for (int i = 1; i <= 5; ++i) {
      const int c = shown[size_t(i - 1)];
      EXPECT_TRUE(1 <= c && c <= 5) << "ball " << i << " shows code " << c;
      auto b = bola(i);
      ASSERT_TRUE(b);
      EXPECT_FLOAT_EQ(b->x, 144 + 64 * (i - 1));
      EXPECT_FLOAT_EQ(b->y, 112);
      EXPECT_TRUE(pf::Physics::hasBody(b)) << "a solid ball";
      EXPECT_EQ(b->parent(), room()->map()->layer("paredes"));
    }
    EXPECT_TRUE(consoleHas(digitos(shown))) << "the five colours printed as one run";
    EXPECT_FALSE(room()->crystal()->isVisible);
    draws.push_back(digitos(shown));
    // The colours hold to the two seconds, then all go black with one sound.
    int dark = 0;
    while (!oscuras() && dark < 90) {
      EXPECT_EQ(colores(), shown) << "frame " << dark;
      step();
      ++dark;
    }
    EXPECT_NEAR(dark, 60, 2) << "frames to the blackout";
    EXPECT_EQ(plays(kMagic4), 1);
    step(60);
    EXPECT_TRUE(oscuras());
    EXPECT_EQ(plays(kMagic4), 1);
    EXPECT_FALSE(room()->crystal()->isVisible);
  }
  EXPECT_FALSE(draws[0] == draws[1] && draws[1] == draws[2]) << "the colours come from the game's generator";
}

TEST_F(PuzzleRooms, Level25DialsABallOnlyFromRightUnderIt) {
  enterFrozen("level25");
  untilDark();
  auto b = bola(3);
  struct Case {
    float dx, dy;   // hero minus ball
    bool dials;
  };
  const Case cases[] = {{0, 32, true},   {-16, 36, true},  {16, 0, true},    {17, 32, false},
                        {-17, 32, false}, {0, 37, false}, {0, -1, false}, {0, -32, false}};
  int knocks = 0;
  std::string expected = "negra";
  for (const Case& c : cases) {
    SCOPED_TRACE("(" + std::to_string(c.dx) + ", " + std::to_string(c.dy) + ")");
    at(b->x + c.dx, b->y + c.dy);
    pressTitle("botonAccion", 2);
    step();
    EXPECT_EQ(colourOf(find("botonAccion")), kTinted);
    releaseTitle("botonAccion", 2);
    step();
    EXPECT_EQ(colourOf(find("botonAccion")), kWhite);
    if (c.dials) {
      ++knocks;
      expected = expected == "negra" ? "verde" : expected == "verde" ? "rojo" : "azul";
    }
    EXPECT_EQ(b->sequence(), expected);
    EXPECT_EQ(plays(kKnock), knocks);
    for (int i : {1, 2, 4, 5}) EXPECT_EQ(color(i), 6) << "ball " << i << " untouched";
  }
}

TEST_F(PuzzleRooms, Level25DialGoesRoundTheColoursAndKeepsWhatWasDialledBeforeTheDark) {
  enterFrozen("level25");
  // Dialled while it still shows its colour: on from that colour.
  const int first = color(1);
  underBall(1);
  action();
  EXPECT_EQ(color(1), first == 5 ? 1 : first + 1);
  untilDark();
  EXPECT_EQ(color(1), 6) << "black at the blackout like the rest";
  action();
  EXPECT_EQ(color(1), 1) << "the next press after the dark is green";
  // Black, then green, red, blue, yellow, violet and green again.
  underBall(2);
  const std::vector<std::string> cycle = {"verde", "rojo", "azul", "amarillo", "violeta", "verde"};
  for (size_t k = 0; k < cycle.size(); ++k) {
    action();
    EXPECT_EQ(bola(2)->sequence(), cycle[k]) << "press " << k + 1;
  }
  EXPECT_EQ(plays(kKnock), 8);
}

TEST_F(PuzzleRooms, Level25CrystalShowsWhenEveryBallMatchesAndHidesWhenOneIsTurnedOn) {
  enterFrozen("level25", 4);
  const auto target = colores();
  untilDark();
  for (int i = 1; i <= 5; ++i) {
    underBall(i);
    for (int k = 0; k < target[size_t(i - 1)]; ++k) {
      EXPECT_FALSE(room()->crystal()->isVisible) << "ball " << i << " press " << k;
      action();
    }
  }
  EXPECT_EQ(colores(), target);
  EXPECT_TRUE(room()->crystal()->isVisible);
  EXPECT_EQ(plays(kSaint6), 1);
  step(10);
  EXPECT_EQ(plays(kSaint6), 1) << "once, not every frame";
  // One ball on past its colour: hidden with Up3; round the five colours
  // back to it: shown again.
  action();
  EXPECT_FALSE(room()->crystal()->isVisible);
  EXPECT_EQ(plays(kUp3), 1);
  for (int k = 0; k < 4; ++k) action();
  EXPECT_TRUE(room()->crystal()->isVisible);
  EXPECT_EQ(plays(kSaint6), 2);
  EXPECT_EQ(plays(kUp3), 1);
  // A hidden crystal is never taken; the shown one is.
  LevelScene* r = room();
  put(heroe(), r->crystal()->x, r->crystal()->y);
  step();
  EXPECT_TRUE(r->finNivel());
  EXPECT_TRUE(asked("level26"));
}

TEST_F(PuzzleRooms, Level25LeftBeforeItsBlackoutLeavesTheFreedBallsAloneAndTheContinueDrawsAnew) {
  enter("level25", 5);
  LevelScene* first = room();
  const pf::OwnerId owner = first->ownerId();
  const auto shown = colores();
  dieByRestart();
  // Dead: the dial does nothing, even right under a ball.
  freeze();
  underBall(2);
  action();
  EXPECT_EQ(color(2), shown[1]);
  EXPECT_EQ(plays(kKnock), 0);
  waitForPrompt();
  tapTitle("continueSiButton");
  LevelScene* again = nextVisit(owner);
  ASSERT_TRUE(again);
  EXPECT_EQ(owned(owner), 0) << "nothing of the first visit is left, its blackout timer least of all";
  EXPECT_EQ(plays(kMagic4), 0) << "the first visit's two seconds came and went in the teardown";
  // The new visit draws its own colours and shows them for two seconds.
  EXPECT_FALSE(oscuras());
  const auto redrawn = colores();
  EXPECT_NE(redrawn, shown);
  EXPECT_TRUE(consoleHas(digitos(redrawn)));
  step(50);
  EXPECT_EQ(colores(), redrawn);
  EXPECT_EQ(plays(kMagic4), 0);
  step(12);
  EXPECT_TRUE(oscuras());
  EXPECT_EQ(plays(kMagic4), 1);
}

TEST_F(PuzzleRooms, Level25IsWonByAPlayerWhoRemembersTheColours) {
  for (bool bought : {false, true}) {
    for (unsigned long long seed : {6ull, 7ull}) {
      SCOPED_TRACE(std::string(bought ? "Cron as bought" : "Cron at level 1") + ", seed " + std::to_string(seed));
      if (bought) presetCron();
      const double played = playFrom("level25", 20, &jugarLevel25, seed);
      EXPECT_LT(played, 20 * kSpareOfClock);
      EXPECT_TRUE(asked("level26"));
    }
  }
}

// ---------------------------------------------------------------- level26

TEST_F(PuzzleRooms, Level26PanelStandsAtTheScreensTopRightWithItsDigitsAboveTheView) {
  for (int windowW : {560, 840}) {
    SCOPED_TRACE("window " + std::to_string(windowW));
    enterRoom("level26", 60, 0, windowW, 420);
    freeze();
    const float right = 560 - pf::Display::screenOriginX(), top = pf::Display::screenOriginY();
    belowSafe();
    action();
    ASSERT_TRUE(panelOpen());
    auto fondo = find("fondoCajaFuerte"), cara = find("cajaFuerte");
    EXPECT_FLOAT_EQ(fondo->x, right - 98);
    EXPECT_FLOAT_EQ(fondo->y, top + 35);
    EXPECT_FLOAT_EQ(cara->x, right - 179);
    EXPECT_FLOAT_EQ(cara->y, top + 25);
    for (int i = 1; i <= 4; ++i) {
      auto t = find("textosCaja[" + std::to_string(i) + "]");
      auto b = find("botonesCaja[" + std::to_string(i) + "]");
      EXPECT_FLOAT_EQ(t->x, right - 144 + 30 * (i - 1));
      EXPECT_FLOAT_EQ(t->y, top + 20);
      EXPECT_EQ(t->parent(), &pf::Display::stage()) << "drawn above the view";
      EXPECT_FLOAT_EQ(b->x, t->x);
      EXPECT_FLOAT_EQ(b->y, top + 47);
      EXPECT_EQ(b->parent(), &room()->view());
    }
    EXPECT_EQ(digit(1), "0");
  }
}

TEST_F(PuzzleRooms, Level26PanelOpensOnlyFromTheBoxBelowTheSafeAndClosesFromAnywhere) {
  enterFrozen("level26");
  auto caja = sprite("Caja");
  ASSERT_TRUE(caja);
  EXPECT_FLOAT_EQ(caja->x, 272);
  EXPECT_FLOAT_EQ(caja->y, 144);
  EXPECT_TRUE(pf::Physics::hasBody(caja));
  expectPanel(false);
  EXPECT_FALSE(room()->crystal()->isVisible);
  struct Case {
    float dx, dy;   // hero minus safe
    bool opens;
  };
  const Case cases[] = {{-16, 0, true},  {16, 36, true},  {0, 32, true},   {-17, 32, false},
                        {17, 32, false}, {0, 37, false}, {0, -1, false}, {0, -32, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("(" + std::to_string(c.dx) + ", " + std::to_string(c.dy) + ")");
    at(caja->x + c.dx, caja->y + c.dy);
    action();
    expectPanel(c.opens);
    if (!c.opens) continue;
    at(440, 330);   // far off, in the hall
    action();
    expectPanel(false);
  }
  EXPECT_EQ(plays(kSaint6) + plays(kSleep), 0) << "wrong digits with the crystal hidden: silent";
  EXPECT_FALSE(room()->crystal()->isVisible);
}

TEST_F(PuzzleRooms, Level26DigitsCountUpWrapAfterNineAndTurnOnlyOnATouchThatEndsOnThem) {
  enterFrozen("level26");
  belowSafe();
  action();
  ASSERT_TRUE(panelOpen());
  for (int k = 1; k <= 10; ++k) {
    turn(2);
    EXPECT_EQ(digit(2), std::to_string(k % 10));
    EXPECT_EQ(plays(kKnock), k);
  }
  for (int i : {1, 3, 4}) EXPECT_EQ(digit(i), "0");
  // Begun on button 3, ended beside it: tinted, unturned, silent.
  auto b3 = find("botonesCaja[3]");
  press(b3->x, b3->y, 2);
  step();
  EXPECT_EQ(colourOf(b3), kTinted);
  move(b3->x, b3->y + 60, 2);
  release(b3->x, b3->y + 60, 2);
  step();
  EXPECT_EQ(colourOf(b3), kTinted);
  EXPECT_EQ(digit(3), "0");
  EXPECT_EQ(plays(kKnock), 10);
  // Begun beside button 4, ended on it: turned, and white.
  auto b4 = find("botonesCaja[4]");
  press(b4->x, b4->y + 60, 2);
  step();
  move(b4->x, b4->y, 2);
  release(b4->x, b4->y, 2);
  step();
  EXPECT_EQ(digit(4), "1");
  EXPECT_EQ(colourOf(b4), kWhite);
  EXPECT_EQ(plays(kKnock), 11);
}

TEST_F(PuzzleRooms, Level26ClosingTriesTheDigitsAgainstTheCombination) {
  for (std::array<int, 4> combinacion : {std::array<int, 4>{2, 0, 1, 5}, std::array<int, 4>{0, 4, 7, 6}}) {
    SCOPED_TRACE(std::to_string(combinacion[0]) + std::to_string(combinacion[1]) + std::to_string(combinacion[2]) +
                 std::to_string(combinacion[3]));
    enterFrozen("level26");
    EXPECT_EQ(game().combinacionCajaFuerte, (std::array<int, 4>{2, 0, 1, 5})) << "from start-up";
    game().combinacionCajaFuerte = combinacion;
    auto crystal = room()->crystal();
    belowSafe();
    action();
    for (int i = 1; i <= 4; ++i) turn(i, combinacion[size_t(i - 1)]);
    EXPECT_FALSE(crystal->isVisible) << "the right digits show nothing while the panel is open";
    struct Try {
      const char* what;
      int change;   // the digit turned once before closing, 0: none
      bool shown;
      int saint6, sleep;
    };
    const Try tries[] = {{"right", 0, true, 1, 0},
                         {"right again", 0, true, 2, 0},
                         {"one digit on", 3, false, 2, 1},
                         {"still wrong, hidden", 0, false, 2, 1},
                         {"back round to right", 0, true, 3, 1}};
    bool first = true;
    for (const Try& t : tries) {
      SCOPED_TRACE(t.what);
      if (!first) {
        belowSafe();
        action();
        ASSERT_TRUE(panelOpen());
      }
      first = false;
      if (t.change) turn(t.change);
      if (std::string(t.what) == "back round to right") turn(3, 9);
      at(440, 330);
      action();
      EXPECT_FALSE(panelOpen());
      EXPECT_EQ(crystal->isVisible, t.shown);
      EXPECT_EQ(plays(kSaint6), t.saint6);
      EXPECT_EQ(plays(kSleep), t.sleep);
    }
    // The panel shows the digits as last dialled.
    belowSafe();
    action();
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(digit(i), std::to_string(combinacion[size_t(i - 1)]));
  }
}

TEST_F(PuzzleRooms, Level26ArrowsHideWithThePanelTakeNoTouchesAndLeaveTheHeroWalking) {
  enterFrozen("level26");
  belowSafe();
  const auto left = find("flechaIzquierda");
  const auto up = find("flechaArriba");
  press(left->x, left->y, 1);   // walking west, finger held
  step();
  ASSERT_LT(room()->hero().velX, 0);
  action();
  ASSERT_TRUE(panelOpen());
  EXPECT_LT(room()->hero().velX, 0) << "opening the panel does not stop him";
  release(left->x, left->y, 1);   // on the left half: he stops
  step();
  EXPECT_EQ(room()->hero().velX, 0);
  // Where the up arrow was: nothing answers.
  press(up->x, up->y, 1);
  step();
  EXPECT_EQ(room()->hero().velY, 0);
  EXPECT_FALSE(room()->facing().miraArriba);
  release(up->x, up->y, 1);
  step();
}

TEST_F(PuzzleRooms, Level26DeathWithThePanelOpenLeavesItDeadAndTheContinueStartsFromZeros) {
  enterFrozen("level26");
  game().combinacionCajaFuerte = {0, 4, 7, 6};
  LevelScene* first = room();
  belowSafe();
  action();
  turn(2, 4);
  dieByRestart();
  EXPECT_TRUE(panelOpen()) << "the panel stays shown";
  const int knocks = plays(kKnock);
  turn(2);
  turn(1);
  EXPECT_EQ(digit(1), "0");
  EXPECT_EQ(digit(2), "4");
  EXPECT_EQ(plays(kKnock), knocks);
  action();
  EXPECT_TRUE(panelOpen()) << "nor does the action button close it";
  EXPECT_FALSE(room()->crystal()->isVisible);
  waitForPrompt();
  tapTitle("continueSiButton");
  ASSERT_TRUE(nextVisit(first->ownerId()));
  EXPECT_FALSE(panelOpen());
  EXPECT_FALSE(room()->crystal()->isVisible);
  freeze();
  belowSafe();
  action();
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(digit(i), "0");
  EXPECT_EQ(game().combinacionCajaFuerte, (std::array<int, 4>{0, 4, 7, 6}));
}

TEST_F(PuzzleRooms, Level26IsWonWithTheCombinationOfTheDay) {
  for (bool bought : {false, true}) {
    for (std::array<int, 4> combinacion : {std::array<int, 4>{2, 0, 1, 5}, std::array<int, 4>{0, 4, 7, 6}}) {
      SCOPED_TRACE(std::string(bought ? "Cron as bought" : "Cron at level 1") + ", combination " +
                   std::to_string(combinacion[1]));
      if (bought) presetCron();
      enterRoom("level26", 20);
      game().combinacionCajaFuerte = combinacion;
      const int frame0 = pf::Engine::frame();
      EXPECT_TRUE(jugarLevel26(*this));
      const double played = (pf::Engine::frame() - frame0) / 30.0;
      std::printf("  level26 (%d%d%d%d): won in %.1f s of 20\n", combinacion[0], combinacion[1], combinacion[2],
                  combinacion[3], played);
      EXPECT_LT(played, 20 * kSpareOfClock);
      EXPECT_TRUE(asked("level27"));
    }
  }
}

// ---------------------------------------------------------------- both

// Nothing of either puzzle lies under the HUD, the pad or the buttons, on a
// screen of the content's shape and on a wider one; and a look at each.
TEST_F(PuzzleRooms, ThePuzzlesStayClearOfTheHudAndAreShotInPlay) {
  // Overlaps of a few pixels at a sprite's transparent rim do not count
  // (level26's crystal tile, fixed by its card, touches the pad's corner).
  auto meet = [](pf::Object::Bounds a, const pf::Object::Bounds& b) {
    constexpr float kRim = 4;
    a = {a.x + kRim, a.y + kRim, a.w - 2 * kRim, a.h - 2 * kRim};
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  const char* const hud[] = {"fondoHeroe", "botonMenu", "fondoReloj", "flechaArriba", "flechaAbajo",
                             "flechaIzquierda", "flechaDerecha", "flechaArribaIzq", "flechaAbajoIzq",
                             "flechaArribaDer", "flechaAbajoDer", "botonAccion", "fondoCajaFuerte", "cajaFuerte",
                             "botonesCaja[1]", "botonesCaja[4]"};
  for (int windowW : {560, 840}) {
    for (const char* name : {"level25", "level26"}) {
      SCOPED_TRACE(std::string(name) + " at " + std::to_string(windowW));
      enterRoom(name, 60, 0, windowW, 420);
      freeze();
      std::vector<pf::ObjectPtr> puzzle;
      puzzle.push_back(room()->crystal());
      if (std::string(name) == "level25") {
        for (int i = 1; i <= 5; ++i) puzzle.push_back(bola(i));
        underBall(3);
      } else {
        puzzle.push_back(sprite("Caja"));
        belowSafe();
        action();   // the panel open
      }
      room()->crystal()->isVisible = true;   // where it will show
      puzzle.push_back(heroe());
      for (const auto& p : puzzle)
        for (const char* h : hud) {
          auto o = find(h);
          if (!o) continue;
          EXPECT_FALSE(meet(p->contentBounds(), o->contentBounds())) << h << " over " << p->title;
        }
      room()->crystal()->isVisible = false;
      if (windowW == 560) screenshot(std::string("rooms_") + name + "_in_play");
    }
  }
}

}  // namespace
}  // namespace ostrevia::testing
