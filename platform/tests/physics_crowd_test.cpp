// Physics under load: the fastest body of each kind the game moves never
// passes a one-tile wall, a crowd never pushes a body into a static wall,
// and only the bodies that could skip a wall are swept in a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include "physics_crowd.h"
#include "physics_internal.h"

namespace {

class PhysicsCrowdTest : public pf::testing::PhysicsWorld {};

// The fastest body of each kind: the game moves the hero and foes itself
// (driven); balls roll with the velocity they were given (free).
struct FastBody {
  const char* kind;
  float size;                   // box side, or circle diameter
  bool circle;
  bool driven;
  float pxPerFrame;
  pf::BodyOptions opts;
};

const FastBody kFastBodies[] = {
    {"hero at top speed", 32, false, true, 5.6f, {.fixedRotation = true}},
    {"hero at the engine's limit", 32, false, true, 20, {.fixedRotation = true}},
    {"foe", 32, false, true, 6, {.fixedRotation = true}},
    {"rolling rock", 32, false, true, 7.4f, {.fixedRotation = true}},
    {"small ball", 14, true, false, 20, {.friction = 0, .bounce = 0, .radius = 7.0f}},
    {"turning box ball", 32, false, false, 20, {}},
};

struct Side {
  const char* name;
  float dirX, dirY;
};
const Side kSides[] = {{"from the left", 1, 0}, {"from the right", -1, 0}, {"from above", 0, 1}, {"from below", 0, -1}};

TEST_F(PhysicsCrowdTest, NoFastBodyPassesAOneTileWallFromAnySide) {
  for (const FastBody& k : kFastBodies) {
    for (const Side& s : kSides) {
      SCOPED_TRACE(std::string(k.kind) + " " + s.name);
      // A wall one tile thick across the approach, its near face 100 px
      // ahead of the body's centre.
      const bool across = s.dirX != 0;
      auto wall = bodied(200 + 116 * s.dirX, 200 + 116 * s.dirY, across ? 32 : 640, across ? 640 : 32,
                         {.type = pf::BodyType::Static});
      auto body = rect(200, 200, k.size, k.size);
      pf::BodyOptions o = k.opts;
      if (k.circle) o.radius = k.size / 2;
      ASSERT_TRUE(pf::Physics::addBody(body, o));
      if (!k.driven) pf::Physics::setLinearVelocity(body, s.dirX * k.pxPerFrame * 30, s.dirY * k.pxPerFrame * 30);
      // How far the body's centre got along the approach, beyond its start.
      float farthest = 0, last = 0;
      for (int f = 0; f < 60; ++f) {
        if (k.driven) {
          body->x += s.dirX * k.pxPerFrame;
          body->y += s.dirY * k.pxPerFrame;
        }
        pf::Physics::step();
        last = (body->x - 200) * s.dirX + (body->y - 200) * s.dirY;
        farthest = std::max(farthest, last);
      }
      // Its leading edge (half its size ahead of the centre) stops at the
      // wall's near face, 100 + size / 2 px from the start.
      EXPECT_LE(farthest, 100 - k.size / 2 + 0.6f);
      if (k.driven) {
        EXPECT_GT(last, 100 - k.size / 2 - 1) << "pressed against the wall";
      }
      wall->removeSelf();
      body->removeSelf();
    }
  }
}

// A 32-pixel hero stands against a one-tile wall (x 300..332) and some
// hundreds of 32-pixel foes walk at 4 px a frame towards a point behind
// him in the wall, as a crowd chases a hero it cannot reach.
struct Crowd {
  pf::RectPtr hero;
  std::vector<pf::RectPtr> foes;
};

// Run with the foes as plain game-moved boxes and as one crowd (as the
// fights make them): walls and the hero meet both the same way.
class PhysicsCrowdPress : public pf::testing::PhysicsWorld, public ::testing::WithParamInterface<bool> {
 protected:
  Crowd pressAgainstWall(int n) {
    bodied(316, 200, 32, 2000, {.type = pf::BodyType::Static});
    Crowd c;
    c.hero = bodied(284, 200, 32, 32, {.fixedRotation = true});
    for (int i = 0; i < n; ++i)
      c.foes.push_back(bodied(260 - 40 * float(i / 20), 200 + 40 * float(i % 20 - 10), 32, 32,
                              {.fixedRotation = true, .crowd = GetParam()}));
    return c;
  }
  static void chase(const pf::RectPtr& f, float tx, float ty, float speed) {
    const float dx = tx - f->x, dy = ty - f->y, d = std::hypot(dx, dy);
    if (d < 1) return;
    f->x += dx / d * speed;
    f->y += dy / d * speed;
  }
};

TEST_P(PhysicsCrowdPress, ACrowdNeverPushesABodyIntoAStaticWall) {
  Crowd c = pressAgainstWall(300);
  // Deepest any body's right edge got into the wall (its face at x 300).
  float deepest = -1e9f;
  std::string who;
  for (int f = 0; f < 300; ++f) {
    for (auto& foe : c.foes) chase(foe, 320, 200, 4);
    pf::Physics::step();
    for (std::size_t i = 0; i <= c.foes.size(); ++i) {
      const auto& b = i == 0 ? c.hero : c.foes[i - 1];
      if (b->x + 16 - 300 > deepest) {
        deepest = b->x + 16 - 300;
        who = (i == 0 ? "the hero" : "foe " + std::to_string(i)) + " at frame " + std::to_string(f);
      }
    }
  }
  EXPECT_LE(deepest, 0.6f) << who;
  EXPECT_GT(c.hero->x + 16, 299) << "the hero is pressed flat on the wall";
}

// A crowd pressing on itself waits instead of packing ever tighter: no two
// of its bodies end up overlapping by more than a few pixels, however long
// it pushes (each overlapped pair is work for every step that follows).
TEST_P(PhysicsCrowdPress, ACrowdPressingOnItselfStaysOneLayerDeep) {
  Crowd c = pressAgainstWall(300);
  for (int f = 0; f < 300; ++f) {
    for (auto& foe : c.foes) chase(foe, 320, 200, 4);
    pf::Physics::step();
  }
  int pressed = 0;
  for (std::size_t i = 0; i < c.foes.size(); ++i)
    for (std::size_t j = i + 1; j < c.foes.size(); ++j)
      pressed += std::min(32 - std::fabs(c.foes[i]->x - c.foes[j]->x),
                          32 - std::fabs(c.foes[i]->y - c.foes[j]->y)) > 1.5f;
  EXPECT_LE(pressed, 40) << "pairs of foes overlapping by more than 1.5 px (some 200 when each pushes on)";
}

// A foe walking into one that stands shoves it along ahead of it, the two
// flush; one of a crowd stops when the walker does (a plain body keeps the
// velocity the shove gave it and slides on).
TEST_P(PhysicsCrowdPress, AFoeWalkingIntoAnotherShovesItAlongFlush) {
  const pf::BodyOptions foe{.fixedRotation = true, .crowd = GetParam()};
  auto walker = bodied(100, 200, 32, 32, foe);
  auto stander = bodied(140, 200, 32, 32, foe);
  for (int f = 0; f < 30; ++f) {
    walker->x += 4;
    pf::Physics::step();
    ASSERT_GE(stander->x - walker->x, 32 - 1.5f) << "frame " << f << ": the walker went into it";
  }
  EXPECT_GT(stander->x, 140 + 40) << "shoved along";
  if (!GetParam()) return;
  const float stoppedAt = stander->x;
  for (int f = 0; f < 30; ++f) pf::Physics::step();
  EXPECT_EQ(stander->x, stoppedAt) << "it slid on";
}

TEST_P(PhysicsCrowdPress, OnlyBodiesThatCouldSkipAWallAreSwept) {
  Crowd c = pressAgainstWall(200);
  for (int f = 0; f < 30; ++f) {
    for (auto& foe : c.foes) chase(foe, 320, 200, 4);
    pf::Physics::step();
    ASSERT_EQ(pf::detail::sweptBodies(pf::kAppOwner), 0) << "a slow crowd, frame " << f;
  }
  // The last foe, at the crowd's back, dashes 20 px away from it in a frame
  // (more than half its 32 px): it alone is swept, and only in that frame.
  const pf::RectPtr& last = c.foes.back();
  last->x -= 20;
  pf::Physics::step();
  EXPECT_EQ(pf::detail::sweptBodies(pf::kAppOwner), 1);
  pf::Physics::step();
  EXPECT_EQ(pf::detail::sweptBodies(pf::kAppOwner), 0);
  // A thin static bar makes a slower move one that could skip it.
  bodied(-400, 1000, 640, 6, {.type = pf::BodyType::Static});
  last->x -= 4;
  pf::Physics::step();
  EXPECT_EQ(pf::detail::sweptBodies(pf::kAppOwner), 1) << "4 px against a 6 px bar";
}

// A gate the game closes on a body leaves it where it is, to be pushed out
// by the solver: the hold only stops pushes deeper into a wall.
TEST_F(PhysicsCrowdTest, ABodyAlreadyInAWallIsNotHeldThere) {
  auto hero = bodied(100, 100, 32, 32, {.fixedRotation = true});
  bodied(120, 100, 32, 96, {.type = pf::BodyType::Static});   // overlaps him by 28 px
  for (int f = 0; f < 30; ++f) pf::Physics::step();
  EXPECT_LT(hero->x + 16, 104 + 0.6f) << "pushed out of the gate";
}

// Foes spawned on one spot (a wave on its spawn tile) spread out into a
// ring of boxes side by side, a few pixels a step, never leaping aside;
// and the solver handles no pair of them at any point.
TEST_F(PhysicsCrowdTest, FoesSpawnedOnOneSpotSpreadOutAStepAtATime) {
  std::vector<pf::RectPtr> wave;
  for (int i = 0; i < 12; ++i) wave.push_back(bodied(300, 300, 32, 32, {.fixedRotation = true, .crowd = true}));
  for (int f = 0; f < 120; ++f) {
    std::vector<std::pair<float, float>> was;
    for (const auto& z : wave) was.emplace_back(z->x, z->y);
    pf::Physics::step();
    EXPECT_EQ(pf::detail::contactCount(pf::kAppOwner), 0) << "frame " << f;
    for (std::size_t i = 0; i < wave.size(); ++i) {
      ASSERT_LE(std::fabs(wave[i]->x - was[i].first), pf::detail::kMostCrowdPushPx + 0.01f) << "frame " << f;
      ASSERT_LE(std::fabs(wave[i]->y - was[i].second), pf::detail::kMostCrowdPushPx + 0.01f) << "frame " << f;
    }
  }
  float deepest = 0;
  for (std::size_t i = 0; i < wave.size(); ++i)
    for (std::size_t j = i + 1; j < wave.size(); ++j)
      deepest = std::max(deepest, std::min(32 - std::fabs(wave[i]->x - wave[j]->x), 32 - std::fabs(wave[i]->y - wave[j]->y)));
  EXPECT_LE(deepest, 0.5f) << "two of the wave still overlap";
}

INSTANTIATE_TEST_SUITE_P(Foes, PhysicsCrowdPress, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AsOneCrowd" : "AsPlainBodies"; });

}  // namespace
