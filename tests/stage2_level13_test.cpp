// level13, the hexagram ball, on the real scene and map: the ball pushed by
// walking into it and stopped by walls, the hexagram lit once by the ball's
// centre alone, the hidden exit crystal, the narrow time crystal, every way
// out, and the room won by a player's route within its clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "support/exits.h"
#include "support/level13_route.h"
#include "support/rooms_monsters.h"

namespace ostrevia::testing {
namespace {

constexpr float kHexX = 912, kHexY = 80;        // tile (29, 3)
constexpr float kBallX = 112, kBallY = 464;     // tile (4, 15)
constexpr float kTimeX = 304, kTimeY = 464;     // tile (10, 15)
constexpr float kCrystalX = 64, kCrystalY = 80; // tile (2.5, 3)

class Level13 : public Stage3Fixture {
 protected:
  // The ball on its layer, shown or hidden.
  pf::SpritePtr bola() {
    pf::Group* terreno = room() ? room()->map()->layer("terreno") : nullptr;
    if (terreno)
      for (const auto& o : terreno->children())
        if (o->title == "Box1") return std::dynamic_pointer_cast<pf::Sprite>(o);
    return nullptr;
  }
  pf::SpritePtr hexagrama() { return sprite("Hexagram1"); }
  // The ball at rest on a point of its layer.
  void ponerBola(float x, float y) {
    auto b = bola();
    ASSERT_TRUE(b);
    put(b, x, y);
    pf::Physics::setLinearVelocity(b, 0, 0);
  }
  void encender() {
    ponerBola(kHexX, kHexY);
    step();
    ASSERT_EQ(hexagrama()->sequence(), "verde_activado");
  }
};

TEST_F(Level13, BuildsTheHiddenCrystalTheTimeCrystalTheHexagramAndTheBall) {
  bootRoom("level13");
  LevelScene* r = room();
  EXPECT_FLOAT_EQ(heroe()->x, 48);
  EXPECT_FLOAT_EQ(heroe()->y, 464);
  EXPECT_FALSE(r->crystal()->isVisible);
  EXPECT_FLOAT_EQ(r->crystal()->x, kCrystalX);
  EXPECT_FLOAT_EQ(r->crystal()->y, kCrystalY);
  ASSERT_TRUE(find("CrystalTime"));
  EXPECT_FLOAT_EQ(find("CrystalTime")->x, kTimeX);
  EXPECT_FLOAT_EQ(find("CrystalTime")->y, kTimeY);
  for (const char* b : {"botonAccion", "botonAtaque", "botonEnergyBall"}) EXPECT_FALSE(find(b)) << b;

  auto hex = hexagrama();
  auto ball = bola();
  ASSERT_TRUE(hex);
  ASSERT_TRUE(ball);
  EXPECT_FLOAT_EQ(hex->x, kHexX);
  EXPECT_FLOAT_EQ(hex->y, kHexY);
  EXPECT_EQ(hex->sequence(), "verde_parado");
  EXPECT_EQ(hex->sheetFrame(), 6);
  EXPECT_FALSE(pf::Physics::hasBody(hex)) << "hero and ball pass over it";
  EXPECT_FLOAT_EQ(ball->x, kBallX);
  EXPECT_FLOAT_EQ(ball->y, kBallY);
  EXPECT_EQ(ball->sequence(), "parado");
  EXPECT_TRUE(pf::Physics::hasBody(ball));
  // Both on the floor layer, the ball drawn above the hexagram.
  pf::Group* terreno = r->map()->layer("terreno");
  ASSERT_TRUE(terreno);
  EXPECT_EQ(hex->parent(), terreno);
  EXPECT_EQ(ball->parent(), terreno);
  const auto& hijos = terreno->children();
  EXPECT_LT(std::find(hijos.begin(), hijos.end(), hex), std::find(hijos.begin(), hijos.end(), ball));
  EXPECT_EQ(r->ordenPasos(), (std::vector<std::string>{"movimientoFrame", "boxEnHexagram", "CrystalCollision",
                                                       "CrystalTimeCollision"}));

  // The hero walking over the hexagram, or standing on the hidden crystal,
  // does nothing.
  pf::Audio::clearLog();
  freeze();
  const int seconds = game().secondsLeft;
  put(heroe(), kHexX, kHexY);
  step(5);
  EXPECT_EQ(hex->sequence(), "verde_parado");
  put(heroe(), kCrystalX, kCrystalY);
  step(90);
  EXPECT_FALSE(r->finNivel());
  EXPECT_FALSE(r->crystal()->isVisible);
  EXPECT_EQ(plays("Up3"), 0);
  EXPECT_LE(game().secondsLeft, seconds);
}

// The ball's centre within 16 px of the hexagram's on both axes, bounds
// included, lights it; 16.5 px off on either axis does not.
TEST_F(Level13, TheBallLightsTheHexagramWithinSixteenPixelsOnBothAxesAndOnce) {
  struct Case {
    float dx, dy;
    bool lights;
  } cases[] = {
      {16, 0, true},    {-16, 0, true},   {0, 16, true},    {0, -16, true},   {16, -16, true},  {-16, 16, true},
      {16.5f, 0, false}, {-16.5f, 0, false}, {0, 16.5f, false}, {0, -16.5f, false}, {16, 16.5f, false},
      {16.5f, -16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ball at (" + std::to_string(c.dx) + ", " + std::to_string(c.dy) + ") from the hexagram");
    bootRoom("level13");
    freeze();
    LevelScene* r = room();
    ASSERT_TRUE(r && bola() && hexagrama());
    ponerBola(kHexX + c.dx, kHexY + c.dy);
    step();
    EXPECT_EQ(hexagrama()->sequence(), c.lights ? "verde_activado" : "verde_parado");
    EXPECT_EQ(bola()->isVisible, !c.lights);
    EXPECT_EQ(r->crystal()->isVisible, c.lights);
    EXPECT_EQ(plays("Saint6"), c.lights ? 1 : 0);
    if (!c.lights) continue;
    // The test took itself off; the crystal's own test now runs.
    EXPECT_EQ(r->ordenPasos(),
              (std::vector<std::string>{"movimientoFrame", "CrystalCollision", "CrystalTimeCollision"}));
    // Once: the ball taken out and brought back changes nothing.
    EXPECT_TRUE(pf::Physics::hasBody(bola())) << "the hidden ball keeps its body";
    ponerBola(500, 300);
    step(3);
    ponerBola(kHexX, kHexY);
    step(20);
    EXPECT_EQ(plays("Saint6"), 1);
    EXPECT_EQ(hexagrama()->sequence(), "verde_activado");
    EXPECT_TRUE(r->crystal()->isVisible);
    EXPECT_FALSE(bola()->isVisible);
  }
}

// A ball rolled across the hexagram's square lights it on the first frame
// its centre is inside, without coming to rest there.
TEST_F(Level13, ABallRollingAcrossTheSquareLightsItOnTheWay) {
  bootRoom("level13");
  ponerBola(kHexX, 140);
  pf::Physics::setLinearVelocity(bola(), 0, -400);
  // Where the ball stood after each frame while it showed: the test of the
  // next frame reads it.
  std::vector<float> ys{bola()->y};
  for (int i = 0; i < 30 && bola()->isVisible; ++i) {
    step();
    if (bola()->isVisible) ys.push_back(bola()->y);
  }
  ASSERT_FALSE(bola()->isVisible);
  ASSERT_GE(ys.size(), 2u);
  EXPECT_LE(ys.back(), kHexY + 16) << "inside when it lit";
  EXPECT_GT(ys[ys.size() - 2], kHexY + 16) << "lit on the first frame inside";
  EXPECT_GT(ys.back(), kHexY) << "still on its way in: it need not come to rest";
  EXPECT_EQ(hexagrama()->sequence(), "verde_activado");
}

// The hero walks into the ball along the start row: it rolls ahead of him,
// rolls on a little once he stops and comes to rest; pushed on, it runs
// into the rock at the row's end and lies still against it, on its row.
TEST_F(Level13, APushRollsTheBallALittleFurtherAndAWallStopsIt) {
  bootRoom("level13");
  auto ball = bola();
  auto h = heroe();
  for (int i = 0; i < 40; ++i) {
    fingerOn("flechaDerecha");
    step();
  }
  lift();
  const float soltado = ball->x;
  EXPECT_GT(soltado, kBallX + 64) << "it moved ahead of him";
  step(60);
  const float reposo = ball->x;
  EXPECT_GT(reposo, soltado) << "it rolls on after the push";
  EXPECT_LT(reposo - soltado, 32) << "less than a tile: it does not slide across the room";
  std::printf("level13: released at x %.1f, at rest %.1f px further on\n", soltado, reposo - soltado);
  step(30);
  EXPECT_NEAR(ball->x, reposo, 0.01f) << "at rest";
  EXPECT_NEAR(ball->y, kBallY, 0.01f) << "a straight push keeps it on its row";

  for (int i = 0; i < 200; ++i) {
    fingerOn("flechaDerecha");
    step();
  }
  lift();
  step(30);
  // The rock (22, 15) begins at x = 672: the ball's 7 px radius rests there.
  EXPECT_NEAR(ball->x, 672 - 7, 1.5f);
  EXPECT_NEAR(ball->y, kBallY, 0.01f);
  EXPECT_LT(h->x, ball->x - 7 - 16 + 0.5f) << "the hero stands behind it";
  EXPECT_TRUE(ball->isVisible);
}

// The ball over the crystals takes neither: their tests look at the hero.
TEST_F(Level13, TheBallOverTheCrystalsTakesNothing) {
  bootRoom("level13");
  LevelScene* r = room();
  freeze();
  pf::Audio::clearLog();
  const int seconds = game().secondsLeft;
  for (auto [x, y] : {std::pair{kTimeX, kTimeY}, std::pair{kCrystalX, kCrystalY}}) {
    ponerBola(x, y);
    step(10);
  }
  EXPECT_TRUE(find("CrystalTime"));
  EXPECT_FALSE(r->crystal()->isVisible);
  EXPECT_FALSE(r->finNivel());
  EXPECT_EQ(plays("Powerup"), 0);
  EXPECT_LE(game().secondsLeft, seconds);
  // Lit, the crystal shows; the hidden ball pushed onto it takes it no more.
  encender();
  ponerBola(kCrystalX, kCrystalY);
  step(10);
  EXPECT_FALSE(r->finNivel());
  put(heroe(), kCrystalX, kCrystalY);
  step();
  EXPECT_TRUE(r->finNivel());
  EXPECT_TRUE(asked("level14"));
}

// The hidden ball keeps its body: the hero walking into it where it lies
// pushes it along unseen, and nothing comes of it.
TEST_F(Level13, TheHiddenBallIsStillPushedAlong) {
  bootRoom("level13");
  encender();
  auto ball = bola();
  put(heroe(), kHexX, 120);
  step();
  const float y0 = ball->y;
  for (int i = 0; i < 10; ++i) {
    fingerOn("flechaArriba");
    step();
  }
  lift();
  step(30);
  EXPECT_LT(ball->y, y0 - 4) << "pushed up toward the wall";
  EXPECT_FALSE(ball->isVisible);
  EXPECT_EQ(plays("Saint6"), 1);
}

// The time crystal: taken with the hero's centre 12 px to either side, not
// at 13 to 16 px; once per entry, and again after a continue.
TEST_F(Level13, TheTimeCrystalIsTakenTwelvePixelsToItsSideOncePerEntry) {
  for (float dx : {12.f, -12.f, 13.f, -13.f, 14.f, 15.f, 16.f, -16.f}) {
    SCOPED_TRACE("hero " + std::to_string(dx) + " px from the time crystal");
    bootRoom("level13");
    freeze();
    const int seconds = game().secondsLeft;
    put(heroe(), kTimeX + dx, kTimeY);
    step();
    const bool toma = std::fabs(dx) <= 12;
    EXPECT_EQ(find("CrystalTime") == nullptr, toma);
    EXPECT_EQ(plays("Powerup"), toma ? 1 : 0);
    EXPECT_GE(game().secondsLeft, seconds + (toma ? 59 : -1));
    EXPECT_LE(game().secondsLeft, seconds + (toma ? 60 : 0));
  }
  // Once per entry; a continue builds it again.
  bootRoom("level13");
  freeze();
  const int seconds = game().secondsLeft;
  put(heroe(), kTimeX, kTimeY);
  step(2);
  put(heroe(), kTimeX, 300);
  step(2);
  put(heroe(), kTimeX, kTimeY);
  step(2);
  EXPECT_EQ(plays("Powerup"), 1);
  EXPECT_LE(game().secondsLeft, seconds + 60);
  encender();
  const pf::OwnerId owner = room()->ownerId();
  dieByRestart();
  waitForPrompt();
  tapTitle("continueSiButton");
  LevelScene* again = nextVisit(owner);
  ASSERT_TRUE(again);
  EXPECT_EQ(scene(), "level13");
  // Built afresh: ball back on its tile, the hexagram idle, the crystal hidden.
  ASSERT_TRUE(bola());
  EXPECT_FLOAT_EQ(bola()->x, kBallX);
  EXPECT_FLOAT_EQ(bola()->y, kBallY);
  EXPECT_TRUE(bola()->isVisible);
  EXPECT_EQ(hexagrama()->sequence(), "verde_parado");
  EXPECT_FALSE(again->crystal()->isVisible);
  ASSERT_TRUE(find("CrystalTime"));
  const int before = game().secondsLeft;
  freeze();
  put(heroe(), kTimeX, kTimeY);
  step();
  EXPECT_FALSE(find("CrystalTime"));
  EXPECT_GE(game().secondsLeft, before + 59);
  EXPECT_EQ(plays("Powerup"), 2);
}

TEST_F(Level13, EveryWayOutLeavesNothingBehind) {
  for (Salida way : {Salida::Cristal, Salida::Si, Salida::No}) {
    SCOPED_TRACE(nombreSalida(way));
    bootRoom("level13");
    // The time crystal's text fading, the ball rolling (hidden on the lit
    // hexagram when the way out is the crystal, which shows only then).
    put(heroe(), kTimeX, kTimeY);
    step();
    if (way == Salida::Cristal) encender();
    pf::Physics::setLinearVelocity(bola(), 120, 0);
    expectLeavesNothing(*this, way, {"audio/SE/Saint6.mp3", "audio/SE/Powerup.mp3"});
    shutdown();
  }
}

// A player's route wins the room, Cron as stage one's gold buys him and at
// his starting stats, within 40 s of the clock, taking the time crystal.
TEST_F(Level13, APlayersRouteWinsWithinFortySeconds) {
  for (bool comprado : {true, false}) {
    SCOPED_TRACE(comprado ? "Cron as bought" : "Cron at his start");
    if (comprado) {
      presetCronEtapaDos(*this);
    } else {
      for (const char* f : {"Cron_AT.txt", "Cron_AS.txt", "Cron_HP.txt", "Cron_S.txt"}) presetSave(f, "1");
    }
    enterRoom("level13", 20);
    EXPECT_DOUBLE_EQ(game().Speed, comprado ? 4.3 : 4);
    LevelScene* r = room();
    const pf::OwnerId owner = r->ownerId();
    const int frame0 = pf::Engine::frame();
    const bool won = jugarLevel13(*this);
    const double seconds = (pf::Engine::frame() - frame0) / 30.0;
    if (!won) screenshot(std::string("stage2_level13_stuck_") + (comprado ? "bought" : "start"));
    ASSERT_TRUE(won);
    std::printf("level13 (%s): won in %.1f s, %d s left\n", comprado ? "bought" : "start", seconds,
                game().secondsLeft);
    EXPECT_LE(seconds, 40);
    EXPECT_TRUE(asked("level14"));
    EXPECT_GE(game().secondsLeft, 20 + 60 + 10 - static_cast<int>(std::ceil(seconds)) - 1)
        << "the time crystal was taken on the way";
    for (int i = 0; i < 60 && owned(owner) != 0; ++i) step();
    EXPECT_EQ(owned(owner), 0);
    shutdown();
  }
}

TEST_F(Level13, ScreenshotInPlay) {
  presetCronEtapaDos(*this);
  enterRoom("level13", 20);
  ASSERT_TRUE(beginRoute());
  // Up to the ball rolling up the gully.
  for (size_t k = 0; k < 3; ++k) ASSERT_TRUE(pasoBola(*this, kLevel13Empujes[k]));
  for (int i = 0; i < 45; ++i) {
    fingerOn("flechaArriba");
    step();
  }
  screenshot("stage2_level13");
  lift();
  step();
  // On: the hexagram lit, the crystal shown far off in the north-west.
  for (size_t k = 3; k < kLevel13Empujes.size(); ++k) ASSERT_TRUE(pasoBola(*this, kLevel13Empujes[k]));
  ASSERT_TRUE(room()->crystal()->isVisible);
  step(10);
  screenshot("stage2_level13_lit");
}

}  // namespace
}  // namespace ostrevia::testing
