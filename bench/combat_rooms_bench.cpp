// One frame of stage three's two busiest combat rooms, the whole game started
// headless as the tests start it (software renderer, 560x420), its update
// (input, timers, the room's steps, physics, scenes, animation) and its
// drawing timed apart, each with its heap allocations per frame:
//   - level29 once its twelve waves are out: 36 zombies alive;
//   - level27 after two minutes: two zombies every 3 s, about 80 alive.
// Cron at level 1 stands still where the room starts him and is kept alive
// (his HP set back every frame), so every zombie is chasing him and pressing
// round him; the clock is set far out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "engine_internal.h"
#include "fight_frames.h"
#include "frame_loop.h"
#include "levels/level_scene.h"
#include "platform/platform.h"

namespace {

ostrevia::LevelScene* room() { return dynamic_cast<ostrevia::LevelScene*>(pf::SceneManager::current()); }



// Starts the game afresh (drawing left to the benchmark) and enters `name`
// through the game-over screen, a scene with no timer of its own, then plays
// `frames` frames in it. A fresh start each time: the benchmark library runs
// a benchmark's body more than once.
void enter(const std::string& name, int frames) {
  static bool started = false;
  if (started) ostrevia::GameApp::stop();
  pf::Options o;
  o.headless = true;
  o.draw = false;   // Engine::step() updates only; drawFrame() draws
  o.seed = 1;
  o.startScene = "gameOver";
  o.saveDir = "/tmp/ostrevia-combat-bench";
  std::string error;
  if (!ostrevia::GameApp::start(o, &error)) {
    std::fprintf(stderr, "combat_rooms_bench: %s\n", error.c_str());
    std::exit(1);
  }
  started = true;
  ostrevia::GameApp::game().secondsLeft = 100000;
  pf::SceneManager::gotoScene(name, pf::Effect::Fade, 0);
  for (int i = 0; i < 120 && (pf::SceneManager::currentName() != name || pf::SceneManager::inTransition()); ++i)
    bench::updateKeepingHeroAlive();
  if (!room() || room()->config().nombreNivel != name) {
    std::fprintf(stderr, "combat_rooms_bench: %s did not start\n", name.c_str());
    std::exit(1);
  }
  for (int i = 0; i < frames; ++i) bench::updateKeepingHeroAlive();
}

void report(benchmark::State& state, int before) {
  state.counters["foes_alive"] = bench::aliveFoes();
  state.counters["foes_at_start"] = before;
  if (!room() || room()->finNivel()) state.SkipWithError("the room ended during the run");
}

// Game frames as updateKeepingHeroAlive() plays them, also counting the frames that allocate
// at all (a zombie's hit starts its lock timer, the red tint, the strike).
void timeUpdates(benchmark::State& state) {
  long allocating = 0, frames = 0;
  bench::timeFrames(state, [&] {
    const long before = bench::allocations();
    bench::updateKeepingHeroAlive();
    allocating += bench::allocations() != before;
    ++frames;
  });
  state.counters["allocating_frames"] = double(allocating) / double(std::max(1L, frames));
}

// level29: 12 waves of 3, one a second; 20 s in, all 36 are out and closing in.
void BM_Level29Update(benchmark::State& state) {
  enter("level29", 600);
  const int before = bench::aliveFoes();
  timeUpdates(state);
  report(state, before);
}
void BM_Level29Draw(benchmark::State& state) {
  enter("level29", 600);
  const int before = bench::aliveFoes();
  bench::timeFrames(state, [] { pf::detail::drawFrame(); });
  report(state, before);
}

// level27: two zombies every 3 s; two minutes in (41 waves), about 80 alive.
// A fixed number of frames, so that the run adds only a few more.
void BM_Level27Update(benchmark::State& state) {
  enter("level27", 3600);
  const int before = bench::aliveFoes();
  timeUpdates(state);
  report(state, before);
}
void BM_Level27Draw(benchmark::State& state) {
  enter("level27", 3600);
  const int before = bench::aliveFoes();
  bench::timeFrames(state, [] { pf::detail::drawFrame(); });
  report(state, before);
}

}  // namespace

BENCHMARK(BM_Level29Update)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_Level29Draw)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_Level27Update)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_Level27Draw)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
