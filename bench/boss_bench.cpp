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
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"
#include "engine_internal.h"
#include "fight_frames.h"
#include "frame_loop.h"
#include "levels/bosses/level30.h"
#include "platform/platform.h"

namespace {

const char* const kSaveDir = "/tmp/ostrevia-boss-bench";

ostrevia::ViraScene* vira() { return dynamic_cast<ostrevia::ViraScene*>(pf::SceneManager::current()); }

void fail(const char* what) { bench::failBench("boss_bench", what); }

// Starts the game afresh at progress 30, enters level30, walks the hero onto
// her line, touches the box and plays `frames` frames of the fight.
void enterFight(int frames) {
  bench::restartGame("boss_bench", kSaveDir, [] {
    std::filesystem::remove_all(kSaveDir);
    std::filesystem::create_directories(std::string(kSaveDir) + "/files");
    std::ofstream(std::string(kSaveDir) + "/files/W.txt") << "30";
  });
  bench::enterScene("boss_bench", "level30");
  if (!vira()) fail("level30 did not start");
  const auto& heroe = vira()->hero().heroe;
  heroe->x = 272;
  heroe->y = 640;   // on her line
  for (int i = 0; i < 10 && !vira()->dialogoAbierto(); ++i) bench::updateKeepingHeroAlive();
  const auto box = pf::Display::findByTitle("cuadroDialogo");
  if (!vira()->dialogoAbierto() || box.empty()) fail("no dialogue at her line");
  const auto b = box.front()->contentBounds();
  pf::Engine::injectTouch(pf::Phase::Began, b.x + b.w / 2, b.y + b.h / 2, 1);
  bench::updateKeepingHeroAlive();
  pf::Engine::injectTouch(pf::Phase::Ended, b.x + b.w / 2, b.y + b.h / 2, 1);
  for (int i = 0; i < frames; ++i) bench::updateKeepingHeroAlive();
  if (!vira()->peleando() || vira()->pelea()->numEnemigos() != 49) fail("the fourth wave is not out");
}

void report(benchmark::State& state, int before, double ballShown) {
  state.counters["foes_alive"] = bench::aliveFoes();
  state.counters["foes_at_start"] = before;
  state.counters["ball_in_flight"] = ballShown;
  if (!vira() || vira()->finNivel()) state.SkipWithError("the fight ended during the run");
}

// 21 s of waves and a second more: all 49 out, the first ball thrown.
constexpr int kFramesToFullFight = 21 * 30 + 30;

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
