// A headless engine for each test: virtual clock, software renderer, 560x420.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/platform.h"

namespace pf::detail {   // engine internals the tests reach (platform/src/internal.h)
OwnerId newOwner();
void killOwner(OwnerId owner);
bool pixelAt(int x, int y, unsigned char out[4]);   // last headless frame, RGBA
}  // namespace pf::detail

namespace pf::testing {

class HeadlessEngine : public ::testing::Test {
 public:
  struct Rgb { int r, g, b; friend bool operator==(const Rgb&, const Rgb&) = default; };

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
  static Rgb pixel(int x, int y) {
    unsigned char p[4] = {0, 0, 0, 0};
    EXPECT_TRUE(detail::pixelAt(x, y, p)) << x << "," << y;
    return {p[0], p[1], p[2]};
  }
  static bool printed(const std::string& part) {
    for (const auto& l : consoleLines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

inline std::ostream& operator<<(std::ostream& o, const HeadlessEngine::Rgb& c) {
  return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

}  // namespace pf::testing
