// Timers and tweens on the game clock (30 frames a second, virtual when
// headless). Both belong to the current owner and die with it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core.h"

namespace pf {

class Object;
struct TimerRecord;   // engine-internal
struct TweenRecord;   // engine-internal

// Handle to a timer. Empty handles and finished timers accept every call and
// do nothing: cancel, pause and resume are always safe.
class Timer {
 public:
  Timer() = default;
  void cancel();
  void pause();
  void resume();
  bool active() const;    // started, not cancelled, not yet fired its last time
  bool paused() const;
  int timesFired() const;
  explicit operator bool() const { return active(); }

 private:
  friend class Timers;
  std::shared_ptr<TimerRecord> rec_;
};

// Timer callbacks receive the number of the firing (1 on the first).
using TimerFn = std::function<void(int count)>;

class Timers {
 public:
  // Fires fn once after delayMs. A 0 ms timer fires at the next frame's timer
  // phase (never during the call that made it).
  static Timer after(double delayMs, std::function<void()> fn);
  // Fires fn `count` times, every delayMs; count must be >= 1 or kForever.
  static Timer repeat(double delayMs, int count, TimerFn fn);
  static Timer forever(double delayMs, TimerFn fn) { return repeat(delayMs, kForever, std::move(fn)); }
  // Cancels every timer of an owner (the engine does this when a scene dies).
  static void cancelAll(OwnerId owner);
  // Number of live timers of an owner (tests use it to prove a teardown).
  static int count(OwnerId owner);
};

enum class Easing { Linear, InOutCubic, OutQuad, InQuad };

// What a tween animates; unset fields are left alone.
struct TweenTo {
  std::optional<float> x, y, rotation, alpha, xScale, yScale;
  double time = 500;      // ms
  double delay = 0;       // ms
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;
};

class Tween {
 public:
  Tween() = default;
  void cancel();
  bool active() const;

 private:
  friend class Tweens;
  std::shared_ptr<TweenRecord> rec_;
};

class Tweens {
 public:
  static Tween to(const std::shared_ptr<Object>& obj, TweenTo params);
  // Tweens from the given values to the object's current ones.
  static Tween from(const std::shared_ptr<Object>& obj, TweenTo params);
  static void cancelAll(const std::shared_ptr<Object>& obj);
  static void cancelAll(OwnerId owner);
  static int count(OwnerId owner);
  // Easing curve value for progress t in [0, 1]; exposed for tests.
  static float ease(Easing e, float t);
};

}  // namespace pf
