// The desktop window and the letter-box of the visible screen into it.
#pragma once

#include <string>

#include "platform/engine.h"

struct SDL_Window;

namespace pf::detail {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Letter-box geometry (display.cpp). setTarget fixes the visible screen's
// shape for the run; resizeTarget fits that whole screen into a new target
// size, centred, with black bars round it.
void resizeTarget(int w, int h);
PixelRect screenRect();   // the visible screen inside the target, in pixels

// Makes the drawing target again at a new size (render.cpp): a new offscreen
// surface when headless, else the window's new pixel size (w, h ignored).
bool rendererResize(int w, int h, std::string* error);

// Makes the game's window (window.cpp), hidden: the size given, or the
// largest 16:9 that fits the usable area of its display, centred there;
// resizable; with the game's icon.
SDL_Window* openWindow(const Options& opts, std::string* error);
// Shows it, once its renderer is made (making one may make the window
// again). A window manager's frame, once known, makes a default-sized
// window smaller by the frame, so that frame and title bar fit too.
void showWindow(SDL_Window* w, const Options& opts);
// Whether the options choose the window's (or the offscreen frame's) size.
bool windowSizeChosen(const Options& opts);
// The size a window opens at by default inside a usable area of w x h pixels
// (borders already taken off): 16:9, as large as fits.
void defaultWindowSize(int usableW, int usableH, int& w, int& h);

}  // namespace pf::detail
