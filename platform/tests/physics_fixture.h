// A headless engine with a physics world for each test, and rectangles drawn
// in one layer to give bodies to.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/display.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace pf::testing {

class PhysicsWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::Options opts;
    opts.headless = true;
    std::string error;
    ASSERT_TRUE(pf::Engine::init(opts, &error)) << error;
    layer_ = pf::Display::newGroup();
    pf::Physics::start();
  }
  void TearDown() override {
    pf::Physics::destroyWorld(pf::kAppOwner);
    pf::Engine::shutdown();
  }
  // A w by h rectangle centred on (x, y), no body yet.
  pf::RectPtr rect(float x, float y, float w, float h) {
    auto r = pf::Display::newRect(0, 0, w, h, layer_.get());
    r->x = x;
    r->y = y;
    return r;
  }
  // The same with a body of these options.
  pf::RectPtr bodied(float x, float y, float w, float h, const pf::BodyOptions& body) {
    auto r = rect(x, y, w, h);
    EXPECT_TRUE(pf::Physics::addBody(r, body));
    return r;
  }
  pf::GroupPtr layer_;
};

}  // namespace pf::testing
