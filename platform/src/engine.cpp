// The frame loop: init and shutdown, one frame in its fixed order, pacing, injection.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine_internal.h"
#include "internal.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/storage.h"
#include "window.h"

namespace pf {

namespace {
// Drives the game frame by frame: it starts and stops the subsystems, gathers input, runs the
// updates in a fixed order, draws and keeps pace with real time. One state object, reached through
// E(), is shared by all of it. Window events are routed as they are polled, while injected ones
// queue up for an input phase and then go through the same routing. The engine must be initialised
// before its run loop is entered, and that loop decides how many steps are due against the wall
// clock.
struct Injected {
  enum Kind { Touch, WindowTouch, Key, Resize } kind = Touch;
  Phase phase = Phase::Began;
  float x = 0, y = 0;   // content units; window pixels for WindowTouch; the size for Resize
  int id = 1;
  std::string keyName;
  KeyPhase keyPhase = KeyPhase::Down;
};

struct EngineState {
  bool initialised = false;
  // Kept apart from initialised, because a start that fails after SDL_Init still has to quit SDL.
  bool sdlUp = false;
  Options opts;
  int frame = 0;
  double timeMs = 0;
  SDL_Window* window = nullptr;
  std::vector<Injected> injected, handling;   // swapped each frame: no allocation
  std::map<SDL_FingerID, int> fingers;        // SDL finger -> our id
  bool mouseDown = false;
  bool resizePending = false;                 // the window changed size; not followed yet
  bool stepping = false;
  Engine::GlobalsFn globals;
};
EngineState& E() {
  static auto* e = new EngineState;   // never destroyed: safe at exit
  return *e;
}

// A new target size: the renderer is made again and the visible screen
// letter-boxed into it (the same shape as at the start).
void resizeTo(int w, int h) {
  std::string err;
  if (!detail::rendererResize(w, h, &err)) print("window resize failed: " + err);
}

void followResize() {
  // Does nothing unless a size change is waiting, so it can be called before every pointer event.
  if (!E().resizePending) return;
  E().resizePending = false;
  int w = 0, h = 0;
  if (SDL_Renderer* r = detail::renderer(); r && SDL_GetRendererOutputSize(r, &w, &h) == 0 &&
                                            w == detail::targetWidth() && h == detail::targetHeight())
    return;   // the size it already has (the window manager placing it at the start)
  resizeTo(0, 0);   // the window's own size
}

// Window pixels to content units.
void toContent(float wx, float wy, float& cx, float& cy) {
  auto& e = E();
  float sx = 1, sy = 1;
  if (e.window) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(e.window, &ww, &wh);
    // Window size and target size can differ, as on high-density screens. With a window 800 wide,
    // a target of 1600, an offset of 100 and a scale of 2, wx 400 becomes 800 target pixels, then
    // 700 past the border, then content x 350. The max guards against dividing by a zero size.
    sx = float(detail::targetWidth()) / std::max(1, ww);
    sy = float(detail::targetHeight()) / std::max(1, wh);
  }
  cx = (wx * sx - detail::contentOffsetX()) / detail::contentScale();
  cy = (wy * sy - detail::contentOffsetY()) / detail::contentScale();
}

std::string keyNameOf(SDL_Keycode k) {
  if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) return "back";
  if (k == SDLK_MENU || k == SDLK_APPLICATION) return "menu";
  std::string n = SDL_GetKeyName(k);
  // The cast is needed because tolower is undefined for negative char values.
  for (auto& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
  return n;
}

int fingerId(SDL_FingerID f, bool down) {
  auto& m = E().fingers;
  if (auto it = m.find(f); it != m.end()) return it->second;
  // Only a press creates an id. Motion or release of an unknown finger gives -1, and the caller
  // drops the event.
  if (!down) return -1;
  int id = 1;   // lowest free id
  for (bool used = true; used; ++id) {
    used = false;
    for (auto& [k, v] : m) used = used || v == id;
    // Leaving here skips the loop's increment, which would step past the free id. With ids 1 and 3
    // taken, 1 is found used, 2 is free, and 2 is kept.
    if (!used) break;
  }
  m[f] = id;
  return id;
}

void windowEvents() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    float cx = 0, cy = 0;
    // Positions after a resize are in the new size: follow it first.
    if (ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP ||
        ev.type == SDL_MOUSEMOTION || ev.type == SDL_FINGERDOWN || ev.type == SDL_FINGERUP ||
        ev.type == SDL_FINGERMOTION)
      followResize();
    switch (ev.type) {
      case SDL_QUIT: System::quit(); break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) E().resizePending = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id; they are ignored so that one
        // finger is not routed twice.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        E().mouseDown = true;
        toContent(float(ev.button.x), float(ev.button.y), cx, cy);
        detail::routeTouch(Phase::Began, cx, cy, 1);
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only while the button is held, so hovering sends no Moved phase.
        if (ev.motion.which == SDL_TOUCH_MOUSEID || !E().mouseDown) break;
        toContent(float(ev.motion.x), float(ev.motion.y), cx, cy);
        detail::routeTouch(Phase::Moved, cx, cy, 1);
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT ||
            !E().mouseDown)
          break;
        E().mouseDown = false;
        toContent(float(ev.button.x), float(ev.button.y), cx, cy);
        detail::routeTouch(Phase::Ended, cx, cy, 1);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww = detail::targetWidth(), wh = detail::targetHeight();
        if (E().window) SDL_GetWindowSize(E().window, &ww, &wh);
        // SDL gives finger positions as fractions of the window, so they are scaled to window
        // pixels before the conversion.
        toContent(ev.tfinger.x * ww, ev.tfinger.y * wh, cx, cy);
        int id = fingerId(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
        if (id < 0) break;
        Phase p = ev.type == SDL_FINGERDOWN ? Phase::Began
                  : ev.type == SDL_FINGERUP ? Phase::Ended
                                            : Phase::Moved;
        // The id has been read already, so it can be freed here for the next finger.
        if (ev.type == SDL_FINGERUP) E().fingers.erase(ev.tfinger.fingerId);
        detail::routeTouch(p, cx, cy, id);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key gives a single Down, not a stream of repeats.
        if (ev.key.repeat) break;
        detail::runKeyListeners(
            {keyNameOf(ev.key.keysym.sym), ev.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up});
        break;
      default: break;
    }
  }
  followResize();   // several sizes while dragging the frame: only the last is made
}

void inputPhase() {
  auto& e = E();
  if (e.sdlUp && !e.opts.headless) windowEvents();   // headless: only injected and scripted input
  detail::playScript(e.frame);
  e.handling.clear();
  // Events queued during the two steps above are still handled in this frame, as the swap comes
  // after them.
  e.handling.swap(e.injected);   // touches injected by handlers wait for the next frame
  for (auto& in : e.handling) {
    switch (in.kind) {
      case Injected::Key: detail::runKeyListeners({in.keyName, in.keyPhase}); break;
      case Injected::Resize: resizeTo(int(in.x), int(in.y)); break;
      case Injected::WindowTouch: {
        float cx = 0, cy = 0;
        toContent(in.x, in.y, cx, cy);
        detail::routeTouch(in.phase, cx, cy, in.id);
        break;
      }
      case Injected::Touch: detail::routeTouch(in.phase, in.x, in.y, in.id); break;
    }
  }
  e.handling.clear();
}

void maybeScreenshotEvery() {
  auto& o = E().opts;
  // Zero or less turns the feature off and also keeps the modulo from dividing by zero. A value of
  // 30 saves frame_00030.png, then frame_00060.png.
  if (o.screenshotEvery <= 0 || E().frame % o.screenshotEvery != 0) return;
  std::error_code ec;
  // An error here is not reported by itself; the screenshot that follows reports that it could not
  // be saved.
  std::filesystem::create_directories(o.screenshotDir, ec);
  char name[32];
  std::snprintf(name, sizeof name, "/frame_%05d.png", E().frame);
  Engine::screenshot(o.screenshotDir + name);
}
}  // namespace

namespace detail {
double nowMs() { return E().timeMs; }
int frameNo() { return E().frame; }
void setClock(int frame, double ms) {
  E().frame = frame;
  E().timeMs = ms;
}
}  // namespace detail

bool Engine::init(const Options& opts, std::string* error) {
  auto& e = E();
  if (e.initialised) shutdown();
  // Every failed step ends here: the reason is handed over and printed, and shutdown() undoes
  // whatever had been started.
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    print(why);
    shutdown();
    return false;
  };
  e.opts = opts;
  e.stepping = false;
  e.frame = 0;
  e.timeMs = 0;
  e.injected.clear();
  e.fingers.clear();
  e.mouseDown = false;
  e.resizePending = false;
  clearConsole();
  Audio::clearLog();   // a fresh run's log, like its console
  System::clearQuit();
  System::setAssetDir(opts.assetDir);
  if (!opts.saveDir.empty()) Storage::setDocumentsDir(opts.saveDir);
  if (opts.seed) Random::seed(*opts.seed);
  detail::resetScenes(false);
  detail::resetCore();
  detail::clearScript();

  if (opts.headless) {
    // Must be set before SDL_Init, which picks its video driver from the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    return fail(std::string("SDL could not start: ") + SDL_GetError() +
                (opts.headless ? "" : " (no display? run with --headless)"));
  e.sdlUp = true;
  IMG_Init(IMG_INIT_PNG);
  int w = 560, h = 420;
  if (opts.headless) {
    if (detail::windowSizeChosen(opts)) {
      w = opts.windowWidth;
      h = opts.windowHeight;
    }
  } else {
    std::string why;
    e.window = detail::openWindow(opts, &why);
    if (!e.window) return fail(why);
  }
  std::string err;
  if (!detail::rendererInit(w, h, opts.headless, e.window, &err)) return fail(err);
  if (e.window) detail::showWindow(e.window, opts);
  detail::audioInit(opts.headless);   // without a device it runs silent and says so itself
  // Set before the script is loaded, so that a script error reaches shutdown() with the audio
  // marked for closing.
  e.initialised = true;
  if (!opts.script.empty() && !loadScript(opts.script, &err)) return fail(err);
  return true;
}

void Engine::shutdown() {
  auto& e = E();
  // Scenes, objects, cached textures and text go before the renderer, since SDL textures must not
  // be destroyed after the renderer that owns them. The flags and the window pointer are cleared
  // on the way, so this works after a partial start and when called twice.
  detail::resetScenes(true);
  detail::resetCore();
  detail::clearScript();
  detail::clearTextureCache();
  detail::textShutdown();
  detail::rendererShutdown();
  // The window goes first: closing the sound device waits for its last buffers.
  if (e.window) SDL_DestroyWindow(e.window);
  e.window = nullptr;
  if (e.initialised) detail::audioShutdown();
  if (e.sdlUp) {
    IMG_Quit();
    SDL_Quit();
  }
  e.sdlUp = false;
  e.initialised = false;
  // The provider does not survive a shutdown, nor a failed init, and has to be set again.
  e.globals = nullptr;
  e.injected.clear();
  e.fingers.clear();
}

bool Engine::initialised() { return E().initialised; }
const Options& Engine::options() { return E().opts; }
int Engine::frame() { return E().frame; }
double Engine::timeMs() { return E().timeMs; }

void Engine::step() {
  auto& e = E();
  if (e.stepping) {   // a handler asking for a frame inside a frame: refuse, keep the order
    print("Engine::step called during a frame; ignored");
    return;
  }
  e.stepping = true;
  ++e.frame;
  // Computed from the frame number instead of summed up, so rounding errors do not build up over a
  // long run.
  e.timeMs = e.frame * kFrameMs;
  inputPhase();                                   // 1
  detail::runTimers(e.timeMs);                    // 2
  detail::runTweens(e.timeMs);
  detail::runFrameListeners({e.frame, e.timeMs});  // 3
  Physics::step();                                // 4
  SceneManager::update(kFrameMs);                 // 5
  detail::animateSprites(kFrameMs);               // 6
  // With drawing off the game still advances in full; only the picture and the periodic
  // screenshots are left out.
  if (e.opts.draw && e.initialised) {
    detail::drawFrame();
    maybeScreenshotEvery();
  }
  e.stepping = false;
}

void Engine::stepFrames(int n) {
  for (int i = 0; i < n && !System::quitRequested(); ++i) step();
}

int Engine::run() {
  auto& e = E();
  if (!e.initialised) {
    print("Engine::run: the engine is not started (Engine::init)");
    return 1;
  }
  // A negative limit means no limit. The count is the engine's frame number, so frames stepped
  // before run() count towards it.
  auto limitReached = [&] { return e.opts.frames >= 0 && e.frame >= e.opts.frames; };
  // Headless runs are not paced: frames follow each other as fast as they can.
  if (e.opts.headless) {
    while (!System::quitRequested() && !limitReached()) step();
  } else {
    const double freq = double(SDL_GetPerformanceFrequency());
    const Uint64 t0 = SDL_GetPerformanceCounter();
    int done = 0;   // frames run since t0
    while (!System::quitRequested() && !limitReached()) {
      double elapsed = (SDL_GetPerformanceCounter() - t0) * 1000.0 / freq;
      // The added 1 makes the first frame due at once. If 2.5 frame lengths have passed and one
      // frame is done, 2 + 1 - 1 gives 2 frames to run.
      int due = int(elapsed / kFrameMs) + 1 - done;
      if (due > 4) {   // fell far behind (a stall): drop the backlog rather than rush
        // Dropped frames are counted as done, so the pacing catches up with the wall clock while
        // the game clock simply falls behind it. With 10 due, 9 are written off and 1 is run.
        done += due - 1;
        due = 1;
      }
      // step() reads the draw option, so it is saved here, switched for each catch-up frame and
      // restored after the batch.
      bool draw = e.opts.draw;
      for (int i = 0; i < due && !System::quitRequested() && !limitReached(); ++i) {
        e.opts.draw = draw && i == due - 1;   // catch-up frames skip drawing
        step();
        ++done;
      }
      e.opts.draw = draw;
      // Time left until the next frame is due. The delay is cut to whole milliseconds, so the loop
      // may wake slightly early; due is then 0 and it comes back here to wait again.
      double next = done * kFrameMs - (SDL_GetPerformanceCounter() - t0) * 1000.0 / freq;
      if (next > 1 && !System::quitRequested()) SDL_Delay(Uint32(next));
    }
  }
  int rc = 0;
  // A failed screenshot does not stop the state dump; either failure makes the exit code 1.
  if (!e.opts.screenshot.empty() && !screenshot(e.opts.screenshot)) rc = 1;
  if (!e.opts.dumpState.empty() && !writeDumpState(e.opts.dumpState)) rc = 1;
  return rc;
}

void Engine::injectTouch(Phase phase, float x, float y, int id) {
  Injected in;
  in.phase = phase;
  in.x = x;
  in.y = y;
  in.id = id;
  E().injected.push_back(in);
}

void Engine::injectWindowTouch(Phase phase, float wx, float wy, int id) {
  Injected in;
  // The position stays in window pixels until the event is handled, so a resize queued ahead of it
  // is taken into account.
  in.kind = Injected::WindowTouch;
  in.phase = phase;
  in.x = wx;
  in.y = wy;
  in.id = id;
  E().injected.push_back(in);
}

void Engine::injectResize(int w, int h) {
  Injected in;
  in.kind = Injected::Resize;
  // The size travels in the position fields, and whole numbers in this range fit a float exactly.
  // A request for 10 becomes 16.
  in.x = float(std::clamp(w, 16, 8192));
  in.y = float(std::clamp(h, 16, 8192));
  E().injected.push_back(in);
}

void Engine::injectKey(const std::string& keyName, KeyPhase phase) {
  Injected in;
  in.kind = Injected::Key;
  in.keyName = keyName;
  in.keyPhase = phase;
  E().injected.push_back(in);
}

bool Engine::loadScript(const std::string& path, std::string* error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    if (error) *error = path + ": cannot open the script";
    return false;
  }
  std::ostringstream ss;
  ss << f.rdbuf();
  return detail::parseScript(ss.str(), path, error);
}

bool Engine::loadScriptText(const std::string& text, std::string* error) {
  return detail::parseScript(text, "(script)", error);
}

bool Engine::screenshot(const std::string& file) {
  std::string err;
  if (!detail::savePng(file, &err)) {
    print("screenshot failed: " + err);
    return false;
  }
  return true;
}

void Engine::setGlobalsProvider(GlobalsFn fn) { E().globals = std::move(fn); }

namespace detail {
std::vector<std::pair<std::string, DumpValue>> dumpGlobals() {
  // Without a provider the list is empty, and the dump then shows an empty globals object.
  if (!E().globals) return {};
  return E().globals();
}
}  // namespace detail

}  // namespace pf
