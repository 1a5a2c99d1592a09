// Physics: driven moves stop at walls, pushing, body lifetimes, callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "physics_fixture.h"
#include "physics_internal.h"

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

// Making n bodies and destroying them again before any step, as a room that
// loads a big map and ends at once does: the cost per body must not grow
// with n (it did when each new body scanned the whole list, and when each
// destruction scanned Box2D's buffer of new proxies).
TEST_F(PhysicsTest, MakingAndDestroyingManyBodiesCostsTheSameEach) {
  using Clock = std::chrono::steady_clock;
  auto since = [](Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); };
  // Each kind makes n bodies, a checkerboard where no two touch, destroys
  // them and gives the seconds that took.
  auto group = pf::Display::newGroup();
  std::vector<pf::RectPtr> rects;
  for (int i = 0; i < 80000; ++i) {
    rects.push_back(pf::Display::newRect(0, 0, 32, 32, group.get()));
    rects.back()->x = float(i % 400) * 64;
    rects.back()->y = float(i / 400) * 64;
  }
  struct Kind {
    const char* name;
    std::function<double(int)> makeAndDestroy;
  };
  const Kind kinds[] = {
      {"map walls",
       [&](int n) {
         std::vector<std::shared_ptr<pf::ObjectBody>> walls;
         walls.reserve(std::size_t(n));
         const auto t0 = Clock::now();
         for (int i = 0; i < n; ++i)
           walls.push_back(pf::detail::addStaticBox(float(i % 400) * 64, float(i / 400) * 64, 32, 32, nullptr));
         EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), n);
         walls.clear();
         return since(t0);
       }},
      {"object bodies",
       [&](int n) {
         const auto t0 = Clock::now();
         for (int i = 0; i < n; ++i) pf::Physics::addBody(rects[std::size_t(i)], {.type = pf::BodyType::Static});
         EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), n);
         for (int i = 0; i < n; ++i) pf::Physics::removeBody(rects[std::size_t(i)]);
         return since(t0);
       }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    // Best of three: a busy machine makes runs slower, never faster.
    auto perBody = [&](int n) {
      double best = 1e30;
      for (int run = 0; run < 3; ++run) {
        best = std::min(best, k.makeAndDestroy(n) / n);
        EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 0);
      }
      return best;
    };
    const double small = perBody(10000), large = perBody(80000);
    // Eight times the bodies: a linear cost stays near 1.3 (a bigger tree),
    // a quadratic one came out at 6 to 7; 4 leaves room for a loaded machine.
    EXPECT_LT(large / small, 4.0) << small * 1e6 << " us then " << large * 1e6 << " us a body";
  }
  // The rectangles go with their group, unlinked whole (removing 80,000
  // children one by one would take longer than everything above).
  rects.clear();
  pf::Display::stage().remove(group);
}

// A wall destroyed among many just made, before any step: the walls left
// still stop and report what they touch, and the one gone reports nothing.
TEST_F(PhysicsTest, WallsDestroyedBeforeTheFirstStepLeaveTheOthersWhole) {
  std::vector<std::shared_ptr<pf::ObjectBody>> far;
  for (int i = 0; i < 300; ++i) far.push_back(pf::detail::addStaticBox(5000 + float(i) * 64, 5000, 32, 32, nullptr));
  auto kept = box(100, 100, 32, 32), gone = box(100, 100, 32, 32);
  auto keptWall = pf::detail::addStaticBox(100, 100, 32, 32, kept);
  auto goneWall = pf::detail::addStaticBox(100, 100, 32, 32, gone);
  auto h = hero(100, 100);
  std::vector<pf::ObjectPtr> touched;
  pf::Physics::onCollision(h, [&](const pf::CollisionEvent& e) {
    if (e.phase == pf::Phase::Began) touched.push_back(e.other);
  });
  goneWall.reset();
  far.resize(150);
  EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 150 + 1 + 1);
  pf::Physics::step();
  EXPECT_EQ(touched, (std::vector<pf::ObjectPtr>{kept}));
  // Pushed at the kept wall from the left, the hero stops at its edge.
  h->x = 40;
  pf::Physics::step();
  for (int f = 0; f < 20; ++f) {
    h->x += 4;
    pf::Physics::step();
  }
  EXPECT_NEAR(h->x + 12, 84, 0.6f);
}

}  // namespace
