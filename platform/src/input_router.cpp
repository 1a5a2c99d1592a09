// Touch routing: topmost shown object with a handler under the finger first,
// then the ones below until one consumes it, then the screen-wide listeners.
#include <map>
#include <vector>

#include "engine_internal.h"
#include "platform/display.h"
#include "platform/input.h"

namespace pf::detail {
namespace {
struct TouchState {
  std::map<int, std::pair<float, float>> starts;   // finger id -> where it went down
  std::vector<ObjectPtr> hits;                      // reused
};
TouchState& S() {
  static auto* s = new TouchState;   // never destroyed: safe at exit
  return *s;
}

void collectHits(const Group& g, float x, float y, std::vector<ObjectPtr>& out) {
  for (const auto& c : g.children()) {
    // Hidden or fully transparent (a scene's view in the first half of its
    // fade-in): neither it nor anything inside it takes the touch.
    if (!c->isVisible || c->removed() || c->alpha <= 0) continue;
    if (c->hasTouch() && c->containsContentPoint(x, y)) out.push_back(c);
    if (auto* sub = dynamic_cast<const Group*>(c.get())) collectHits(*sub, x, y, out);
  }
}
}  // namespace

void routeTouch(Phase phase, float x, float y, int id) {
  auto& s = S();
  if (phase == Phase::Began) s.starts[id] = {x, y};
  auto it = s.starts.find(id);
  TouchEvent ev;
  ev.phase = phase;
  ev.x = x;
  ev.y = y;
  ev.id = id;
  ev.xStart = it != s.starts.end() ? it->second.first : x;
  ev.yStart = it != s.starts.end() ? it->second.second : y;

  std::vector<ObjectPtr> hits;
  hits.swap(s.hits);   // a handler may inject or route another touch
  hits.clear();
  if (Display::stage().isVisible) collectHits(Display::stage(), x, y, hits);
  bool consumed = false;
  for (auto h = hits.rbegin(); h != hits.rend() && !consumed; ++h) {
    const ObjectPtr& obj = *h;
    // An earlier handler may have hidden or removed this one.
    if (!obj->hasTouch() || !obj->shownOnStage()) continue;
    TouchHandler handler = obj->touchHandler();   // the handler may replace itself
    ev.target = obj;
    OwnerScope scope(obj->owner());
    consumed = handler(ev);
  }
  ev.target = nullptr;
  hits.clear();
  s.hits.swap(hits);
  if (!consumed) runTouchListeners(ev);
  if (phase == Phase::Ended || phase == Phase::Cancelled) s.starts.erase(id);
}

void resetTouches() {
  S().starts.clear();
  S().hits.clear();
}

}  // namespace pf::detail
