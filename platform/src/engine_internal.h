// Private plumbing of the frame loop: the phases the engine calls each frame.
#pragma once

#include <memory>
#include <string>

#include "platform/core.h"
#include "platform/input.h"

namespace pf {
class Object;
class Group;
namespace detail {

// Game clock (ms) and frame counter; advanced by the engine.
double nowMs();
int frameNo();
void setClock(int frame, double ms);

// Phase runners (timer.cpp, tween.cpp, runtime.cpp, input_router.cpp, sprite.cpp).
void runTimers(double now);
void runTweens(double now);
void runFrameListeners(const FrameEvent& ev);
bool runTouchListeners(const TouchEvent& ev);   // screen-wide listeners
bool runKeyListeners(const KeyEvent& ev);
void routeTouch(Phase phase, float x, float y, int id);
void animateSprites(double dtMs);
void cancelTweensOf(const Object* o);
// A 0 ms timer of the owner that has not fired yet: it fires in the next
// frame's timer phase (the scene manager waits for it before a change).
bool zeroTimerPending(OwnerId owner);

// Resets of each part (Engine::init).
void resetTimers();
void resetTweens();
void resetListeners();
void resetDisplay();
void resetTouches();
void resetScenes(bool forgetRegistrations);

// Drawing (render.cpp).
bool rendererInit(int targetW, int targetH, bool headless, void* window, std::string* error);
void rendererShutdown();
void drawFrame();
bool savePng(const std::string& file, std::string* error);
int targetWidth();
int targetHeight();

// Display registry (display.cpp).
void registerObject(Object* o);
void unregisterObject(Object* o);
void setTarget(int w, int h);   // letter-box geometry
float contentScale();
float contentOffsetX();
float contentOffsetY();
Color backgroundColor();
void textShutdown();
void clearTextureCache();

}  // namespace detail
}  // namespace pf

namespace pf::detail {
// Input scripts (script.cpp): parse and play the events of a frame.
bool parseScript(const std::string& text, const std::string& name, std::string* error);
void playScript(int frame);
void clearScript();
}  // namespace pf::detail
