// The desktop window: its default size and shape, its icon.
#include <SDL.h>

#include <algorithm>

#include "asset_file.h"
#include "platform/core.h"
#include "platform/storage.h"
#include "window.h"

namespace pf::detail {

namespace {
// A phone held sideways: the visible screen is wider than the 4:3 content, so
// the HUD placed from the screen's edges stands clear of the room.
constexpr int kShapeW = 16, kShapeH = 9;
constexpr int kMinW = 320, kMinH = 180;
constexpr const char* kIcon = "icon.png";

void setIcon(SDL_Window* w) {
  std::string why;
  SDL_Surface* icon = detail::loadImageFile(System::assetPath(kIcon), &why);
  if (!icon) {
    print(std::string("window icon not loaded: ") + kIcon + ": " + why);
    return;
  }
  SDL_SetWindowIcon(w, icon);
  SDL_FreeSurface(icon);
}

struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
};
Borders bordersOf(SDL_Window* w) {
  Borders b;
  if (SDL_GetWindowBordersSize(w, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
  return b;
}

// The usable area of a display: the screen less what the desktop keeps
// for itself (panels, a dock); the whole screen where it says nothing.
SDL_Rect usableArea(int display) {
  SDL_Rect area{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 || area.h <= 0)
    if (SDL_GetDisplayBounds(display, &area) != 0) area = {0, 0, 1280, 720};
  return area;
}

// The window's client rectangle (frame left out) that sizes the window as
// large as fits at 16:9 inside `area` with frame `b` round it, centred.
SDL_Rect fitted(const SDL_Rect& area, const Borders& b) {
  const int availW = area.w - b.left - b.right, availH = area.h - b.top - b.bottom;
  SDL_Rect r{0, 0, 0, 0};
  defaultWindowSize(availW, availH, r.w, r.h);
  r.x = area.x + b.left + (availW - r.w) / 2;
  r.y = area.y + b.top + (availH - r.h) / 2;
  return r;
}

// A window manager frames a window after it is mapped and then says how
// thick the frame is. Waits briefly for that (without a window manager no
// frame comes, and the window stays as it is).
Borders awaitFrame(SDL_Window* w) {
  constexpr Uint32 kWaitMs = 250;
  const Uint32 t0 = SDL_GetTicks();
  for (;;) {
    SDL_PumpEvents();
    const Borders b = bordersOf(w);
    if (b.top || b.left || b.bottom || b.right) return b;
    if (SDL_GetTicks() - t0 >= kWaitMs) return {};
    SDL_Delay(5);
  }
}
}  // namespace

void defaultWindowSize(int usableW, int usableH, int& w, int& h) {
  usableW = std::max(usableW, kMinW);
  usableH = std::max(usableH, kMinH);
  if (usableW * kShapeH <= usableH * kShapeW) {   // the width decides
    w = usableW;
    h = w * kShapeH / kShapeW;
  } else {
    h = usableH;
    w = h * kShapeW / kShapeH;
  }
}

bool windowSizeChosen(const Options& opts) {
  // Callers that set only the numbers (tests) have chosen a size too.
  return opts.windowWidth > 0 && opts.windowHeight > 0;
}

SDL_Window* openWindow(const Options& opts, std::string* error) {
  const bool given = windowSizeChosen(opts);
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // Made at its place and size: a hidden window moved before it is shown
  // may open where it was made.
  SDL_Rect r{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts.windowWidth, opts.windowHeight};
  if (!given) r = fitted(usableArea(0), {});
  SDL_Window* w = SDL_CreateWindow("Ostrevia", r.x, r.y, r.w, r.h, flags);
  if (!w) {
    if (error) *error = std::string("no window (is there a display? try --headless): ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w, kMinW, kMinH);
  setIcon(w);
  return w;
}

void showWindow(SDL_Window* w, const Options& opts) {
  SDL_ShowWindow(w);
  if (windowSizeChosen(opts)) return;
  // Framed: smaller by the frame, so that the title bar stays on the screen.
  if (const Borders b = awaitFrame(w); b.top || b.left || b.bottom || b.right) {
    const SDL_Rect r = fitted(usableArea(std::max(0, SDL_GetWindowDisplayIndex(w))), b);
    SDL_SetWindowSize(w, r.w, r.h);
    SDL_SetWindowPosition(w, r.x, r.y);
  }
}

}  // namespace pf::detail
