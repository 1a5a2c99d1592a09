// Timers and tweens on the virtual clock.
#include <vector>

#include "engine_fixture.h"

namespace pf {
namespace {

using TimerTest = testing::HeadlessEngine;

TEST_F(TimerTest, FiresOnTheFrameItIsDue) {
  struct Case { double delay; int count; int framesRun; int expectFired; };
  // 1000 ms = frame 30; 100 ms = frame 3 (100 is frame 3.0).
  const Case cases[] = {
      {1000, 1, 29, 0}, {1000, 1, 30, 1}, {1000, 1, 200, 1},
      {100, 3, 8, 2},   {100, 3, 9, 3},   {100, 3, 100, 3},
      {100, kForever, 60, 20}, {0, 1, 1, 1},
  };
  for (const auto& c : cases) {
    Engine::shutdown();
    start();
    int fired = 0;
    Timers::repeat(c.delay, c.count, [&](int) { ++fired; });
    step(c.framesRun);
    EXPECT_EQ(fired, c.expectFired) << "delay " << c.delay << " count " << c.count << " after "
                                    << c.framesRun << " frames";
  }
}

TEST_F(TimerTest, ZeroDelayNeverFiresInsideTheCallThatMadeIt) {
  std::vector<std::string> log;
  Runtime::onFrame([&](const FrameEvent& e) {
    if (e.frame == 1) {
      Timers::after(0, [&] { log.push_back("timer"); });
      log.push_back("listener");
    }
  });
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"listener"}));
  step();
  EXPECT_EQ(log, (std::vector<std::string>{"listener", "timer"}));
  // A 0 ms timer made by a timer callback also waits for the next frame.
  int inner = 0;
  Timers::after(0, [&] { Timers::after(0, [&] { ++inner; }); });
  step();
  EXPECT_EQ(inner, 0);
  step();
  EXPECT_EQ(inner, 1);
}

// The rule of engine.h: what a frame starts (from a touch handler or a timer's
// callback) first runs on the next frame, whatever its delay.
TEST_F(TimerTest, WhatATouchOrATimerStartsFirstRunsOnTheNextFrame) {
  auto box = Display::newRect(0, 0, 100, 100);
  std::vector<std::pair<std::string, int>> ran;   // what ran, on which frame
  auto note = [&](const char* what) { ran.emplace_back(what, Engine::frame()); };
  box->onTouch([&](const TouchEvent& e) {
    if (e.phase != Phase::Began) return true;
    note("touch");
    Timers::after(0, [&] {
      note("timer");
      Runtime::onFrame([&, once = true](const FrameEvent&) mutable {
        if (once) note("listener of the timer");
        once = false;
      });
    });
    Runtime::onFrame([&, once = true](const FrameEvent&) mutable {
      if (once) note("listener of the touch");
      once = false;
    });
    TweenTo fade;
    fade.alpha = 0;
    fade.time = 0;
    fade.onComplete = [&] { note("tween"); };
    Tweens::to(box, fade);
    return true;
  });
  step(2);
  Engine::injectTouch(Phase::Began, 50, 50);
  step();   // frame 3: the touch
  EXPECT_FLOAT_EQ(box->alpha, 1.0f) << "the tween waits for the next frame";
  step(2);
  using Ran = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(ran, (Ran{{"touch", 3}, {"timer", 4}, {"tween", 4}, {"listener of the touch", 4},
                      {"listener of the timer", 5}}));
  EXPECT_FLOAT_EQ(box->alpha, 0.0f);
}

TEST_F(TimerTest, RepeatCountZeroIsNotForever) {
  int fired = 0;
  Timer t = Timers::repeat(10, 0, [&](int) { ++fired; });
  step(30);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(t.active());
}

TEST_F(TimerTest, PauseResumeAndCancelAreSafeInEveryState) {
  std::vector<int> counts;
  Timer t = Timers::repeat(1000, 3, [&](int n) { counts.push_back(n); });
  step(15);   // 500 ms in
  t.pause();
  EXPECT_TRUE(t.paused());
  step(300);   // a paused timer never fires
  EXPECT_TRUE(counts.empty());
  t.resume();
  step(14);
  EXPECT_TRUE(counts.empty());
  step(1);   // 500 ms left when paused
  EXPECT_EQ(counts, (std::vector<int>{1}));
  step(60);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(t.active());
  EXPECT_EQ(t.timesFired(), 3);
  // Finished, then an empty handle: every call is harmless.
  t.pause();
  t.resume();
  t.cancel();
  Timer empty;
  empty.pause();
  empty.resume();
  empty.cancel();
  EXPECT_FALSE(empty.active());
  EXPECT_FALSE(empty.paused());
  // Cancel stops the rest, also from inside its own callback.
  int fired = 0;
  Timer self;
  self = Timers::forever(100, [&](int n) {
    ++fired;
    if (n == 2) self.cancel();
  });
  step(60);
  EXPECT_EQ(fired, 2);
}

TEST_F(TimerTest, KeepsTheFunctionItWasGiven) {
  std::string ran;
  std::function<void()> teardown = [&] { ran = "first room"; };
  Timers::after(0, teardown);
  teardown = [&] { ran = "second room"; };   // redefined before the timer fires
  step();
  EXPECT_EQ(ran, "first room");
}

TEST(TweenEase, InOutCubicFollowsItsFormula) {
  struct Case { float t, v; };
  const Case cases[] = {{0, 0},           {0.25f, 0.0625f}, {0.5f, 0.5f},
                        {0.75f, 0.9375f}, {1, 1},           {0.1f, 0.004f}, {0.9f, 0.996f}};
  for (auto c : cases) EXPECT_NEAR(Tweens::ease(Easing::InOutCubic, c.t), c.v, 1e-5) << c.t;
  EXPECT_FLOAT_EQ(Tweens::ease(Easing::Linear, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(Tweens::ease(Easing::InOutCubic, 2.0f), 1.0f);   // clamped
}

TEST_F(TimerTest, TweenMovesCompletesOnceAndCancels) {
  auto r = Display::newRect(0, 0, 10, 10);
  int done = 0;
  TweenTo to;
  to.x = 300;
  to.alpha = 0;
  to.time = 1000;
  to.easing = Easing::InOutCubic;
  to.onComplete = [&] { ++done; };
  Tween tw = Tweens::to(r, to);
  step(15);   // half way: in-out cubic gives one half
  EXPECT_NEAR(r->x, 150, 0.01);
  EXPECT_NEAR(r->alpha, 0.5, 0.001);
  EXPECT_TRUE(tw.active());
  step(15);
  EXPECT_FLOAT_EQ(r->x, 300);
  EXPECT_EQ(done, 1);
  step(30);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tw.active());

  // from(): jumps to the given values and returns to the current ones.
  r->y = 40;
  TweenTo from;
  from.y = 0;
  from.time = 100;
  Tweens::from(r, from);
  EXPECT_FLOAT_EQ(r->y, 0);
  step(3);
  EXPECT_FLOAT_EQ(r->y, 40);

  // cancelAll for an object stops its tweens where they are; the callback never runs.
  int cancelledDone = 0;
  TweenTo back;
  back.x = 0;
  back.time = 1000;
  back.onComplete = [&] { ++cancelledDone; };
  Tweens::to(r, back);
  step(10);
  float stoppedAt = r->x;
  Tweens::cancelAll(r);
  step(60);
  EXPECT_FLOAT_EQ(r->x, stoppedAt);
  EXPECT_EQ(cancelledDone, 0);
}

}  // namespace
}  // namespace pf
