// Runtime listeners: per-frame, screen-wide touch and key.
#include <algorithm>
#include <vector>

#include "engine_internal.h"
#include "platform/input.h"

namespace pf {

enum class ListenerKind { Frame, Touch, Key };

struct ListenerRecord {
  ListenerKind kind = ListenerKind::Frame;
  OwnerId owner = kAppOwner;
  int bornFrame = 0;   // the frame it was added in
  bool removed = false;
  std::function<void(const FrameEvent&)> frame;
  TouchHandler touch;
  KeyHandler key;
};

namespace {
struct ListenerState {
  std::vector<std::shared_ptr<ListenerRecord>> all;   // in the order added
  int dispatching = 0;
};
ListenerState& S() {
  static auto* s = new ListenerState;   // never destroyed: safe at exit
  return *s;
}

Listener add(std::shared_ptr<ListenerRecord> r) {
  r->owner = currentOwner();
  r->bornFrame = detail::frameNo();
  S().all.push_back(r);
  Listener l;
  return l;
}

void sweep() {
  auto& s = S();
  if (s.dispatching > 0) return;
  auto it = std::remove_if(s.all.begin(), s.all.end(), [](const std::shared_ptr<ListenerRecord>& r) {
    if (!r->removed) return false;
    r->frame = nullptr;
    r->touch = nullptr;
    r->key = nullptr;
    return true;
  });
  s.all.erase(it, s.all.end());
}

// Calls fn(record) for every live listener of a kind that existed when the
// dispatch began; stops early when fn returns true.
template <class F>
bool dispatch(ListenerKind kind, F&& fn) {
  auto& s = S();
  ++s.dispatching;
  const std::size_t n = s.all.size();
  bool consumed = false;
  for (std::size_t i = 0; i < n && !consumed; ++i) {
    ListenerRecord* r = s.all[i].get();   // records are not erased while dispatching
    if (r->kind != kind || r->removed) continue;
    OwnerScope scope(r->owner);
    consumed = fn(*r);
  }
  --s.dispatching;
  sweep();
  return consumed;
}
}  // namespace

void Listener::remove() {
  if (rec_) rec_->removed = true;
}
bool Listener::active() const { return rec_ && !rec_->removed; }

Listener Runtime::onFrame(std::function<void(const FrameEvent&)> fn) {
  Listener l;
  if (!fn) return l;
  l.rec_ = std::make_shared<ListenerRecord>();
  l.rec_->kind = ListenerKind::Frame;
  l.rec_->frame = std::move(fn);
  add(l.rec_);
  return l;
}
Listener Runtime::onTouch(TouchHandler fn) {
  Listener l;
  if (!fn) return l;
  l.rec_ = std::make_shared<ListenerRecord>();
  l.rec_->kind = ListenerKind::Touch;
  l.rec_->touch = std::move(fn);
  add(l.rec_);
  return l;
}
Listener Runtime::onKey(KeyHandler fn) {
  Listener l;
  if (!fn) return l;
  l.rec_ = std::make_shared<ListenerRecord>();
  l.rec_->kind = ListenerKind::Key;
  l.rec_->key = std::move(fn);
  add(l.rec_);
  return l;
}
void Runtime::removeAll(OwnerId owner) {
  for (auto& r : S().all)
    if (r->owner == owner) r->removed = true;
  sweep();
}
int Runtime::count(OwnerId owner) {
  int n = 0;
  for (auto& r : S().all)
    if (r->owner == owner && !r->removed) ++n;
  return n;
}

const char* phaseName(Phase p) {
  switch (p) {
    case Phase::Began: return "began";
    case Phase::Moved: return "moved";
    case Phase::Ended: return "ended";
    case Phase::Cancelled: return "cancelled";
  }
  return "began";
}

namespace detail {

void runFrameListeners(const FrameEvent& ev) {
  // A listener added during this frame (by a touch or a timer) runs from the next one.
  const int frame = detail::frameNo();
  dispatch(ListenerKind::Frame, [&](ListenerRecord& r) {
    if (r.bornFrame < frame) r.frame(ev);
    return false;
  });
}
bool runTouchListeners(const TouchEvent& ev) {
  return dispatch(ListenerKind::Touch, [&](ListenerRecord& r) { return r.touch(ev); });
}
bool runKeyListeners(const KeyEvent& ev) {
  return dispatch(ListenerKind::Key, [&](ListenerRecord& r) { return r.key(ev); });
}
void resetListeners() {
  for (auto& r : S().all) r->removed = true;
  S().all.clear();
  S().dispatching = 0;
}

}  // namespace detail
}  // namespace pf
