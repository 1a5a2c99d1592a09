// One frame of the labyrinth level2 in play (update and draw, software
// renderer, 560x420): the whole game started headless as the tests start it,
// the hero walking east and west along the maze's bottom passage with the
// camera trailing him, the clock ticking.
#include <benchmark/benchmark.h>

#include <string>

#include "app/game_app.h"
#include "levels/level_scene.h"
#include "platform/platform.h"

namespace {

struct Run {
  ostrevia::LevelScene* room = nullptr;
  pf::ObjectPtr right, left;
  bool goingRight = true;
  int frame = 0;
};

Run& start() {
  static Run* run = nullptr;
  if (run) return *run;
  run = new Run;
  pf::Options o;
  o.headless = true;
  o.draw = true;
  o.seed = 1;
  o.startScene = "level2";
  o.saveDir = "/tmp/ostrevia-level2-bench";
  std::string error;
  if (!ostrevia::GameApp::start(o, &error)) {
    std::fprintf(stderr, "level2_bench: %s\n", error.c_str());
    std::exit(1);
  }
  for (int i = 0; i < 60 && pf::SceneManager::inTransition(); ++i) pf::Engine::step();
  run->room = dynamic_cast<ostrevia::LevelScene*>(pf::SceneManager::current());
  if (!run->room) {
    std::fprintf(stderr, "level2_bench: level2 did not start\n");
    std::exit(1);
  }
  auto find = [](const char* title) {
    auto all = pf::Display::findByTitle(title);
    return all.empty() ? nullptr : all.back();
  };
  run->right = find("flechaDerecha");
  run->left = find("flechaIzquierda");
  pf::Engine::injectTouch(pf::Phase::Began, run->right->x, run->right->y, 1);
  pf::Engine::step();
  return *run;
}

void BM_Level2Frame(benchmark::State& state) {
  Run& run = start();
  ostrevia::Game& game = ostrevia::GameApp::game();
  for (auto _ : state) {
    // Keep him alive and turn him every two seconds, sliding the finger.
    game.secondsLeft = 1000;
    if (++run.frame % 60 == 0) {
      run.goingRight = !run.goingRight;
      const auto& to = run.goingRight ? run.right : run.left;
      pf::Engine::injectTouch(pf::Phase::Moved, to->x, to->y, 1);
    }
    pf::Engine::step();
  }
  if (run.room->finNivel()) state.SkipWithError("the hero died during the run");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Level2Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
