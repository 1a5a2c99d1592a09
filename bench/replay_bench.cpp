// The engine's drawing of one frame of each heavy scene beside a bare-SDL
// playback of the very SDL calls that frame made (the renderer writes them
// down through its hook; objects too faint to see make none), on the same
// software renderer and target, measured alternately in one loop so that a
// busy machine slows both alike:
//   - level2 in play (a stage-one room), the hero walking along the bottom
//     passage;
//   - the menu, its title pulsing;
//   - a fade-in frame of level2 (its view's alpha changing every frame),
//     also against a normal frame of the room;
//   - level29 once its twelve waves are out, 36 zombies round the hero;
//   - level30 once her fourth wave is out: Vira and 48 zombies, her ball
//     thrown every 5 s;
//   - deathMatch2 five minutes in, 271 zombies and more, a new one every
//     500 ms (it plays the five minutes first, about half a minute).
// In the fights Cron stands still, kept alive and killing nothing, so every
// foe is chasing him and pressing round him.
// Each reports engine_us (drawing), bare_us and their ratio, update_us (the
// game frame before the drawing, timed apart) and frame_us (update and
// drawing), and the foes alive in the timed frames (foes_min, foes_max; the
// fewest of them on the screen in any one frame, foes_in_view_min); a
// fight whose crowd falls short of the one it names is an error.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine_internal.h"
#include "fight_frames.h"
#include "draw_counts.h"
#include "internal.h"
#include "platform/platform.h"
#include "render_record.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kBench = "replay_bench";

double since(Clock::time_point t0) { return std::chrono::duration<double, std::micro>(Clock::now() - t0).count(); }

Uint8 to8(float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Writes over more memory than the processor's caches hold, so that what
// ran before a timed part (a game update, another frame) does not favour it.
void coolCaches() {
  static std::vector<unsigned char> junk(32u << 20);
  static unsigned char k = 0;
  ++k;
  for (std::size_t i = 0; i < junk.size(); i += 64) junk[i] = k;
}

// The frame's calls played back as bare SDL calls, after the clear the engine makes too.
void bareFrame(const std::vector<pf::detail::DrawCall>& calls) {
  SDL_Renderer* r = pf::detail::renderer();
  const pf::Color bg = pf::detail::backgroundColor();
  SDL_SetRenderDrawColor(r, to8(bg.r), to8(bg.g), to8(bg.b), 255);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_RenderClear(r);
  pf::detail::replayDrawCalls(calls);
}

struct Pair {
  double engineUs = 0, bareUs = 0, updateUs = 0;
  int foesMin = 1 << 30, foesMax = 0, inViewMin = 1 << 30;
  pf::detail::DrawCacheCounts start = pf::detail::drawCacheCounts();
  std::vector<pf::detail::DrawCall> calls;
  Pair() { calls.reserve(8192); }

  // The engine's frame timed, then drawn again writing its calls down
  // (untimed), then the calls played back timed; each timed part starts
  // with the processor's caches as cold as the other's.
  void frame() {
    coolCaches();
    auto t0 = Clock::now();
    pf::detail::drawFrame();
    engineUs += since(t0);
    calls.clear();
    pf::detail::recordDrawCalls(&calls);
    pf::detail::drawFrame();
    pf::detail::recordDrawCalls(nullptr);
    coolCaches();
    auto t1 = Clock::now();
    bareFrame(calls);
    bareUs += since(t1);
  }

  // One game frame timed, right after the last frame's drawing as in the
  // game's own loop, and the foes alive after it.
  template <class Update>
  void update(Update&& play) {
    auto t0 = Clock::now();
    play();
    updateUs += since(t0);
    const int foes = bench::aliveFoes();
    foesMin = std::min(foesMin, foes);
    foesMax = std::max(foesMax, foes);
    inViewMin = std::min(inViewMin, bench::foesInView());
  }

  void report(benchmark::State& state) const {
    const double n = double(std::max<std::int64_t>(1, state.iterations()));
    state.counters["engine_us"] = engineUs / n;
    state.counters["bare_us"] = bareUs / n;
    state.counters["ratio"] = bareUs > 0 ? engineUs / bareUs : 0;
    state.counters["update_us"] = updateUs / n;
    state.counters["frame_us"] = (updateUs + engineUs) / n;
    state.counters["foes_min"] = foesMin > foesMax ? 0 : foesMin;
    state.counters["foes_max"] = foesMax;
    state.counters["foes_in_view_min"] = foesMin > foesMax ? 0 : inViewMin;
    state.counters["calls"] = double(calls.size());
    // What the renderer's caches did per frame (both draws of the pair).
    const pf::detail::DrawCacheCounts& now = pf::detail::drawCacheCounts();
    state.counters["stretches"] = double(now.stretches - start.stretches) / n;
    state.counters["tints"] = double(now.tints - start.tints) / n;
    state.counters["new_copies"] = double(now.copies - start.copies) / n;
    state.counters["texts"] = double(now.texts - start.texts) / n;
  }
};

// `update` plays one game frame (timed apart), then the pair is drawn; a
// fight that names `crowd` must keep at least that many foes alive in every
// timed frame.
template <class Update>
void paired(benchmark::State& state, Update&& update, int crowd = 0) {
  Pair p;
  for (int i = 0; i < 10; ++i) {   // warm the caches
    update();
    p.frame();
  }
  p = Pair();
  for (auto _ : state) {
    p.update(update);
    p.frame();
  }
  p.report(state);
  if (p.foesMin < crowd)
    state.SkipWithError(("only " + std::to_string(p.foesMin) + " foes alive, not " + std::to_string(crowd)).c_str());
}

pf::ObjectPtr findLast(const char* title) {
  auto all = pf::Display::findByTitle(title);
  return all.empty() ? nullptr : all.back();
}

// level2 with the hero walking east, then west, turning every two seconds.
void enterLevel2() {
  bench::restartGame(kBench, "/tmp/ostrevia-replay-bench");
  ostrevia::GameApp::game().secondsLeft = 100000;
  bench::enterScene(kBench, "level2");
}

struct Walk {
  pf::ObjectPtr right = findLast("flechaDerecha"), left = findLast("flechaIzquierda");
  int frame = 0;
  bool east = true;
  Walk() {
    if (!right || !left) bench::failBench(kBench, "level2 has no arrows");
    pf::Engine::injectTouch(pf::Phase::Began, right->x, right->y, 1);
  }
  void step() {
    if (++frame % 60 == 0) {
      east = !east;
      const auto& to = east ? right : left;
      pf::Engine::injectTouch(pf::Phase::Moved, to->x, to->y, 1);
    }
    bench::updateKeepingHeroAlive();
  }
};

void BM_Level2(benchmark::State& state) {
  enterLevel2();
  Walk walk;
  paired(state, [&] { walk.step(); });
}

void BM_Menu(benchmark::State& state) {
  bench::restartGame(kBench, "/tmp/ostrevia-replay-bench");
  bench::enterScene(kBench, "menu");
  paired(state, [] { pf::Engine::step(); });
}

// A fade-in frame: the room's view at an alpha that changes every frame, as
// the scene manager sets it while the room comes in; beside it, timed in the
// same loop, a normal frame of the same room.
void BM_Level2FadeIn(benchmark::State& state) {
  enterLevel2();
  pf::Group& view = pf::SceneManager::current()->view();
  Pair fade;
  double normalUs = 0;
  int k = 0;
  auto frame = [&] {
    view.alpha = 1;
    coolCaches();
    auto t0 = Clock::now();
    pf::detail::drawFrame();
    normalUs += since(t0);
    view.alpha = 0.1f + 0.8f * float(++k % 24) / 24;
    fade.frame();
  };
  for (int i = 0; i < 10; ++i) frame();
  fade = Pair();
  normalUs = 0;
  for (auto _ : state) frame();
  view.alpha = 1;
  fade.report(state);
  const double n = double(std::max<std::int64_t>(1, state.iterations()));
  state.counters["normal_us"] = normalUs / n;
  state.counters["fade_vs_normal"] = normalUs > 0 ? fade.engineUs / normalUs : 0;
}

// level29: 12 waves of 3, one a second; 20 s in, all 36 are out and closing in.
void BM_Level29(benchmark::State& state) {
  bench::restartGame(kBench, "/tmp/ostrevia-replay-bench");
  ostrevia::GameApp::game().secondsLeft = 100000;
  bench::enterScene(kBench, "level29");
  for (int i = 0; i < 600; ++i) bench::updateKeepingHeroAlive();
  paired(state, [] { bench::updateKeepingHeroAlive(); }, 36);
}

void BM_Level30(benchmark::State& state) {
  bench::enterViraFight(kBench, "/tmp/ostrevia-replay-bench-vira", bench::kViraFullFightFrames);
  paired(state, [] { bench::updateKeepingHeroAlive(); }, 49);
  if (!bench::viraFight() || bench::viraFight()->finNivel()) state.SkipWithError("the fight ended during the run");
}

void BM_DeathMatch2(benchmark::State& state) {
  bench::enterDeathMatch2(kBench, "/tmp/ostrevia-replay-bench", bench::kDeathMatch2Frames);
  paired(state, [] { bench::updateKeepingHeroAlive(); }, 271);
}

}  // namespace

BENCHMARK(BM_Level2)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_Menu)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_Level2FadeIn)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_Level29)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_Level30)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// A fixed number of frames, so that the five minutes are played once and the
// run adds only about fifteen zombies to the crowd it measures.
BENCHMARK(BM_DeathMatch2)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK_MAIN();
