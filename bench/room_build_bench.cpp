// How long a room takes to build: the scene manager's whole change into it
// (the scene made, created and shown: its map, HUD, sprites, bodies and
// sounds) from the game-over screen, the whole game started headless as the
// tests start it (software renderer, 560x420), each time in a fresh run
// (Engine::init .. shutdown, so nothing of an earlier run is kept):
//   cold   - the run's first room: every image, font size and sound of it
//            is loaded for the first time;
//   first  - the room's first visit after another room (level1) was played
//            and left, as a player comes to it: what rooms share (the hero,
//            the HUD, the fonts) is loaded, what is its own is not;
//   second - its next visit, after it was left and removed as every exit
//            removes it;
//   loaded - the room's first visit in a run that started as a player's
//            does: start-up, "splash" and "loading" up to the menu, played
//            at the game's real pace (30 frames a second, each one drawn),
//            then straight from the menu into the room. What the loading
//            screen prepares while its bar fills shows here.
// The first frame drawn after the build is reported beside it
// (first_frame_ms), so that work moved from the build into the first frame
// shows. Goal: a first visit within 3 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine_internal.h"
#include "fight_frames.h"
#include "platform/platform.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The change into `scene`; it fails the run when the scene is not the current one after.
[[gnu::noinline]] void enterRoom(const std::string& scene) {
  pf::SceneManager::gotoScene(scene, pf::Effect::None, 0);
  if (pf::SceneManager::currentName() != scene) bench::failBench("room_build_bench", scene + " did not start");
}

[[gnu::noinline]] double timedEntry(const std::string& scene) {
  const auto t0 = Clock::now();
  enterRoom(scene);
  return secondsSince(t0);
}

// Leaves `scene` for the game-over screen and removes it, as a room's exit does.
void leave(const std::string& scene) {
  pf::SceneManager::gotoScene("gameOver", pf::Effect::None, 0);
  pf::Engine::step();
  pf::SceneManager::removeScene(scene);
  for (int i = 0; i < 3; ++i) pf::Engine::step();
}

// A later run's start (a save that has seen the world map, so loading
// leads to the menu) played frame by frame at 30 a second until the menu is
// on and its fade over.
void startAsAPlayer() {
  const std::string dir = "/tmp/ostrevia-room-build-bench-player";
  ostrevia::GameApp::stop();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir + "/files", ec);
  for (auto [file, value] : {std::pair{"W.txt", "1"}, {"I.txt", "en"}})
    std::ofstream(dir + "/files/" + file, std::ios::binary) << value;
  pf::Options o;
  o.headless = true;
  o.draw = false;
  o.seed = 1;
  o.saveDir = dir;
  std::string error;
  if (!ostrevia::GameApp::start(o, &error)) bench::failBench("room_build_bench", error);
  const auto t0 = Clock::now();
  for (int i = 0; i < 600 && (pf::SceneManager::currentName() != "menu" || pf::SceneManager::inTransition()); ++i) {
    pf::Engine::step();
    pf::detail::drawFrame();
    std::this_thread::sleep_until(t0 + std::chrono::duration<double, std::milli>(pf::Engine::timeMs()));
  }
  if (pf::SceneManager::currentName() != "menu") bench::failBench("room_build_bench", "the menu did not come");
}

enum class Visit { Cold, First, Second, Loaded };
constexpr const char* kVisitNames[] = {"cold", "first", "second", "loaded"};

void BM_RoomBuild(benchmark::State& state, const std::string& scene, Visit visit) {
  double firstFrame = 0;
  for (auto _ : state) {
    if (visit == Visit::Loaded)
      startAsAPlayer();
    else
      bench::restartGame("room_build_bench", "/tmp/ostrevia-room-build-bench");
    ostrevia::GameApp::game().secondsLeft = 100000;
    if (visit == Visit::First || visit == Visit::Second) {
      const std::string before = visit == Visit::First ? "level1" : scene;
      enterRoom(before);
      pf::detail::drawFrame();
      leave(before);
    }
    state.SetIterationTime(timedEntry(scene));
    const auto t0 = Clock::now();
    pf::detail::drawFrame();
    firstFrame += secondsSince(t0);
  }
  state.counters["first_frame_ms"] =
      firstFrame * 1000.0 / double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

constexpr const char* kScenes[] = {"level2", "level8", "level29", "level30", "worldMap"};

int registered = [] {
  for (const char* s : kScenes)
    for (Visit v : {Visit::Cold, Visit::First, Visit::Second, Visit::Loaded})
      benchmark::RegisterBenchmark((std::string("BM_RoomBuild/") + s + "/" + kVisitNames[int(v)]).c_str(),
                                   [s, v](benchmark::State& st) { BM_RoomBuild(st, s, v); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(v == Visit::Loaded ? 4 : 15);   // a player's start takes some 4 s
  return 0;
}();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ostrevia::GameApp::stop();   // the last run, with its background decoder
  return 0;
}
