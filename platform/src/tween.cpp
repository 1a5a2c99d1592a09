// Tweens of position, rotation, alpha and scale.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine_internal.h"
#include "platform/display.h"
#include "platform/timer.h"

namespace pf {

namespace {
// Moves an object's fields to target values over time. Starting a tween appends a record to one
// shared list; runTweens walks that list with the current time, writes the eased values into the
// objects and then erases finished records. Cancelling only marks a record done, so a callback can
// do it while the walk is on.
enum Field { FX, FY, FRot, FAlpha, FXs, FYs, FCount };

// Must pair each index with the same member as target() does. FYs falls to the default, so a new
// index without its own case would act on yScale.
float* field(Object& o, int f) {
  switch (f) {
    case FX: return &o.x;
    case FY: return &o.y;
    case FRot: return &o.rotation;
    case FAlpha: return &o.alpha;
    case FXs: return &o.xScale;
    default: return &o.yScale;
  }
}
const std::optional<float>& target(const TweenTo& p, int f) {
  switch (f) {
    case FX: return p.x;
    case FY: return p.y;
    case FRot: return p.rotation;
    case FAlpha: return p.alpha;
    case FXs: return p.xScale;
    default: return p.yScale;
  }
}
}  // namespace

struct TweenRecord {
  OwnerId owner = kAppOwner;
  std::weak_ptr<Object> obj;
  // Only compared, not dereferenced: the cancel calls can match an object even when obj can no
  // longer be locked, as in its destructor.
  const Object* raw = nullptr;
  bool has[FCount] = {};
  float from[FCount] = {}, to[FCount] = {};
  double createdAt = 0, delay = 0, time = 0;
  int bornFrame = 0;   // the frame it was started in: it moves from the next one
  Easing easing = Easing::Linear;
  std::function<void()> onComplete;
  bool started = false, done = false;

  void capture(Object& o) {
    for (int f = 0; f < FCount; ++f)
      if (has[f]) from[f] = *field(o, f);
    started = true;
  }
};

namespace {
struct TweenState {
  std::vector<std::shared_ptr<TweenRecord>> all;
  bool running = false;
};
TweenState& S() {
  static auto* s = new TweenState;   // never destroyed: safe at exit
  return *s;
}

// The handle goes out through the last parameter; the returned Tween stays empty. A null or
// removed object leaves that parameter alone, so the caller's tween reads as inactive.
Tween start(const std::shared_ptr<Object>& obj, TweenTo& p, bool fromMode,
            std::shared_ptr<TweenRecord>& out) {
  if (!obj || obj->removed()) return {};
  auto r = std::make_shared<TweenRecord>();
  r->owner = currentOwner();
  r->obj = obj;
  r->raw = obj.get();
  r->createdAt = detail::nowMs();
  r->bornFrame = detail::frameNo();
  r->delay = std::max(0.0, p.delay);
  r->time = std::max(0.0, p.time);
  r->easing = p.easing;
  r->onComplete = std::move(p.onComplete);
  for (int f = 0; f < FCount; ++f) {
    const auto& t = target(p, f);
    if (!t) continue;
    r->has[f] = true;
    // With x at 100 and a given x of 0, from mode takes 100 as the goal and puts the object at 0
    // at once, even if a delay follows.
    if (fromMode) {
      r->to[f] = *field(*obj, f);
      *field(*obj, f) = *t;
    } else {
      r->to[f] = *t;
    }
  }
  // A delayed tween reads its start values when it falls due, so moves made during the delay
  // count. This must follow the loop, which in from mode sets the start value.
  if (r->delay <= 0) r->capture(*obj);
  S().all.push_back(r);
  out = r;
  return {};
}
}  // namespace

void Tween::cancel() {
  if (rec_) rec_->done = true;
}
bool Tween::active() const { return rec_ && !rec_->done; }

Tween Tweens::to(const std::shared_ptr<Object>& obj, TweenTo params) {
  Tween t;
  start(obj, params, false, t.rec_);
  return t;
}
Tween Tweens::from(const std::shared_ptr<Object>& obj, TweenTo params) {
  Tween t;
  start(obj, params, true, t.rec_);
  return t;
}

void Tweens::cancelAll(const std::shared_ptr<Object>& obj) {
  if (!obj) return;
  for (auto& r : S().all)
    if (r->raw == obj.get()) r->done = true;
}
void Tweens::cancelAll(OwnerId owner) {
  for (auto& r : S().all)
    if (r->owner == owner) r->done = true;
}
int Tweens::count(OwnerId owner) {
  int n = 0;
  for (auto& r : S().all)
    if (r->owner == owner && !r->done) ++n;
  return n;
}

float Tweens::ease(Easing e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (e) {
    case Easing::Linear: return t;
    case Easing::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Easing::OutQuad: return 1 - (1 - t) * (1 - t);
    case Easing::InQuad: return t * t;
  }
  return t;
}

namespace detail {

// Internal: cancel without a shared_ptr (Object::removeSelf, destructors).
void cancelTweensOf(const Object* o) {
  for (auto& r : S().all)
    if (r->raw == o) r->done = true;
}

void runTweens(double now) {
  auto& s = S();
  // A nested call from a callback would erase records under the outer walk.
  if (s.running) return;
  s.running = true;
  // Tweens started during this frame (by a touch, a timer or a callback) move from the next.
  const int frame = detail::frameNo();
  const std::size_t n = s.all.size();
  for (std::size_t i = 0; i < n && i < s.all.size(); ++i) {
    TweenRecord* r = s.all[i].get();
    if (r->done || r->bornFrame >= frame) continue;
    auto obj = r->obj.lock();
    if (!obj || obj->removed()) {
      r->done = true;
      continue;
    }
    // Created at 1000 with delay 200 and time 400, a tween has p = 0.25 at 1300; OutQuad makes
    // that 0.4375, so 0 to 100 stands at 43.75.
    double t0 = r->createdAt + r->delay;
    if (now + 1e-6 < t0) continue;
    if (!r->started) r->capture(*obj);
    float p = r->time <= 0 ? 1.0f : float(std::min(1.0, (now - t0) / r->time));
    float k = Tweens::ease(r->easing, p);
    for (int f = 0; f < FCount; ++f)
      if (r->has[f]) *field(*obj, f) = r->from[f] + (r->to[f] - r->from[f]) * k;
    if (p >= 1.0f) {
      // Set before the callback, which then sees its own tween as over.
      r->done = true;
      if (r->onComplete) {
        auto keep = s.all[i];   // the callback may cancel or add tweens
        OwnerScope scope(r->owner);
        keep->onComplete();
      }
    }
  }
  auto it = std::remove_if(s.all.begin(), s.all.end(), [](const std::shared_ptr<TweenRecord>& r) {
    if (!r->done) return false;
    // A Tween handle may keep the record alive, so what the callback captured is let go here.
    r->onComplete = nullptr;
    return true;
  });
  s.all.erase(it, s.all.end());
  s.running = false;
}

void resetTweens() {
  // Handles held elsewhere outlive the list and must read as inactive.
  for (auto& r : S().all) r->done = true;
  S().all.clear();
  S().running = false;
}

}  // namespace detail
}  // namespace pf
