// One frame of the busiest boss fight, the whole game started headless as the
// tests start it (software renderer, 560x420), its update (input, timers, the
// fight's steps, physics, scenes, animation) and its drawing timed apart,
// each with its heap allocations per frame:
//   - level30 once her fourth wave is out: Vira and 48 zombies alive, her
//     ball thrown every 5 s.
// Cron at level 1 stands in the arena's middle, kept alive (his HP set back
// every frame), so every zombie is chasing him and pressing round him while
// Vira patrols; the first fight's stats (progress 30).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_app.h"
#include "engine_internal.h"
#include "fight_frames.h"
#include "frame_loop.h"
#include "levels/bosses/level30.h"
#include "platform/platform.h"

namespace {

const char* const kSaveDir = "/tmp/ostrevia-boss-bench";

ostrevia::ViraScene* vira() { return bench::viraFight(); }

void fail(const char* what) { bench::failBench("boss_bench", what); }

// The fight as bench::enterViraFight plays it in, with the fourth wave out.
void enterFight(int frames) {
  bench::enterViraFight("boss_bench", kSaveDir, frames);
  if (vira()->pelea()->numEnemigos() != 49) fail("the fourth wave is not out");
}

void report(benchmark::State& state, int before, double ballShown) {
  state.counters["foes_alive"] = bench::aliveFoes();
  state.counters["foes_at_start"] = before;
  state.counters["ball_in_flight"] = ballShown;
  if (!vira() || vira()->finNivel()) state.SkipWithError("the fight ended during the run");
}

constexpr int kFramesToFullFight = bench::kViraFullFightFrames;

void BM_Level30Update(benchmark::State& state) {
  enterFight(kFramesToFullFight);
  const int before = bench::aliveFoes();
  long shown = 0, frames = 0;
  bench::timeUpdates(state, [&] {
    shown += vira()->bola()->sprite()->isVisible;
    ++frames;
  });
  report(state, before, double(shown) / double(std::max(1L, frames)));
}

void BM_Level30Draw(benchmark::State& state) {
  enterFight(kFramesToFullFight);
  // A frame with her ball in the air.
  for (int i = 0; i < 300 && !vira()->bola()->sprite()->isVisible; ++i) bench::updateKeepingHeroAlive();
  const int before = bench::aliveFoes();
  const bool shown = vira()->bola()->sprite()->isVisible;
  bench::timeFrames(state, [] { pf::detail::drawFrame(); });
  report(state, before, shown);
}

}  // namespace

BENCHMARK(BM_Level30Update)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK(BM_Level30Draw)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK_MAIN();
