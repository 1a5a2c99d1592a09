// Shared by the fight benchmarks: the running fight's live foes, one game
// frame without its drawing with the hero kept alive, the way into a fight
// scene, and its update frames timed with the share that allocates.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "engine_internal.h"
#include "frame_loop.h"
#include "levels/level_scene.h"
#include "platform/platform.h"

namespace bench {

inline int aliveFoes() {
  const auto* room = dynamic_cast<ostrevia::LevelScene*>(pf::SceneManager::current());
  const ostrevia::Fight* f = room ? room->pelea() : nullptr;
  int n = 0;
  for (int i = 1; f && i <= f->numEnemigos(); ++i) n += f->foes().alive(i);
  return n;
}

inline void updateKeepingHeroAlive() {
  ostrevia::GameApp::game().HP = 100000;
  pf::Engine::step();
}

[[noreturn]] inline void failBench(const char* bench, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", bench, what.c_str());
  std::exit(1);
}

// Starts the game afresh on `saveDir` (drawing left to the benchmark) at
// the game-over screen, a scene with no timer of its own; `beforeStart`
// runs once the last run is stopped (to lay out a save). A fresh start each
// time: the benchmark library runs a benchmark's body more than once.
template <class BeforeStart>
void restartGame(const char* bench, const std::string& saveDir, BeforeStart&& beforeStart) {
  static bool started = false;
  if (started) ostrevia::GameApp::stop();
  beforeStart();
  pf::Options o;
  o.headless = true;
  o.draw = false;   // Engine::step() updates only; drawFrame() draws
  o.seed = 1;
  o.startScene = "gameOver";
  o.saveDir = saveDir;
  std::string error;
  if (!ostrevia::GameApp::start(o, &error)) failBench(bench, error);
  started = true;
}

inline void restartGame(const char* bench, const std::string& saveDir) {
  restartGame(bench, saveDir, [] {});
}

// Goes to `scene` and plays until its entry is over.
inline void enterScene(const char* bench, const std::string& scene) {
  pf::SceneManager::gotoScene(scene, pf::Effect::Fade, 0);
  for (int i = 0; i < 120 && (pf::SceneManager::currentName() != scene || pf::SceneManager::inTransition()); ++i)
    updateKeepingHeroAlive();
  if (pf::SceneManager::currentName() != scene) failBench(bench, scene + " did not start");
}

// Game frames as updateKeepingHeroAlive() plays them, also counting the
// share of frames that allocate at all; `eachFrame` runs after each one.
template <class EachFrame>
void timeUpdates(benchmark::State& state, EachFrame&& eachFrame) {
  long allocating = 0, frames = 0;
  timeFrames(state, [&] {
    const long before = allocations();
    updateKeepingHeroAlive();
    allocating += allocations() != before;
    ++frames;
    eachFrame();
  });
  state.counters["allocating_frames"] = double(allocating) / double(std::max(1L, frames));
}

inline void timeUpdates(benchmark::State& state) {
  timeUpdates(state, [] {});
}

}  // namespace bench
