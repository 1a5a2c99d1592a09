// Shared by the fight benchmarks: the running fight's live foes, and one
// game frame without its drawing, the hero kept alive.
#pragma once

#include "app/game_app.h"
#include "engine_internal.h"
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

}  // namespace bench
