// The level toolkit tests' fixture: a headless engine with no drawing, and a
// game whose layout constants are built.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/valores.h"

namespace ostrevia::toolkit_test {

class ToolkitEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::Options o;
    o.headless = true;
    o.draw = false;
    std::string error;
    ASSERT_TRUE(pf::Engine::init(o, &error)) << error;
    buildValores(game);
  }
  void TearDown() override { pf::Engine::shutdown(); }
  Game game;
};

}  // namespace ostrevia::toolkit_test
