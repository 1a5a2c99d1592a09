// Touches, per-frame events and keys. Mouse and fingers both arrive as
// touches with finger ids, in content units (560 by 420).
//
// Routing of each touch phase (no capture: every phase is routed anew, so a
// finger can slide from one button onto another):
//   1. the topmost shown object under the finger that has a touch handler,
//      then the ones below it, until a handler returns true (consumed);
//   2. then, unless consumed, every screen-wide touch listener in the order
//      they were added.
// Hidden objects and fully transparent ones (alpha 0), or objects inside
// such a group, take no touch: a scene fading in takes none until it starts
// to show. A nearly transparent object (alpha 0.01) still does.
#pragma once

#include <functional>
#include <memory>

#include "platform/core.h"

namespace pf {

class Object;

enum class Phase { Began, Moved, Ended, Cancelled };
const char* phaseName(Phase p);   // "began", "moved", "ended", "cancelled"

struct TouchEvent {
  Phase phase = Phase::Began;
  float x = 0, y = 0;            // content units
  float xStart = 0, yStart = 0;  // where this finger went down
  int id = 1;                    // finger id
  std::shared_ptr<Object> target;  // the object whose handler is called; empty for screen listeners
};

// Returns true to consume the touch (nothing below sees it).
using TouchHandler = std::function<bool(const TouchEvent&)>;

struct FrameEvent {
  int frame = 0;          // frame number since start
  double timeMs = 0;      // game clock
};

enum class KeyPhase { Down, Up };
struct KeyEvent {
  std::string keyName;   // "back", "menu", or the SDL key name lower-cased
  KeyPhase phase = KeyPhase::Down;
};
// Returns true when the key is consumed.
using KeyHandler = std::function<bool(const KeyEvent&)>;

// Handle to a listener; remove() is safe at any time, also twice.
class Listener {
 public:
  Listener() = default;
  void remove();
  bool active() const;

 private:
  friend class Runtime;
  std::shared_ptr<struct ListenerRecord> rec_;
};

// The runtime's listeners. Per-frame listeners run once each frame in the
// order they were added; one added during a frame runs from the next frame;
// one removed stops at once, without the others being skipped.
class Runtime {
 public:
  static Listener onFrame(std::function<void(const FrameEvent&)> fn);
  static Listener onTouch(TouchHandler fn);
  static Listener onKey(KeyHandler fn);
  static void removeAll(OwnerId owner);
  static int count(OwnerId owner);
};

}  // namespace pf
