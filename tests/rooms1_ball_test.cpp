// The ball room level5 on the real scene and map: balls pushed by walking
// into them, marks that light only for their own ball, the crystal shown
// once, a death answered YES, and a scripted win.
#include <algorithm>
#include <cstdio>

#include "support/stage1_routes.h"

namespace ostrevia::testing {
namespace {

class BallRoom : public Stage1Fixture {
 protected:
  // Puts a ball at rest at a point of its layer.
  void placeBall(const std::string& title, float x, float y) {
    auto b = sprite(title);
    ASSERT_TRUE(b) << title;
    b->x = x;
    b->y = y;
    pf::Physics::setLinearVelocity(b, 0, 0);
  }
};

TEST_F(BallRoom, BuildsBallsMarksAndAHiddenCrystal) {
  enterRoom("level5");
  EXPECT_FLOAT_EQ(heroe()->x, 320);
  EXPECT_FLOAT_EQ(heroe()->y, 160);
  EXPECT_FALSE(find("Crystal"));
  EXPECT_FALSE(find("botonAccion"));
  const struct {
    const char* title;
    float x, y;
    int frame;
  } things[] = {{"Box1", 144, 176, 1}, {"Box2", 496, 176, 1}, {"Hexagram1", 560, 112, 9}, {"Hexagram2", 80, 112, 3}};
  for (const auto& t : things) {
    auto s = sprite(t.title);
    ASSERT_TRUE(s) << t.title;
    EXPECT_FLOAT_EQ(s->x, t.x) << t.title;
    EXPECT_FLOAT_EQ(s->y, t.y) << t.title;
    EXPECT_EQ(s->sheetFrame(), t.frame) << t.title;
    EXPECT_EQ(pf::Physics::hasBody(s), t.title[0] == 'B') << t.title;
  }
  // Standing on the crystal's tile before the marks are lit does nothing.
  placeHero(320, 100);
  step(5);
  EXPECT_FALSE(room()->finNivel());
}

// Where a ball stands decides what lights: its own zone, bounds included,
// and never the other ball's.
TEST_F(BallRoom, GoalZonesAreTenPixelsEachSideOfTheirOwnMark) {
  struct Case {
    const char* ball;
    float x, y;
    bool lights1, lights2;
  } cases[] = {
      {"Box1", 550, 102, true, false}, {"Box1", 570, 122, true, false}, {"Box1", 549, 112, false, false},
      {"Box1", 571, 112, false, false}, {"Box1", 560, 123, false, false}, {"Box2", 70, 102, false, true},
      {"Box2", 90, 122, false, true},  {"Box2", 560, 112, false, false}, {"Box1", 80, 112, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ball) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    enterRoom("level5");
    pf::Audio::clearLog();
    placeBall(c.ball, c.x, c.y);
    step();
    EXPECT_EQ(sprite("Hexagram1")->sequence(), c.lights1 ? "activado" : "parado");
    EXPECT_EQ(sprite("Hexagram2")->sequence(), c.lights2 ? "activado" : "parado");
    EXPECT_EQ(plays("Saint7"), (c.lights1 || c.lights2) ? 1 : 0);
    EXPECT_EQ(sprite(c.ball) == nullptr, c.lights1 || c.lights2) << "a ball on its mark is gone";
  }
}

TEST_F(BallRoom, BothBallsInOneFrameLightEastFirstThenWestAndShowTheCrystalOnce) {
  enterRoom("level5");
  pf::Audio::clearLog();
  placeBall("Box1", 560, 112);
  placeBall("Box2", 80, 112);
  step();
  EXPECT_EQ(sprite("Hexagram1")->sequence(), "activado");
  EXPECT_EQ(sprite("Hexagram2")->sequence(), "parado") << "one mark a frame";
  EXPECT_FALSE(find("Crystal"));
  step();
  EXPECT_EQ(sprite("Hexagram2")->sequence(), "activado");
  auto crystal = find("Crystal");
  ASSERT_TRUE(crystal) << "shown in the frame the second mark lights";
  EXPECT_FLOAT_EQ(crystal->x, 320);
  EXPECT_FLOAT_EQ(crystal->y, 96);
  step(10);
  EXPECT_EQ(plays("Saint7"), 2);
  EXPECT_EQ(plays("Saint6"), 1);
}

TEST_F(BallRoom, ABallInTheWrongZoneCanBePushedOn) {
  enterRoom("level5");
  // The blue ball in the east mark's zone lights nothing and still rolls.
  placeBall("Box2", 556, 120);
  placeHero(556, 180);
  step(3);
  ASSERT_TRUE(sprite("Box2"));
  EXPECT_EQ(sprite("Hexagram1")->sequence(), "parado");
  ASSERT_TRUE(walkTo(556, 120, true));   // up into it, and it rolls on to the wall
  step(10);
  ASSERT_TRUE(sprite("Box2"));
  EXPECT_NE(sprite("Box2")->y, 120.0f) << "it moved";
  EXPECT_EQ(sprite("Hexagram1")->sequence(), "parado");
  EXPECT_EQ(sprite("Hexagram2")->sequence(), "parado");
  EXPECT_FALSE(find("Crystal"));
}

TEST_F(BallRoom, DeathAndYesPutsBallsAndMarksBack) {
  enterRoom("level5", 45);
  placeBall("Box1", 560, 112);
  step(2);
  ASSERT_EQ(sprite("Hexagram1")->sequence(), "activado");
  const pf::OwnerId owner = dieAndAnswerYes();
  ASSERT_TRUE(room());
  EXPECT_EQ(scene(), "level5");
  EXPECT_EQ(owned(owner), 0);
  EXPECT_EQ(sprite("Hexagram1")->sequence(), "parado");
  ASSERT_TRUE(sprite("Box1"));
  EXPECT_FLOAT_EQ(sprite("Box1")->x, 144);
  EXPECT_FLOAT_EQ(sprite("Box1")->y, 176);
  EXPECT_FALSE(find("Crystal"));
}

TEST_F(BallRoom, ScriptedRouteWins) {
  enterRoom("level5", 60);
  LevelScene* r = room();
  const pf::OwnerId owner = r->ownerId();
  frames_ = 0;
  const bool ok = playRoute(kLevel5Route);
  if (!ok || !r->finNivel()) {
    auto b1 = sprite("Box1"), b2 = sprite("Box2");
    std::printf("hero %.1f %.1f box1 %s box2 %s\n", heroe()->x, heroe()->y,
                b1 ? (std::to_string(b1->x) + "," + std::to_string(b1->y)).c_str() : "gone",
                b2 ? (std::to_string(b2->x) + "," + std::to_string(b2->y)).c_str() : "gone");
    screenshot("rooms1_level5_stuck");
  }
  ASSERT_TRUE(ok);
  ASSERT_TRUE(r->finNivel());
  EXPECT_EQ(pf::SceneManager::requests().back(), "level6");
  std::printf("level5: route of %d frames (%.1f s)\n", frames_, frames_ / 30.0);
  EXPECT_LE(frames_, 25 * 30) << "the time the map checks allow this room";
  step(2);
  EXPECT_EQ(owned(owner), 0);
}

TEST_F(BallRoom, ScreenshotInPlay) {
  enterRoom("level5", 60);
  // Up to the red ball rolling east along the north wall.
  ASSERT_TRUE(playRoute({kLevel5Route.begin(), kLevel5Route.begin() + 7}));
  step(4);
  screenshot("rooms1_level5");
}

}  // namespace
}  // namespace ostrevia::testing
