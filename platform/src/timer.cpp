// One-shot and repeating timers on the game clock.
#include <algorithm>
#include <vector>

#include "engine_internal.h"
#include "platform/timer.h"

namespace pf {

struct TimerRecord {
  OwnerId owner = kAppOwner;
  double delay = 0;
  double due = 0;
  double remaining = 0;      // while paused: time left until due
  int count = 1;             // kForever or n
  int fired = 0;
  bool paused = false;
  bool cancelled = false;
  std::uint64_t seq = 0;
  int bornFrame = 0;         // the frame it was started in: it runs from the next one
  TimerFn fn;
  bool live() const { return !cancelled && (count == kForever || fired < count); }
};

namespace {
struct TimerState {
  std::vector<std::shared_ptr<TimerRecord>> all;
  std::vector<TimerRecord*> due;     // reused each frame
  std::uint64_t seq = 0;
  bool running = false;
};
TimerState& S() {
  static auto* s = new TimerState;   // never destroyed: safe at exit
  return *s;
}
constexpr double kEps = 1e-6;

void makeTimer(double delayMs, int count, TimerFn fn, std::shared_ptr<TimerRecord>& out) {
  auto r = std::make_shared<TimerRecord>();
  r->owner = currentOwner();
  r->delay = std::max(0.0, delayMs);
  r->due = detail::nowMs() + r->delay;
  r->count = count;
  r->seq = ++S().seq;
  r->bornFrame = detail::frameNo();
  r->fn = std::move(fn);
  S().all.push_back(r);
  out = r;
}

void sweep() {
  auto& all = S().all;
  auto it = std::remove_if(all.begin(), all.end(), [](const std::shared_ptr<TimerRecord>& r) {
    if (r->live()) return false;
    r->fn = nullptr;   // drop what the callback holds
    return true;
  });
  all.erase(it, all.end());
}
}  // namespace

void Timer::cancel() {
  if (rec_) rec_->cancelled = true;
}
void Timer::pause() {
  if (!rec_ || !rec_->live() || rec_->paused) return;
  rec_->paused = true;
  rec_->remaining = std::max(0.0, rec_->due - detail::nowMs());
}
void Timer::resume() {
  if (!rec_ || !rec_->live() || !rec_->paused) return;
  rec_->paused = false;
  rec_->due = detail::nowMs() + rec_->remaining;
}
bool Timer::active() const { return rec_ && rec_->live(); }
bool Timer::paused() const { return rec_ && rec_->live() && rec_->paused; }
int Timer::timesFired() const { return rec_ ? rec_->fired : 0; }

Timer Timers::after(double delayMs, std::function<void()> fn) {
  Timer t;
  makeTimer(delayMs, 1, [f = std::move(fn)](int) { if (f) f(); }, t.rec_);
  return t;
}

Timer Timers::repeat(double delayMs, int count, TimerFn fn) {
  Timer t;
  if (count != kForever && count < 1) return t;   // nothing to fire: an inert handle
  makeTimer(delayMs, count, std::move(fn), t.rec_);
  return t;
}

void Timers::cancelAll(OwnerId owner) {
  for (auto& r : S().all)
    if (r->owner == owner) r->cancelled = true;
}

int Timers::count(OwnerId owner) {
  int n = 0;
  for (auto& r : S().all)
    if (r->owner == owner && r->live()) ++n;
  return n;
}

namespace detail {

void runTimers(double now) {
  auto& s = S();
  if (s.running) return;
  s.running = true;
  // Only due timers started before this frame: one started during it (by a touch, or by a
  // callback below) waits for the next frame, even at 0 ms.
  const int frame = detail::frameNo();
  s.due.clear();
  for (auto& r : s.all)
    if (r->live() && !r->paused && r->bornFrame < frame && r->due <= now + kEps) s.due.push_back(r.get());
  std::sort(s.due.begin(), s.due.end(), [](const TimerRecord* a, const TimerRecord* b) {
    return a->due != b->due ? a->due < b->due : a->seq < b->seq;
  });
  // Records stay alive in s.all until the sweep below.
  for (TimerRecord* r : s.due) {
    if (!r->live() || r->paused) continue;   // cancelled or paused by an earlier callback
    ++r->fired;
    r->due += std::max(r->delay, 1e-3);
    if (r->due <= now + kEps) r->due = now + std::max(r->delay, 1e-3);   // at most once a frame
    OwnerScope scope(r->owner);
    if (r->fn) r->fn(r->fired);
  }
  s.due.clear();
  sweep();
  s.running = false;
}

bool zeroTimerPending(OwnerId owner) {
  return std::any_of(S().all.begin(), S().all.end(), [owner](const std::shared_ptr<TimerRecord>& r) {
    return r->owner == owner && r->live() && !r->paused && r->delay <= kEps && r->fired == 0;
  });
}

void resetTimers() {
  auto& s = S();
  for (auto& r : s.all) r->cancelled = true;
  s.all.clear();
  s.due.clear();
  s.running = false;
}

}  // namespace detail
}  // namespace pf
