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

// Enters `name` with the clock set far out, then plays `frames` frames in it.
void enter(const std::string& name, int frames) {
  bench::restartGame("combat_rooms_bench", "/tmp/ostrevia-combat-bench");
  ostrevia::GameApp::game().secondsLeft = 100000;
  bench::enterScene("combat_rooms_bench", name);
  if (!room() || room()->config().nombreNivel != name) bench::failBench("combat_rooms_bench", name + " did not start");
  for (int i = 0; i < frames; ++i) bench::updateKeepingHeroAlive();
}

void report(benchmark::State& state, int before) {
  state.counters["foes_alive"] = bench::aliveFoes();
  state.counters["foes_at_start"] = before;
  if (!room() || room()->finNivel()) state.SkipWithError("the room ended during the run");
}

// level29: 12 waves of 3, one a second; 20 s in, all 36 are out and closing in.
void BM_Level29Update(benchmark::State& state) {
  enter("level29", 600);
  const int before = bench::aliveFoes();
  bench::timeUpdates(state);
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
  bench::timeUpdates(state);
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
