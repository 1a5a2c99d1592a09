// Physics: driven moves stop at walls, pushing, body lifetimes, callbacks.
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_fixture.h"

namespace {

class PhysicsTest : public pf::testing::PhysicsWorld {
 protected:
  pf::RectPtr box(float x, float y, float w, float h) { return rect(x, y, w, h); }
  pf::RectPtr wall(float x, float y, float w, float h) {
    return bodied(x, y, w, h, {.type = pf::BodyType::Static});
  }
  pf::RectPtr hero(float x, float y) {
    return bodied(x, y, 24, 24, {.type = pf::BodyType::Dynamic, .fixedRotation = true});
  }
};

TEST_F(PhysicsTest, DrivenBodyNeverPassesAOneTileWall) {
  // A one-tile wall (x 200..232), the hero pushed at it every frame.
  struct Case { float dx, dy; };
  for (const Case& c : {Case{7, 0}, Case{20, 0}, Case{20, 3}, Case{-20, 0}}) {
    auto w = wall(216, 100, 32, 2000);
    auto h = hero(c.dx > 0 ? 100 : 332, 100);
    float nearest = c.dx > 0 ? -1e9f : 1e9f;
    for (int f = 0; f < 100; ++f) {
      h->x += c.dx;
      h->y += c.dy;
      pf::Physics::step();
      nearest = c.dx > 0 ? std::max(nearest, h->x + 12) : std::min(nearest, h->x - 12);
    }
    if (c.dx > 0) {
      EXPECT_LE(nearest, 200.5f) << c.dx;
      EXPECT_GT(nearest, 199.0f) << c.dx;   // pressed against it
    } else {
      EXPECT_GE(nearest, 231.5f) << c.dx;
    }
    if (c.dy != 0) {
      EXPECT_GT(h->y, 100 + 50 * c.dy);   // still slides along it
    }
    w->removeSelf();
    h->removeSelf();
  }
}

TEST_F(PhysicsTest, FreeMovesAreExactAndPlacementsJump) {
  auto h = hero(100, 100);
  for (int f = 0; f < 10; ++f) {
    h->x += 5;
    h->y -= 2;
    pf::Physics::step();
  }
  EXPECT_NEAR(h->x, 150, 0.01);
  EXPECT_NEAR(h->y, 80, 0.01);
  auto [vx, vy] = pf::Physics::linearVelocity(h);
  EXPECT_FLOAT_EQ(vx, 0);   // the drive lasts one step
  EXPECT_FLOAT_EQ(vy, 0);
  // Far moves (a respawn) are placements, even past a wall.
  wall(300, 80, 32, 320);
  h->x = 500;
  pf::Physics::step();
  EXPECT_NEAR(h->x, 500, 0.01);
}

TEST_F(PhysicsTest, HeroPushesADynamicBall) {
  auto h = hero(100, 100);
  auto ball = box(140, 100, 24, 24);
  ASSERT_TRUE(pf::Physics::addBody(ball, {.type = pf::BodyType::Dynamic, .radius = 12.0f,
                                          .linearDamping = 2}));
  for (int f = 0; f < 30; ++f) {
    h->x += 4;
    pf::Physics::step();
  }
  EXPECT_GT(ball->x, 160);
  EXPECT_GE(ball->x - h->x, 23.0f);   // never overlapped
}

// The game moves the hero itself: once it stops moving him, he stands still,
// even pressed against a ball pinned on a wall (contacts give him no drift).
TEST_F(PhysicsTest, AHeroTheGameStopsStandsStillAgainstAPinnedBall) {
  wall(200, 100, 32, 96);
  auto h = hero(100, 100);
  auto ball = box(150, 100, 24, 24);
  ASSERT_TRUE(pf::Physics::addBody(ball, {.type = pf::BodyType::Dynamic, .radius = 12.0f}));
  for (int f = 0; f < 40; ++f) {
    h->x += 4;
    pf::Physics::step();
  }
  ASSERT_GT(ball->x, 170) << "the ball is pinned on the wall";
  const float hx = h->x, hy = h->y;
  for (int f = 0; f < 60; ++f) pf::Physics::step();
  EXPECT_NEAR(h->x, hx, 0.5f);
  EXPECT_NEAR(h->y, hy, 0.5f);
}

TEST_F(PhysicsTest, KinematicAndStaticBodiesFollowTheGame) {
  auto gate = wall(200, 100, 32, 96);
  auto h = hero(150, 100);
  gate->x = 400;   // the game opens the gate
  pf::Physics::step();
  for (int f = 0; f < 20; ++f) {
    h->x += 10;
    pf::Physics::step();
  }
  EXPECT_GT(h->x, 300);   // the old place is free
  EXPECT_LT(h->x + 12, 384.5f);   // and the gate stops him where it went
  auto k = box(0, 0, 10, 10);
  ASSERT_TRUE(pf::Physics::addBody(k, {.type = pf::BodyType::Kinematic}));
  pf::Physics::setLinearVelocity(k, 30, 0);   // px per second
  for (int f = 0; f < 30; ++f) pf::Physics::step();
  EXPECT_NEAR(k->x, 30, 0.1);
}

TEST_F(PhysicsTest, BodiesDieWithTheirObjectsAndTheirWorld) {
  auto a = hero(0, 0);
  auto b = hero(100, 0);
  {
    auto c = hero(200, 0);
    layer_->remove(c);
  }   // the object is gone: its body too
  EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 2);
  a->removeSelf();
  EXPECT_FALSE(pf::Physics::hasBody(a));
  EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 1);
  b->removeSelf();   // as a group removal would
  EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 0);
  auto d = hero(0, 0);
  pf::Physics::destroyWorld(pf::kAppOwner);
  EXPECT_FALSE(pf::Physics::hasBody(d));
  EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 0);
  d->x += 10;
  pf::Physics::step();   // no world: nothing happens, nothing breaks
  d->removeSelf();
  EXPECT_FALSE(pf::Physics::addBody(box(0, 0, 5, 5)));   // no world to put it in
}

TEST_F(PhysicsTest, CollisionsArriveAfterTheStepAndMayRemoveBodies) {
  auto sensor = box(200, 100, 32, 32);
  ASSERT_TRUE(pf::Physics::addBody(sensor, {.type = pf::BodyType::Static, .isSensor = true}));
  auto h = hero(150, 100);
  std::vector<std::string> seen;
  pf::Physics::onCollision(sensor, [&](const pf::CollisionEvent& e) {
    seen.push_back(std::string(pf::phaseName(e.phase)) + (e.other == h ? " hero" : " ?"));
    if (e.phase == pf::Phase::Ended) pf::Physics::removeBody(sensor);   // inside the handler
  });
  for (int f = 0; f < 12; ++f) {
    h->x += 10;
    pf::Physics::step();
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"began hero", "ended hero"}));
  EXPECT_FALSE(pf::Physics::hasBody(sensor));
  EXPECT_GT(h->x, 250);   // a sensor stops nothing
}

TEST_F(PhysicsTest, NoCallbackRunsAfterAHandlerEndsTheWorld) {
  int calls = 0;
  for (float y : {92.0f, 108.0f}) {
    auto s = box(200, y, 32, 16);
    ASSERT_TRUE(pf::Physics::addBody(s, {.type = pf::BodyType::Static, .isSensor = true}));
    pf::Physics::onCollision(s, [&](const pf::CollisionEvent&) {
      ++calls;
      pf::Physics::destroyWorld(pf::kAppOwner);   // as a scene removed from a handler
    });
  }
  auto h = hero(150, 100);
  h->x = 200 - 30;
  pf::Physics::step();
  h->x = 200;   // into both sensors in one step
  pf::Physics::step();
  pf::Physics::step();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(pf::Physics::hasBody(h));
}

TEST_F(PhysicsTest, PausedWorldPlacesBodiesAndSimulatesNothing) {
  auto h = hero(100, 100);
  pf::Physics::setLinearVelocity(h, 300, 0);
  pf::Physics::pause();
  EXPECT_FALSE(pf::Physics::running());
  wall(150, 100, 32, 96);
  h->x = 200;   // set-up moves while paused are placements
  pf::Physics::step();
  EXPECT_FLOAT_EQ(h->x, 200);
  pf::Physics::resume();
  EXPECT_TRUE(pf::Physics::running());
  pf::Physics::step();
  EXPECT_NEAR(h->x, 210, 0.01);   // 300 px/s for a thirtieth of a second
}

}  // namespace
