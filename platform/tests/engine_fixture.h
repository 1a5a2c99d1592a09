// A headless engine for each test: virtual clock, software renderer, 560x420.
#pragma once

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace pf::detail {   // engine internals the tests reach (platform/src/internal.h)
OwnerId newOwner();
void killOwner(OwnerId owner);
}  // namespace pf::detail

namespace pf::testing {

class HeadlessEngine : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { Engine::shutdown(); }
  void start(Options o = {}) {
    o.headless = true;
    std::string err;
    ASSERT_TRUE(Engine::init(o, &err)) << err;
  }
  // The scenes used by a test live as long as it does.
  static void step(int n = 1) { Engine::stepFrames(n); }
  static bool printed(const std::string& part) {
    for (const auto& l : consoleLines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace pf::testing
