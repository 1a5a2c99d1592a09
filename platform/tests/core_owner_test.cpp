// An owner's death takes everything it made with it; nothing of it runs afterwards.
#include "engine_fixture.h"

namespace pf {
namespace {

using OwnerTest = testing::HeadlessEngine;

// Makes timers, listeners, display objects and a tween under one owner, and checks that killing
// the owner removes them all and that none of their callbacks runs later. The second test checks
// the other half of the rule: a callback runs with its maker as the current owner, so whatever it
// makes in turn belongs to that owner too.
TEST_F(OwnerTest, DeathKillsTimersTweensListenersAndObjects) {
  OwnerId room = detail::newOwner();
  int calls = 0;
  RectPtr onStage, inGroup;
  GroupPtr group;
  Listener frameListener;
  {
    OwnerScope scope(room);
    Timers::after(100, [&] { ++calls; });
    Timers::forever(10, [&](int) { ++calls; });
    Runtime::onFrame([&](const FrameEvent&) { ++calls; });
    Runtime::onTouch([&](const TouchEvent&) { ++calls; return false; });
    Runtime::onKey([&](const KeyEvent&) { ++calls; return false; });
    onStage = Display::newRect(50, 50, 20, 20);
    onStage->onTouch([&](const TouchEvent&) { ++calls; return true; });
    group = Display::newGroup();
    inGroup = Display::newRect(0, 0, 5, 5, group.get());
    TweenTo to;
    to.x = 500;
    to.time = 5000;
    to.onComplete = [&] { ++calls; };
    Tweens::to(onStage, to);
  }
  // No step has run yet, so all is still pending. The three runtime listeners are frame, touch and
  // key; the rectangle's own touch listener is not among them. The three objects are two
  // rectangles and their group.
  EXPECT_EQ(Timers::count(room), 2);
  EXPECT_EQ(Runtime::count(room), 3);
  EXPECT_EQ(Tweens::count(room), 1);
  EXPECT_EQ(Display::count(room), 3);
  EXPECT_EQ(onStage->owner(), room);

  detail::killOwner(room);
  EXPECT_EQ(Timers::count(room), 0);
  EXPECT_EQ(Runtime::count(room), 0);
  EXPECT_EQ(Tweens::count(room), 0);
  EXPECT_EQ(Display::count(room), 0);
  // The test's own pointers keep the objects alive, so their state can still be read after the
  // removal.
  EXPECT_TRUE(onStage->removed());
  EXPECT_TRUE(inGroup->removed());
  EXPECT_EQ(onStage->parent(), nullptr);
  EXPECT_EQ(Display::stage().numChildren(), 0);

  // Input and frames that would raise the count if a listener had survived.
  Engine::injectTouch(Phase::Began, 60, 60);
  Engine::injectKey("back", KeyPhase::Up);
  step(300);
  EXPECT_EQ(calls, 0);
}

TEST_F(OwnerTest, CallbacksRunWithTheirOwnerAsCurrent) {
  OwnerId a = detail::newOwner();
  std::vector<OwnerId> seen;
  {
    OwnerScope scope(a);
    Timers::after(0, [&] {
      seen.push_back(currentOwner());
      Timers::after(0, [&] { seen.push_back(currentOwner()); });   // made by a: belongs to a
    });
    Runtime::onFrame([&](const FrameEvent&) { seen.push_back(currentOwner()); });
  }
  EXPECT_EQ(currentOwner(), kAppOwner);
  step(2);
  // One entry from the outer timer, one from the nested timer and two from the frame listener.
  ASSERT_EQ(seen.size(), 4u);
  for (OwnerId o : seen) EXPECT_EQ(o, a);
  EXPECT_EQ(currentOwner(), kAppOwner);
}

}  // namespace
}  // namespace pf
