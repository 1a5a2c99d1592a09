// The pad, the walls and the camera in the real rooms.
#include <algorithm>

#include "level_support.h"
#include "shell/stats.h"

namespace ostrevia::testing {
namespace {

class RoomControls : public LevelFixture {
 protected:
  void reenterAtFastestSpeed();
  void push(const char* arrow, bool horizontal, float limit, bool below, int frames = 45);
};

TEST_F(RoomControls, PadTouchesReachTheScreenListenerAndSlideBetweenArrows) {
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
void RoomControls::reenterAtFastestSpeed() {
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
void RoomControls::push(const char* arrow, bool horizontal, float limit, bool below, int frames) {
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
  if (frames >= 30) {
    EXPECT_NEAR(horizontal ? heroe()->x : heroe()->y, limit, 1.5f) << arrow << " rests on the wall";
  }
  releaseTitle(arrow);
  step();
}

TEST_F(RoomControls, WallsStopTheHeroHeadOnAtTheFastestSpeed) {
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

// Sliding along a wall built of stacked tiles: at 7 px a frame a square body
// would catch on the seams between the wall's tile rows (it stopped at y 207.5
// against the west wall); moving bodies have their corners cut for this.
TEST_F(RoomControls, TheFastestHeroSlidesAlongAWallOfStackedTiles) {
  bootRoom("level0");
  reenterAtFastestSpeed();
  push("flechaArriba", false, 144, false);
  push("flechaIzquierda", true, 48, false);
  push("flechaAbajo", false, 368, true);
}

TEST_F(RoomControls, CameraKeepsItsBoundsAndSettlesOnTheDeadHero) {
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

TEST_F(RoomControls, OnAWideScreenTheCameraBoundsFollowTheScreensLeftEdge) {
  boot("level0", 840, 420);
  const float ox = pf::Display::screenOriginX();
  ASSERT_LT(ox, -100);
  auto [sx, sy] = heroOnScreen();
  const float xMin = (560 - ox) * 0.5f - 192;
  EXPECT_NEAR(sx, 280 - (xMin - 64), 1);
  // The pad hugs the real left edge.
  EXPECT_NEAR(find("flechaIzquierda")->x, ox + 35, 0.5f);
}

TEST_F(RoomControls, Level2CameraStartsAtItsBottomLeftBound) {
  bootRoom("level2");
  auto [sx, sy] = heroOnScreen();
  EXPECT_NEAR(sx, 280 - (88 - 80), 1);
  const float yMax = room()->map()->height() - 210 + 6.4f;
  EXPECT_NEAR(sy, 210 - (yMax - 1024), 1);
}

}  // namespace
}  // namespace ostrevia::testing
