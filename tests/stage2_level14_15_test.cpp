// level14, the hidden cross, and level15, the random crystal, played
// headless: what each build draws, how the crosses answer a push, the
// crystal spots, each way out leaving nothing behind, and both rooms won by
// a player's route for every draw within their share of the stage clock.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "levels/puzzles/cruces.h"
#include "support/exits.h"
#include "support/level14_route.h"
#include "support/level15_route.h"
#include "support/rooms_monsters.h"

namespace ostrevia::testing {
namespace {

// The number the build wrote after `prefix` on its last such console line (0: none).
int drawn(const std::string& prefix) {
  int n = 0;
  for (const auto& line : pf::consoleLines())
    if (line.rfind(prefix, 0) == 0) n = std::stoi(line.substr(prefix.size()));
  return n;
}

class Stage2Rooms : public Stage3Fixture {
 public:
  // The first seed (from `from`) whose build of `room` draws `want`.
  unsigned long long seedFor(const std::string& room, const std::string& prefix, int want,
                             unsigned long long from = 1) {
    for (unsigned long long s = from; s < from + 400; ++s) {
      enterRoom(room, 60, s);
      const int n = drawn(prefix);
      shutdown();
      if (n == want) return s;
    }
    ADD_FAILURE() << room << ": no seed draws " << want;
    return 0;
  }
  pf::SpritePtr cruz(int n) { return shownSprite("Cruz" + std::to_string(n)); }
  // Holds an arrow for `frames` frames, then lifts.
  void hold(const char* arrow, int frames) {
    for (int i = 0; i < frames; ++i) stepOn(arrow);
    lift();
    step();
  }
};

// ---------------------------------------------------------------- level14

TEST_F(Stage2Rooms, Level14DrawsOneMovableCrossEachBuildAndEveryCrossComesUp) {
  std::array<int, 13> seen{};
  for (unsigned long long seed = 1; seed <= 150; ++seed) {
    enterRoom("level14", 60, seed);
    const int movil = drawn("CruzMovil: ");
    ASSERT_GE(movil, 1);
    ASSERT_LE(movil, 12);
    ++seen[static_cast<size_t>(movil)];
    // Each cross stands still at its tile on the sheet's frame 151; a push
    // of velocity moves the one with the dynamic body, never turning it.
    std::vector<int> moved;
    for (int n = 1; n <= 12; ++n) {
      auto c = cruz(n);
      ASSERT_TRUE(c) << n;
      auto [px, py] = pf::TileMap::tilesToPixels(kCruces[n - 1].x, kCruces[n - 1].y);
      EXPECT_FLOAT_EQ(c->x, px);
      EXPECT_FLOAT_EQ(c->y, py);
      if (seed == 1) {
        EXPECT_EQ(c->sequence(), "on");
        EXPECT_EQ(c->sheetFrame(), 151);
        EXPECT_FALSE(c->isPlaying());
        EXPECT_EQ(c->parent(), room()->map()->layer("paredes")) << n;
      }
      pf::Physics::setLinearVelocity(c, 150, 150);
    }
    step();
    for (int n = 1; n <= 12; ++n) {
      auto c = cruz(n);
      auto [px, py] = pf::TileMap::tilesToPixels(kCruces[n - 1].x, kCruces[n - 1].y);
      if (std::fabs(c->x - px) + std::fabs(c->y - py) > 0.5f) moved.push_back(n);
      EXPECT_EQ(c->rotation, 0) << n;
    }
    ASSERT_EQ(moved, std::vector<int>{movil}) << "seed " << seed;
    shutdown();
    bool all = true;
    for (int n = 1; n <= 12; ++n) all = all && seen[static_cast<size_t>(n)] > 0;
    if (all) break;
  }
  for (int n = 1; n <= 12; ++n) EXPECT_GT(seen[static_cast<size_t>(n)], 0) << "cross " << n << " never drawn";
}

TEST_F(Stage2Rooms, Level14FixedCrossesStandAndTheMovableOneSlidesOnlyWhilePushed) {
  // Cross 2 moves; crosses 9 (bottom row), 5 (west side) and 1 (top row)
  // are walked into from outside for a second each.
  const unsigned long long seed = seedFor("level14", "CruzMovil: ", 2);
  ASSERT_NE(seed, 0u);
  enterRoom("level14", 60, seed);
  const struct {
    int n;
    Point front;
    const char* arrow;
  } fixed[] = {{9, {219.2f, 384}, "flechaArriba"}, {5, {128, 192}, "flechaDerecha"}, {1, {219.2f, 96}, "flechaAbajo"}};
  ASSERT_TRUE(walkTo({128, 384}));
  for (const auto& f : fixed) {
    SCOPED_TRACE("Cruz" + std::to_string(f.n));
    auto c = cruz(f.n);
    const float x0 = c->x, y0 = c->y;
    ASSERT_TRUE(porElLane(*this, f.front));
    hold(f.arrow, 30);
    EXPECT_NEAR(c->x, x0, 0.5f);
    EXPECT_NEAR(c->y, y0, 0.5f);
    ASSERT_TRUE(walkTo(f.front));
  }
  // Cross 2 from above: it goes ahead of the hero while he walks, and comes
  // to rest within a few pixels once he stops.
  auto c = cruz(2);
  const float y0 = c->y;
  ASSERT_TRUE(porElLane(*this, {c->x, 96}));
  for (int i = 0; i < 20; ++i) stepOn("flechaAbajo");
  EXPECT_GT(c->y, y0 + 24) << "the cross moves on ahead of him";
  EXPECT_NEAR(c->x, 260.8f, 0.5f) << "straight on";
  EXPECT_EQ(c->rotation, 0);
  lift();
  step();
  const float stopped = c->y;
  step(60);
  std::printf("  level14: the cross slid %.1f px after the hero stopped\n", c->y - stopped);
  EXPECT_LT(c->y - stopped, 8) << "a shoved cross stops soon after the push";
  const float rest = c->y;
  step(30);
  EXPECT_EQ(c->y, rest) << "and then stays where it is";
}

// Plays the running room by `jugar` from its build; returns the seconds
// of the clock it took (1e9 when not won).
template <class Jugar>
double jugado(Stage2Rooms& f, Jugar jugar) {
  const int frame0 = pf::Engine::frame();
  const bool won = jugar(f);
  const double s = (pf::Engine::frame() - frame0) / 30.0;
  EXPECT_TRUE(won);
  return won ? s : 1e9;
}

// level14 won for every draw, in at most 30 s of the clock.
void playLevel14AllDraws(Stage2Rooms& f, bool bought) {
  for (int movil = 1; movil <= 12; ++movil) {
    SCOPED_TRACE("Cruz" + std::to_string(movil) + " movable");
    const unsigned long long seed = f.seedFor("level14", "CruzMovil: ", movil);
    ASSERT_NE(seed, 0u);
    if (bought) presetCronEtapaDos(f);
    f.enterRoom("level14", 60, seed);
    ASSERT_EQ(drawn("CruzMovil: "), movil);
    const double s = jugado(f, jugarLevel14);
    std::printf("  level14, Cruz%d movable: won in %.1f s\n", movil, s);
    EXPECT_LE(s, 30);
    f.shutdown();
  }
}

TEST_F(Stage2Rooms, Level14WonForEveryDrawByCronAsBoughtForStageTwo) { playLevel14AllDraws(*this, true); }
TEST_F(Stage2Rooms, Level14WonForEveryDrawByCronAtHisStartingStats) { playLevel14AllDraws(*this, false); }

// ---------------------------------------------------------------- level15

const std::array<Point, 2> kL15Spots = {{{1152, 80}, {1152, 208}}};

TEST_F(Stage2Rooms, Level15DrawsEitherSpotAndTheEmptyOneTakesNothing) {
  std::array<int, 3> seen{};
  for (unsigned long long seed = 1; seed <= 40 && (seen[1] == 0 || seen[2] == 0); ++seed) {
    enterRoom("level15", 60, seed);
    const int spot = drawn("CrystalPosition: ");
    ASSERT_TRUE(spot == 1 || spot == 2) << spot;
    ++seen[static_cast<size_t>(spot)];
    auto c = room()->crystal();
    const Point at = kL15Spots[static_cast<size_t>(spot - 1)];
    EXPECT_FLOAT_EQ(c->x, at.x);
    EXPECT_FLOAT_EQ(c->y, at.y);
    EXPECT_TRUE(c->isVisible);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(pf::Display::findByTitle("Crystal").size(), 1u) << "one crystal, the other spot empty";
    // The hero on the empty spot, and anywhere in its own pick-up box.
    freeze();
    const Point empty = kL15Spots[static_cast<size_t>(2 - spot)];
    for (float dy : {-42.f, 0.f, 32.f}) {
      put(heroe(), empty.x, empty.y + dy);
      step(3);
      EXPECT_FALSE(room()->finNivel()) << "spot " << spot << ", hero " << dy << " px off the empty spot";
    }
    LevelScene* r = room();
    put(heroe(), at.x, at.y);
    step();
    EXPECT_TRUE(r->finNivel());
    EXPECT_TRUE(asked("level16"));
    shutdown();
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
}

TEST_F(Stage2Rooms, Level15TimeCrystalBoxIsSixteenEitherSide) {
  for (float dx : {-17.f, -16.f, 16.f, 17.f}) {
    SCOPED_TRACE(dx);
    enterRoom("level15", 60, 1);
    freeze();
    auto t = room()->crystalTime();
    ASSERT_TRUE(t);
    put(heroe(), t->x + dx, t->y);
    step(2);
    const bool takes = std::fabs(dx) <= 16;
    EXPECT_EQ(game().secondsLeft > 60, takes);
    EXPECT_EQ(t->isVisible, !takes);
    shutdown();
  }
}

// level15 won at either spot, in at most 30 s of the clock.
void playBothSpots(Stage2Rooms& f, bool bought) {
  for (int spot = 1; spot <= 2; ++spot) {
    SCOPED_TRACE("spot " + std::to_string(spot));
    const unsigned long long seed = f.seedFor("level15", "CrystalPosition: ", spot);
    ASSERT_NE(seed, 0u);
    if (bought) presetCronEtapaDos(f);
    f.enterRoom("level15", 20, seed);
    const double s = jugado(f, jugarLevel15);
    std::printf("  level15, spot %d: won in %.1f s\n", spot, s);
    EXPECT_LE(s, 30);
    f.shutdown();
  }
}

TEST_F(Stage2Rooms, Level15WonAtEitherSpotByCronAtHisStartingStatsAndAsBought) {
  playBothSpots(*this, false);
  playBothSpots(*this, true);   // the bought stats stay saved from here on
}

// ---------------------------------------------------------------- both

TEST_F(Stage2Rooms, EveryWayOutOfBothRoomsLeavesNothingBehind) {
  for (const char* name : {"level14", "level15"}) {
    for (Salida way : {Salida::Cristal, Salida::Si, Salida::No}) {
      SCOPED_TRACE(std::string(name) + " by " + nombreSalida(way));
      bootRoom(name);
      freeze();
      expectLeavesNothing(*this, way);
      shutdown();
    }
  }
}

TEST_F(Stage2Rooms, ScreenshotsOfBothRoomsInPlay) {
  // level14: the hero on the lane below the ring, the crosses round the crystal.
  enterRoom("level14", 40);
  ASSERT_TRUE(walkTo({260.8f, 384}));
  step(30);
  std::printf("  %s\n", screenshot("stage2_level14").c_str());
  shutdown();
  // level15: at the mouth of the hollow, the crystal at its spot.
  enterRoom("level15", 40);
  ASSERT_TRUE(andarPor(*this, kL15ALaBoca));
  ASSERT_TRUE(andarA(*this, kL15Arriba));
  step(30);
  std::printf("  %s\n", screenshot("stage2_level15").c_str());
}

}  // namespace
}  // namespace ostrevia::testing
