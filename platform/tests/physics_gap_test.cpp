// Physics: a body fits a gap exactly its own width, and stops flush against
// what it meets (Box2D's polygon skin must not make boxes collide wider than
// they are drawn).
#include "physics_fixture.h"

namespace {

class PhysicsGapTest : public pf::testing::PhysicsWorld {
 protected:
  pf::RectPtr box(float x, float y, float w, float h, pf::BodyType type) {
    return bodied(x, y, w, h, {.type = type, .fixedRotation = true});
  }
};

TEST_F(PhysicsGapTest, ABodyPassesAGapOfItsOwnWidthAndStopsFlushOnAWall) {
  // Two wall tiles with a one-tile gap (x 96..128) between them, and a wall
  // across the top at y 0..32.
  box(80, 300, 32, 32, pf::BodyType::Static);
  box(144, 300, 32, 32, pf::BodyType::Static);
  box(112, 16, 320, 32, pf::BodyType::Static);
  auto hero = box(112, 400, 32, 32, pf::BodyType::Dynamic);
  for (int f = 0; f < 120; ++f) {
    hero->y -= 4;
    pf::Physics::step();
  }
  EXPECT_NEAR(hero->y, 48, 0.25f) << "through the gap and flush against the top wall";
  EXPECT_NEAR(hero->x, 112, 0.25f);
}

TEST_F(PhysicsGapTest, AGapNarrowerThanTheBodyStopsIt) {
  box(80, 300, 32, 32, pf::BodyType::Static);
  box(143, 300, 32, 32, pf::BodyType::Static);   // a 31-pixel gap
  auto hero = box(112, 400, 32, 32, pf::BodyType::Dynamic);
  for (int f = 0; f < 60; ++f) {
    hero->y -= 4;
    pf::Physics::step();
  }
  EXPECT_GT(hero->y, 331) << "held below the walls";
}

}  // namespace
