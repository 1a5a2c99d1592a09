// Each group keeps its shown children in drawing order, so drawing walks
// only what is shown: whatever is done to a group's children, the list is
// the visible children in order, and a crowd of hidden objects costs the
// frame nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "engine_fixture.h"
#include "engine_internal.h"

namespace pf {
namespace {

using DisplayShownTest = testing::HeadlessEngine;

std::vector<Object*> visibleChildren(const Group& g) {
  std::vector<Object*> out;
  for (const auto& c : g.children())
    if (c->isVisible) out.push_back(c.get());
  return out;
}

TEST_F(DisplayShownTest, TheShownListIsTheVisibleChildrenInOrderWhateverIsDone) {
  auto g = Display::newGroup();
  auto other = Display::newGroup();
  std::vector<RectPtr> pool;
  for (int i = 0; i < 40; ++i) pool.push_back(Display::newRect(0, 0, 4, 4));
  std::mt19937 rng(5);
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  for (int op = 0; op < 20000; ++op) {
    RectPtr& r = pool[std::size_t(pick(int(pool.size())))];
    switch (pick(8)) {
      case 0: g->insert(r); break;                                    // to the top, or back to it
      case 1: g->insert(pick(g->numChildren() + 2) + 1, r); break;    // at an index (past the end too)
      case 2: g->insert(1, r); break;                                 // at the bottom, again and again
      case 3: r->isVisible = !r->isVisible; break;
      case 4: r->isVisible = pool[0]->isVisible; break;               // set from another's
      case 5: g->remove(r); break;
      case 6: other->insert(r); break;                                // to another group
      case 7:
        if (pick(20) == 0) {                                          // removed for good, a new one made
          r->removeSelf();
          r = Display::newRect(0, 0, 4, 4);
        }
        break;
    }
    ASSERT_EQ(g->shownChildren(), visibleChildren(*g)) << "after operation " << op;
    ASSERT_EQ(other->shownChildren(), visibleChildren(*other)) << "after operation " << op;
  }
}

// The drawing of 60 shown rectangles among a crowd of hidden ones, groups
// of hidden ones included, against the same drawing without the crowd.
TEST_F(DisplayShownTest, HiddenObjectsAndGroupsCostTheFrameNothing) {
  auto layer = Display::newGroup();
  for (int i = 0; i < 60; ++i) Display::newRect(float(i % 10) * 50, float(i / 10) * 50, 40, 40, layer.get());
  using Clock = std::chrono::steady_clock;
  auto frameSeconds = [&] {
    double best = 1e30;   // best of several: a busy machine only slows frames
    for (int run = 0; run < 15; ++run) {
      const auto t0 = Clock::now();
      detail::drawFrame();
      best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return best;
  };
  const double bare = frameSeconds();
  std::vector<ObjectPtr> crowd;
  for (int i = 0; i < 200000; ++i) {
    auto r = Display::newRect(10, 10, 4, 4, layer.get());
    r->isVisible = false;
    crowd.push_back(r);
  }
  for (int i = 0; i < 2000; ++i) {
    auto g = Display::newGroup(layer.get());
    for (int k = 0; k < 20; ++k) Display::newRect(10, 10, 4, 4, g.get());
    g->isVisible = false;
    crowd.push_back(g);
  }
  const double crowded = frameSeconds();
  // Visiting 240,000 hidden objects took several times the bare drawing.
  EXPECT_LT(crowded / bare, 2.0) << bare * 1e6 << " us bare, " << crowded * 1e6 << " us among the hidden";
  crowd.clear();
  Display::stage().remove(layer);
}

}  // namespace
}  // namespace pf
