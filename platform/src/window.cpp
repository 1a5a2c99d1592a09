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

// Sizes and centres the window inside the usable area of its display.
void fitToDisplay(SDL_Window* w, const Borders& b) {
  int d = std::max(0, SDL_GetWindowDisplayIndex(w));
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(d, &area) != 0 && SDL_GetDisplayBounds(d, &area) != 0) return;
  const int availW = area.w - b.left - b.right, availH = area.h - b.top - b.bottom;
  int ww = 0, wh = 0;
  defaultWindowSize(availW, availH, ww, wh);
  SDL_SetWindowSize(w, ww, wh);
  SDL_SetWindowPosition(w, area.x + b.left + (availW - ww) / 2, area.y + b.top + (availH - wh) / 2);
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
  SDL_Window* w = SDL_CreateWindow("Ostrevia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   given ? opts.windowWidth : 1280, given ? opts.windowHeight : 720,
                                   flags);
  if (!w) {
    if (error) *error = std::string("no window (is there a display? try --headless): ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(w, kMinW, kMinH);
  setIcon(w);
  if (!given) fitToDisplay(w, {});
  SDL_ShowWindow(w);
  // The frame's size is known once the window manager has framed the window.
  if (const Borders b = bordersOf(w); !given && (b.top || b.left || b.bottom || b.right))
    fitToDisplay(w, b);
  return w;
}

}  // namespace pf::detail
