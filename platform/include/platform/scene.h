// Named scenes with fade transitions.
//
// A scene is a class deriving from Scene; its constructor is its load-time
// set-up (it runs each time the scene is loaded, i.e. on the first entry and
// on the first entry after a removal). The manager calls, on gotoScene(B)
// while A is current:
//   B constructed if not loaded (then B.create()),
//   A.hide(Will), B.show(Will), the transition runs,
//   A.hide(Did), B.show(Did).
// removeScene(name) calls destroy() and discards the scene and everything it
// owns (timers, tweens, listeners, display objects, bodies).
//
// A change asked for while a transition runs, from inside show(Will), or by
// a caller that has a 0 ms timer still to fire, is queued and honoured in the
// next frame, after its due 0 ms timers have fired: a room's 0 ms teardown
// (which removes the room) always runs before the next scene is made, so no
// frame shows both. Scenes that are not removed keep their state.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core.h"
#include "platform/display.h"

namespace pf {

enum class ScenePhase { Will, Did };
enum class Effect { None, Fade, FlipFadeOutIn, CrossFade };

class Scene {
 public:
  Scene();
  virtual ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  virtual void create() {}
  virtual void show(ScenePhase) {}
  virtual void hide(ScenePhase) {}
  virtual void destroy() {}

  // The scene's view: a group on the stage, shown while the scene is current.
  Group& view() { return *view_; }
  const GroupPtr& viewPtr() const { return view_; }
  OwnerId ownerId() const { return owner_; }
  const std::string& name() const { return name_; }

 private:
  friend class SceneManager;
  OwnerId owner_;
  GroupPtr view_;
  std::string name_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class SceneManager {
 public:
  static void registerScene(const std::string& name, SceneFactory factory);
  static bool hasScene(const std::string& name);
  // Unknown names print "scene not found: NAME" and change nothing. The name of
  // the current scene shows it again (hide and show, both phases, around the fade).
  static void gotoScene(const std::string& name, Effect effect = Effect::None, double timeMs = 0);
  static void removeScene(const std::string& name);
  static void removeAll();
  static std::string currentName();       // "" before the first scene
  static Scene* current();
  static Scene* loaded(const std::string& name);   // nullptr when not loaded
  static bool inTransition();
  // Names asked for, in order (tests: "the menu asked for intro1"). It keeps
  // at most kRequestCap names, the newest: when full, the oldest quarter is
  // dropped at once. requestTotal() counts every request since the engine
  // started, dropped ones too.
  static constexpr std::size_t kRequestCap = 4096;
  static const std::vector<std::string>& requests();
  static std::size_t requestTotal();
  // Called every frame by the engine (transition progress, queued changes).
  static void update(double dtMs);
};

}  // namespace pf
