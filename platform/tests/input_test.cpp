// Touch routing, per-frame listener order and removal, keys.
#include <vector>

#include "engine_fixture.h"

namespace pf {
namespace {

// Handlers append to log as they are called, and each test compares the whole list, so a wrong
// order, an extra call and a missing call all fail.
class InputTest : public testing::HeadlessEngine {
 protected:
  std::vector<std::string> log;
  // A 100x100 button centred at (x, y) that logs "name:phase" and maybe consumes.
  RectPtr button(const std::string& name, float x, float y, bool consume, Group* parent = nullptr) {
    auto r = Display::newRect(x, y, 100, 100, parent);
    r->title = name;
    // Name and consume are captured by value because the handler outlives this call. Returning
    // false lets the touch go on to what lies below.
    r->onTouch([this, name, consume](const TouchEvent& e) {
      log.push_back(name + ":" + phaseName(e.phase));
      return consume;
    });
    return r;
  }
  // Returns false, so it only observes. It is reached when no object has consumed the touch.
  void screenListener() {
    Runtime::onTouch([this](const TouchEvent& e) {
      log.push_back(std::string("screen:") + phaseName(e.phase));
      return false;
    });
  }
  // Steps one frame after the injection, so the handlers have run by the time it returns and
  // successive calls fall in successive frames.
  void touch(Phase p, float x, float y, int id = 1) {
    Engine::injectTouch(p, x, y, id);
    step();
  }
};

// An object that is hidden or has alpha 0 is skipped as if it were not there, while alpha 0.01 is
// enough to be hit.
TEST_F(InputTest, RoutesToTopmostThenBelowThenScreen) {
  struct Case {
    const char* what;
    bool topConsumes, bottomConsumes, hideTop;
    float topAlpha;
    std::vector<std::string> expect;
  };
  const Case cases[] = {
      {"pass-through", false, false, false, 1, {"top:began", "bottom:began", "screen:began"}},
      {"top consumes", true, false, false, 1, {"top:began"}},
      {"bottom consumes", false, true, false, 1, {"top:began", "bottom:began"}},
      {"hidden top", true, false, true, 1, {"bottom:began", "screen:began"}},
      {"transparent top", true, false, false, 0, {"bottom:began", "screen:began"}},
      {"nearly transparent top", true, false, false, 0.01f, {"top:began"}},
  };
  for (const auto& c : cases) {
    // A fresh engine for each case, so buttons and the screen listener of the case before cannot
    // answer.
    Engine::shutdown();
    start();
    log.clear();
    // Made first, so it lies below. It covers 150 to 250 and the top one 170 to 270 on both axes;
    // the touch at 210, 210 is inside both.
    button("bottom", 200, 200, c.bottomConsumes);
    auto top = button("top", 220, 220, c.topConsumes);
    top->isVisible = !c.hideTop;
    top->alpha = c.topAlpha;
    screenListener();
    touch(Phase::Began, 210, 210);
    EXPECT_EQ(log, c.expect) << c.what;
  }
}

// The button itself stays visible and opaque throughout; the state of its group alone decides
// whether it can be hit. It consumes, so the last touch does not reach the screen listener.
TEST_F(InputTest, MissesHiddenAndTransparentGroupsGoToTheScreenOnly) {
  auto g = Display::newGroup();
  button("inGroup", 100, 100, true, g.get());
  screenListener();
  touch(Phase::Began, 400, 400);   // nothing there
  g->isVisible = false;
  touch(Phase::Began, 100, 100);   // inside a hidden group
  g->isVisible = true;
  g->alpha = 0;                    // a view at the start of its fade-in
  touch(Phase::Began, 100, 100);
  g->alpha = 0.2f;                 // showing: its buttons answer again
  touch(Phase::Began, 100, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"screen:began", "screen:began", "screen:began", "inGroup:began"}));
}

// A touch is not held by the object it began on: every event goes to what is under the finger at
// that moment. The left button covers x 50 to 150 and the right one 250 to 350, so the left gets
// no ended event after its began.
TEST_F(InputTest, AFingerSlidesFromOneButtonOntoAnother) {
  button("left", 100, 200, true);
  button("right", 300, 200, true);
  touch(Phase::Began, 100, 200);
  touch(Phase::Moved, 200, 200);   // between them: nobody
  touch(Phase::Moved, 300, 200);
  touch(Phase::Ended, 300, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"left:began", "right:moved", "right:ended"}));
}

TEST_F(InputTest, EventCarriesFingerStartAndTarget) {
  auto r = Display::newRect(100, 100, 100, 100);
  std::vector<TouchEvent> seen;
  r->onTouch([&](const TouchEvent& e) {
    seen.push_back(e);
    return true;
  });
  touch(Phase::Began, 90, 95, 2);
  // Begins between the two events of finger 2, to see that starting points are kept per finger.
  touch(Phase::Began, 120, 120, 3);   // a second finger at once
  touch(Phase::Ended, 110, 105, 2);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].id, 2);
  // The finger was lifted at 110, 105, but the event still carries 90, 95, where that finger went
  // down.
  EXPECT_FLOAT_EQ(seen[2].xStart, 90);
  EXPECT_FLOAT_EQ(seen[2].yStart, 95);
  EXPECT_EQ(seen[2].target, r);
  EXPECT_EQ(seen[1].id, 3);
}

TEST_F(InputTest, TransformedObjectsAreHitWhereTheyAreDrawn) {
  auto g = Display::newGroup();
  g->x = 100;
  g->y = 50;
  auto r = button("box", 0, 0, true, g.get());
  r->anchorX = 0;
  r->anchorY = 0;
  r->rotation = 90;   // clockwise: the box now covers x 0..-100 from the group's origin
  // Relative to the group this is 50, 50, where the box would be without rotation, so it must
  // miss. The next touch is at -50, 50, inside the turned box.
  touch(Phase::Began, 150, 100);
  touch(Phase::Began, 50, 100);
  EXPECT_EQ(log, (std::vector<std::string>{"box:began"}));
}

TEST_F(InputTest, HandlerMayRemoveItselfOrTheObjectBelow) {
  auto bottom = button("bottom", 200, 200, false);
  auto top = Display::newRect(200, 200, 50, 50);
  // The top handler returns false, so the touch would go on to the bottom button, but that one was
  // removed during the same dispatch and must not be called.
  top->onTouch([&](const TouchEvent&) {
    log.push_back("top");
    top->removeTouch();
    bottom->removeSelf();
    return false;
  });
  touch(Phase::Began, 200, 200);
  // Neither object has a handler to answer now, so the log keeps its single entry.
  touch(Phase::Began, 200, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"top"}));
}

TEST_F(InputTest, FrameListenersRunInOrderAddedRemovedAtOnce) {
  // Declared before the callbacks, which capture them by reference to remove themselves or each
  // other.
  Listener a, b, c, late;
  auto tag = [](const char* who, int frame) { return std::string(who) + std::to_string(frame); };
  a = Runtime::onFrame([&](const FrameEvent& e) {
    log.push_back(tag("a", e.frame));
    if (e.frame == 2) {
      b.remove();   // b stops at once, c still runs
      // A listener added while frame 2 is being handed out is first called in frame 3, after those
      // already there.
      late = Runtime::onFrame([&](const FrameEvent& e2) { log.push_back(tag("late", e2.frame)); });
    }
  });
  b = Runtime::onFrame([&](const FrameEvent& e) { log.push_back(tag("b", e.frame)); });
  c = Runtime::onFrame([&](const FrameEvent& e) {
    log.push_back(tag("c", e.frame));
    // The call in progress finishes, so c3 is logged and c4 is not.
    if (e.frame == 3) c.remove();   // removing itself
  });
  step(4);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2", "a3", "c3", "late3", "a4",
                                           "late4"}));
  EXPECT_FALSE(b.active());
  b.remove();   // twice is fine
}

TEST_F(InputTest, KeysGoToListenersInOrderUntilConsumed) {
  Runtime::onKey([&](const KeyEvent& k) {
    log.push_back("first:" + k.keyName);
    // Consumes "back" but not "a", so the second listener sees only "a".
    return k.keyName == "back" || k.keyName == "menu";
  });
  Runtime::onKey([&](const KeyEvent& k) {
    log.push_back("second:" + k.keyName);
    return false;
  });
  // Both keys are injected before a single step, and are handed out in that order within the one
  // frame.
  Engine::injectKey("back", KeyPhase::Up);
  Engine::injectKey("a", KeyPhase::Down);
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"first:back", "first:a", "second:a"}));
}

}  // namespace
}  // namespace pf
