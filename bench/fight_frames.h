// Shared by the fight benchmarks: the running fight's live foes, one game
// frame without its drawing with the hero kept alive, the way into a fight
// scene and into the two largest crowds (level30's full fight, deathMatch2
// five minutes in), and its update frames timed with the share that allocates.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/game_app.h"
#include "challenges/death_match2.h"
#include "engine_internal.h"
#include "frame_loop.h"
#include "levels/bosses/level30.h"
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

// Of those, the ones shown on the screen (their box meets the content area).
inline int foesInView() {
  const auto* room = dynamic_cast<ostrevia::LevelScene*>(pf::SceneManager::current());
  const ostrevia::Fight* f = room ? room->pelea() : nullptr;
  int n = 0;
  for (int i = 1; f && i <= f->numEnemigos(); ++i) {
    if (!f->foes().alive(i) || !f->foes().foe(i)->shownOnStage()) continue;
    const auto b = f->foes().foe(i)->contentBounds();
    n += b.x < pf::Display::contentWidth && b.y < pf::Display::contentHeight && b.x + b.w > 0 && b.y + b.h > 0;
  }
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

inline ostrevia::ViraScene* viraFight() { return dynamic_cast<ostrevia::ViraScene*>(pf::SceneManager::current()); }

// level30's fight at its largest: 21 s of waves and a second more, all 49
// foes out (Vira and her four waves of twelve), her first ball thrown.
inline constexpr int kViraFullFightFrames = 21 * 30 + 30;

// Starts the game afresh on an empty `saveDir` at progress 30 (the first
// fight's stats), enters level30, stands Cron on her line in the arena's
// middle, touches the dialogue's box and plays `frames` frames of the fight.
// Every zombie then chases the hero, kept alive, while Vira roams.
inline void enterViraFight(const char* bench, const std::string& saveDir, int frames) {
  restartGame(bench, saveDir, [&] {
    std::filesystem::remove_all(saveDir);
    std::filesystem::create_directories(saveDir + "/files");
    std::ofstream(saveDir + "/files/W.txt") << "30";
  });
  enterScene(bench, "level30");
  if (!viraFight()) failBench(bench, "level30 did not start");
  const auto& heroe = viraFight()->hero().heroe;
  heroe->x = 272;
  heroe->y = 640;
  for (int i = 0; i < 10 && !viraFight()->dialogoAbierto(); ++i) updateKeepingHeroAlive();
  const auto box = pf::Display::findByTitle("cuadroDialogo");
  if (!viraFight()->dialogoAbierto() || box.empty()) failBench(bench, "no dialogue at Vira's line");
  const auto b = box.front()->contentBounds();
  pf::Engine::injectTouch(pf::Phase::Began, b.x + b.w / 2, b.y + b.h / 2, 1);
  updateKeepingHeroAlive();
  pf::Engine::injectTouch(pf::Phase::Ended, b.x + b.w / 2, b.y + b.h / 2, 1);
  for (int i = 0; i < frames; ++i) updateKeepingHeroAlive();
  if (!viraFight()->peleando()) failBench(bench, "the fight with Vira did not start");
}

// deathMatch2 five minutes in: 271 zombies built, a new one every 500 ms.
inline constexpr int kDeathMatch2Frames = 300 * 30;

// Starts the game afresh on `saveDir`, enters deathMatch2 and plays `frames`
// frames of it with Cron standing where the run starts him, kept alive and
// killing nothing, so that every zombie is chasing him.
inline void enterDeathMatch2(const char* bench, const std::string& saveDir, int frames) {
  restartGame(bench, saveDir);
  enterScene(bench, "deathMatch2");
  if (!dynamic_cast<ostrevia::ZombiesScene*>(pf::SceneManager::current()))
    failBench(bench, "deathMatch2 did not start");
  for (int i = 0; i < frames; ++i) updateKeepingHeroAlive();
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
