// One frame of the zombie challenge at its largest crowd, the whole game
// started headless as the tests start it (software renderer, 560x420), its
// update (input, timers, the spawner, the chase, contact hits, physics,
// scenes, animation) and its drawing timed apart, each with its heap
// allocations per frame:
//   - deathMatch2 five minutes in: 271 zombies built, a new one every
//     500 ms of 1000 HP that walks 4 px a frame.
//   - the same run played on until 100, 300, 600 and 900 zombies are
//     alive, each timed with its cost per zombie, to show how the update
//     grows with the crowd.
// Cron at level 1 stands still where the challenge starts him and is kept
// alive (his HP set back every frame) and kills nothing, so every zombie
// is chasing him and pressing round him.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "challenges/death_match2.h"
#include "engine_internal.h"
#include "fight_frames.h"
#include "frame_loop.h"
#include "physics_internal.h"
#include "platform/platform.h"

namespace {

ostrevia::ZombiesScene* zombies() { return dynamic_cast<ostrevia::ZombiesScene*>(pf::SceneManager::current()); }

void enterFiveMinutesIn() {
  bench::enterDeathMatch2("challenge_bench", "/tmp/ostrevia-challenge-bench", bench::kDeathMatch2Frames);
}

void report(benchmark::State& state, int before) {
  state.counters["zombies_alive"] = bench::aliveFoes();
  state.counters["zombies_at_start"] = before;
  if (pf::Scene* s = pf::SceneManager::current()) state.counters["contacts"] = pf::detail::contactCount(s->ownerId());
  if (!zombies() || zombies()->finNivel()) state.SkipWithError("the run ended during the benchmark");
}

void BM_DeathMatch2Update(benchmark::State& state) {
  enterFiveMinutesIn();
  const int before = bench::aliveFoes();
  bench::timeUpdates(state);
  report(state, before);
}

// The run played on (Cron kept alive) until `crowd` zombies are alive.
void enterCrowdOf(int crowd) {
  bench::enterDeathMatch2("challenge_bench", "/tmp/ostrevia-challenge-bench", 0);
  for (int f = 0; bench::aliveFoes() < crowd; ++f) {
    if (f > 40 * 60 * 30 || !zombies() || zombies()->finNivel())
      bench::failBench("challenge_bench", "no crowd of " + std::to_string(crowd));
    bench::updateKeepingHeroAlive();
  }
}

void BM_DeathMatch2Crowd(benchmark::State& state) {
  enterCrowdOf(int(state.range(0)));
  const int before = bench::aliveFoes();
  const auto t0 = std::chrono::steady_clock::now();
  bench::timeUpdates(state);
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
  report(state, before);
  // The mean frame over the mean crowd.
  const double crowd = 0.5 * (before + bench::aliveFoes());
  state.counters["us_per_zombie"] = us / double(std::max<benchmark::IterationCount>(1, state.iterations())) / crowd;
}

void BM_DeathMatch2Draw(benchmark::State& state) {
  enterFiveMinutesIn();
  const int before = bench::aliveFoes();
  bench::timeFrames(state, [] { pf::detail::drawFrame(); });
  report(state, before);
}

}  // namespace

// A fixed number of update frames (10 s of play), so that the run adds
// only about twenty more zombies to the crowd it measures.
BENCHMARK(BM_DeathMatch2Update)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(BM_DeathMatch2Crowd)->Unit(benchmark::kMicrosecond)->Iterations(300)->Arg(100)->Arg(300)->Arg(600)->Arg(900);
BENCHMARK(BM_DeathMatch2Draw)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
