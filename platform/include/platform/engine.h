// The frame loop and the headless harness.
//
// One frame, always in this order:
//   1. input (window events or injected script events become touches/keys)
//   2. due timers, then tweens
//   3. per-frame listeners, in the order they were added
//   4. physics step of the current scene's world
//   5. scene changes (transitions, queued gotoScene, removals)
//   6. sprite animation, then drawing (unless --no-draw)
// What a frame starts runs from the next frame: a timer, a tween or a per-frame
// listener started during frame N (by a touch handler, a timer's callback, a
// listener, a scene's create) first runs in frame N + 1, even a 0 ms timer. So
// a loading bar filled by a 0 ms timer started from a touch is full on the
// first frame after the touch, not in the touch's own frame. A timer of d ms
// started in frame N fires in the first frame whose clock has reached its
// start plus d.
// The game clock advances 1000/30 ms per frame. Headless runs use a virtual
// clock and go as fast as the machine; windowed runs pace to real time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core.h"
#include "platform/input.h"

namespace pf {

struct Options {
  bool headless = false;
  bool draw = true;              // --no-draw turns drawing off
  int frames = -1;               // --frames N: stop after N frames (-1 runs until quit)
  std::string saveDir;           // --save-dir DIR
  std::optional<unsigned long long> seed;   // --seed N
  std::string startScene;        // --start-scene NAME (tests)
  std::string screenshot;        // --screenshot FILE (PNG of the last frame)
  int screenshotEvery = 0;       // --screenshot-every K DIR
  std::string screenshotDir;
  std::string dumpState;         // --dump-state FILE (JSON at the end)
  std::string script;            // --script FILE
  std::string assetDir;          // --assets DIR (else OSTREVIA_ASSETS, build, install)
  int windowWidth = 0, windowHeight = 0;   // 0: not chosen
  bool windowGiven = false;      // --window WxH (headless: the offscreen size, else 560x420;
                                 // a window without it: the largest 16:9 that fits the display)
  bool help = false;             // --help: print usage() and stop
  // Parses argv; on a bad flag returns nullopt and sets *error.
  static std::optional<Options> parse(int argc, char** argv, std::string* error);
  // Every option, one line each (what --help prints).
  static std::string usage();
};

class Engine {
 public:
  // Starts SDL (dummy drivers when headless), the window or offscreen target,
  // audio, fonts. Safe to call again after shutdown() (tests).
  static bool init(const Options& opts, std::string* error = nullptr);
  static void shutdown();
  static bool initialised();
  static const Options& options();

  static void step();            // exactly one frame
  static void stepFrames(int n);
  // Runs until quit or the frame limit, then writes screenshot and dump.
  static int run();

  static int frame();
  static double timeMs();
  static constexpr double kFrameMs = 1000.0 / 30.0;

  // Injected input, handled in the next frame's input phase.
  static void injectTouch(Phase phase, float x, float y, int id = 1);
  static void injectKey(const std::string& keyName, KeyPhase phase);
  // A touch at window pixels, mapped to content units like a real mouse or
  // finger (through the letter-box of the current size).
  static void injectWindowTouch(Phase phase, float wx, float wy, int id = 1);
  // The window (headless: the offscreen frame) takes a new size in pixels,
  // as when the window manager resizes it. The visible screen keeps the shape
  // of the start and is letter-boxed whole into the new size.
  static void injectResize(int w, int h);
  // Loads a script; false with *error "FILE:LINE: what is wrong" on a bad line.
  // One event per line, "#" starts a comment; F is a frame number (from 1):
  //   at F press X Y [ID]      at F move X Y [ID]      at F release X Y [ID]
  //   at F tap X Y             (press at F, release at F + 1)
  //   at F hold X Y UNTIL G    (press at F, release at G)
  // X Y are content units, or "@TITLE": the centre of the topmost shown object
  // with that title, found at that frame. ID is the finger (default 1).
  static bool loadScript(const std::string& path, std::string* error = nullptr);
  static bool loadScriptText(const std::string& text, std::string* error = nullptr);

  // Writes a PNG of the last drawn frame (the window's size, or 560x420).
  static bool screenshot(const std::string& file);
  // The game's named globals for --dump-state. The dump is one JSON object:
  // {"frame", "scene", "globals": {name: value}, "objects": [{"title", "x", "y",
  // "visible", "alpha"}]} listing every titled object on the stage in drawing
  // order (x, y in its parent's coordinates; visible: shown on stage now).
  using GlobalsFn = std::function<std::vector<std::pair<std::string, DumpValue>>()>;
  static void setGlobalsProvider(GlobalsFn fn);
  static std::string dumpStateJson();
  static bool writeDumpState(const std::string& file);
};

}  // namespace pf
