// Named scenes, their handlers in order, fade transitions and queued changes.
#include <map>
#include <optional>

#include "engine_internal.h"
#include "internal.h"
#include "platform/scene.h"
#include "platform/storage.h"

namespace pf {

namespace {
// The request log keeps the newest names: when full, the oldest quarter goes.
constexpr std::size_t kRequestCap = SceneManager::kRequestCap;

struct Request {
  std::string name;
  Effect effect = Effect::None;
  double time = 0;
  int frame = 0;   // asked during this frame: honoured in a later one
};

struct Transition {
  std::string from, to;
  Effect effect = Effect::None;
  double time = 0, elapsed = 0;
};

struct SceneState {
  std::map<std::string, SceneFactory> factories;
  std::map<std::string, std::unique_ptr<Scene>> loaded;
  std::vector<std::unique_ptr<Scene>> graveyard;   // removed, deleted at a safe point
  std::string current;
  std::vector<std::string> requests;
  std::size_t requested = 0;   // since the last reset, dropped ones too
  std::optional<Transition> transition;
  std::optional<Request> queued;
  int busy = 0;                                    // inside a change's handlers
  OwnerId pendingOwner = 0;
  std::string pendingName;
};
SceneState& S() {
  static auto* s = new SceneState;   // never destroyed: safe at exit
  return *s;
}

Scene* find(const std::string& name) {
  auto it = S().loaded.find(name);
  return it == S().loaded.end() ? nullptr : it->second.get();
}

template <class F>
void call(Scene* sc, F&& f) {
  if (!sc) return;
  OwnerScope scope(sc->ownerId());
  f(*sc);
}

void resetView(Scene* sc, bool visible) {
  if (!sc) return;
  auto& v = sc->view();
  v.alpha = 1;
  v.xScale = 1;
  v.x = 0;
  v.isVisible = visible;
}

// Transition look: the outgoing view fades (and flips) away, then the incoming one appears.
void applyLook(const Transition& t) {
  double p = t.time > 0 ? std::min(1.0, t.elapsed / t.time) : 1.0;
  Scene* a = find(t.from);
  Scene* b = find(t.to);
  float out = 1, in = 1;
  if (t.effect == Effect::CrossFade) {
    out = float(1 - p);
    in = float(p);
  } else {
    out = float(p < 0.5 ? 1 - 2 * p : 0);
    in = float(p < 0.5 ? 0 : 2 * p - 1);
  }
  if (a && a == b) {   // the same scene again: out, then in
    float k = p < 0.5 ? out : in;
    a->view().alpha = k;
    if (t.effect == Effect::FlipFadeOutIn) {
      a->view().xScale = k;
      a->view().x = Display::contentWidth / 2 * (1 - k);
    }
    return;
  }
  if (a) {
    a->view().alpha = out;
    if (t.effect == Effect::FlipFadeOutIn) {
      a->view().xScale = out;
      a->view().x = Display::contentWidth / 2 * (1 - out);
    }
  }
  if (b) {
    b->view().alpha = in;
    if (t.effect == Effect::FlipFadeOutIn) {
      b->view().xScale = in;
      b->view().x = Display::contentWidth / 2 * (1 - in);
    }
  }
}

void finishChange() {
  auto& s = S();
  if (!s.transition) return;   // the incoming scene removed itself while being shown
  Transition t = *s.transition;
  s.transition.reset();
  Scene* a = find(t.from);
  Scene* b = find(t.to);
  if (a && a != b) resetView(a, false);
  resetView(b, true);
  ++s.busy;
  if (a) call(a, [](Scene& sc) { sc.hide(ScenePhase::Did); });
  if ((b = find(t.to))) call(b, [](Scene& sc) { sc.show(ScenePhase::Did); });
  --s.busy;
}

void startChange(const std::string& name, Effect effect, double timeMs) {
  auto& s = S();
  ++s.busy;
  Scene* b = find(name);
  if (!b) {   // load it: the constructor is the scene's load-time set-up
    OwnerId owner = detail::newOwner();
    std::unique_ptr<Scene> made;
    {
      OwnerScope scope(owner);
      s.pendingOwner = owner;
      s.pendingName = name;
      SceneFactory factory = s.factories[name];   // a copy: the factory may register scenes
      made = factory();
      s.pendingOwner = 0;
      s.pendingName.clear();
    }
    if (!made) {
      print("scene could not be made: " + name);
      detail::killOwner(owner);
      --s.busy;
      return;
    }
    b = made.get();
    s.loaded[name] = std::move(made);
    Display::stage().insert(b->viewPtr());
    call(b, [](Scene& sc) { sc.create(); });
  }
  std::string from = s.current;
  Scene* a = find(from);   // may be b itself: the current scene shown again
  if (a) call(a, [](Scene& sc) { sc.hide(ScenePhase::Will); });
  b = find(name);   // a's handler may have removed scenes
  if (!b) {
    --s.busy;
    return;
  }
  Display::stage().insert(b->viewPtr());   // on top of the outgoing view
  resetView(b, true);
  s.current = name;
  s.transition = Transition{a ? from : std::string(), name, effect, timeMs, 0};
  if (effect != Effect::None && timeMs > 0) applyLook(*s.transition);
  call(b, [](Scene& sc) { sc.show(ScenePhase::Will); });
  --s.busy;
  if (effect == Effect::None || timeMs <= 0) finishChange();
}
}  // namespace

Scene::Scene() {
  auto& s = S();
  owner_ = s.pendingOwner ? s.pendingOwner : detail::newOwner();
  name_ = s.pendingName;
  s.pendingOwner = 0;   // only the scene the manager is making takes it
  s.pendingName.clear();
  OwnerScope scope(owner_);
  view_ = std::make_shared<Group>();
  view_->isVisible = false;
}

Scene::~Scene() { detail::killOwner(owner_); }

void SceneManager::registerScene(const std::string& name, SceneFactory factory) {
  S().factories[name] = std::move(factory);
}

bool SceneManager::hasScene(const std::string& name) { return S().factories.count(name) > 0; }

void SceneManager::gotoScene(const std::string& name, Effect effect, double timeMs) {
  auto& s = S();
  if (s.requests.size() >= kRequestCap) s.requests.erase(s.requests.begin(), s.requests.begin() + kRequestCap / 4);
  s.requests.push_back(name);
  ++s.requested;
  if (!hasScene(name) || !s.factories[name]) {
    print("scene not found: " + name);
    return;
  }
  // A scene leaving on a 0 ms timer (a room's teardown) is gone before the next one is made:
  // the change waits for the next frame, whose timers run first.
  if (s.busy > 0 || s.transition || detail::zeroTimerPending(currentOwner())) {
    s.queued = Request{name, effect, timeMs, detail::frameNo()};
    return;
  }
  s.queued.reset();   // an earlier request still waiting is superseded by this one
  startChange(name, effect, timeMs);
}

void SceneManager::removeScene(const std::string& name) {
  auto& s = S();
  auto it = s.loaded.find(name);
  if (it == s.loaded.end()) return;
  Scene* sc = it->second.get();
  if (s.transition) {
    if (s.transition->from == name) s.transition->from.clear();
    if (s.transition->to == name) s.transition.reset();
  }
  if (s.current == name) s.current.clear();
  call(sc, [](Scene& x) { x.destroy(); });
  it = s.loaded.find(name);   // destroy() may have changed the table
  if (it == s.loaded.end()) return;
  detail::killOwner(it->second->ownerId());
  // The scene may be running one of its own callbacks right now: delete it later.
  s.graveyard.push_back(std::move(it->second));
  s.loaded.erase(it);
}

void SceneManager::removeAll() {
  while (!S().loaded.empty()) removeScene(S().loaded.begin()->first);
}

std::string SceneManager::currentName() { return S().current; }
Scene* SceneManager::current() { return find(S().current); }
Scene* SceneManager::loaded(const std::string& name) { return find(name); }
bool SceneManager::inTransition() { return S().transition.has_value(); }
const std::vector<std::string>& SceneManager::requests() { return S().requests; }
std::size_t SceneManager::requestTotal() { return S().requested; }

void SceneManager::update(double dtMs) {
  auto& s = S();
  if (s.busy == 0) s.graveyard.clear();
  if (s.transition) {
    s.transition->elapsed += dtMs;
    if (s.transition->elapsed + 1e-6 >= s.transition->time) finishChange();
    else applyLook(*s.transition);
  }
  // A queued change waits until the frame after it was asked (its 0 ms timers have run then).
  if (!s.transition && s.queued && s.busy == 0 && detail::frameNo() > s.queued->frame) {
    Request r = *s.queued;
    s.queued.reset();
    startChange(r.name, r.effect, r.time);
  }
  if (s.busy == 0) s.graveyard.clear();
}

namespace detail {
void resetScenes(bool forgetRegistrations) {
  auto& s = S();
  SceneManager::removeAll();
  s.graveyard.clear();
  s.current.clear();
  s.requests.clear();
  s.requested = 0;
  s.transition.reset();
  s.queued.reset();
  s.busy = 0;
  s.pendingOwner = 0;
  if (forgetRegistrations) s.factories.clear();
}
}  // namespace detail

}  // namespace pf
