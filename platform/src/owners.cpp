// Owners: who a timer, tween, listener, display object or body belongs to.
#include "internal.h"
#include "engine_internal.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/timer.h"

namespace pf {
namespace {
OwnerId gCurrent = kAppOwner;
OwnerId gNext = 1;
}  // namespace

OwnerId currentOwner() { return gCurrent; }

OwnerScope::OwnerScope(OwnerId owner) : previous_(gCurrent) { gCurrent = owner; }
OwnerScope::~OwnerScope() { gCurrent = previous_; }

namespace detail {

OwnerId newOwner() { return gNext++; }

void killOwner(OwnerId owner) {
  Timers::cancelAll(owner);
  Tweens::cancelAll(owner);
  Runtime::removeAll(owner);
  Display::removeAll(owner);
  Physics::destroyWorld(owner);
}

void resetCore() {
  gCurrent = kAppOwner;
  resetTimers();
  resetTweens();
  resetListeners();
  resetTouches();
  resetDisplay();
}

}  // namespace detail
}  // namespace pf
