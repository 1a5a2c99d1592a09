// Helpers for the boss fights' scenarios: a fight booted at a given progress
// and boss level, the walk to the entry line, the dialogue box touched, and
// the running boss scene and its boss.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fight_support.h"
#include "levels/bosses/boss_scene.h"

namespace ostrevia::testing {

// The seeds a boss sweep plays: OSTREVIA_BOSS_SEEDS, 81 to 100 when it is
// not set.
inline std::vector<unsigned long long> bossSweepSeeds() { return sweepSeeds("OSTREVIA_BOSS_SEEDS", "81-100"); }

// A boss room entered from the world map as its node's Play enters it (a
// fade of 800 ms), undrawn and with the game's draws from `seed`; true once
// the room runs with the fade over.
inline bool enterBossFromWorldMap(LevelFixture& f, const std::string& scene, unsigned long long seed) {
  f.bootUndrawn("worldMap", seed);
  pf::SceneManager::gotoScene(scene, pf::Effect::Fade, 800);
  if (!f.stepUntilScene(scene, 90)) return false;
  for (int i = 0; i < 60 && pf::SceneManager::inTransition(); ++i) f.step();
  return f.room() && !pf::SceneManager::inTransition();
}

class BossFixture : public FightFixture {
 public:
  // Boots into a boss scene with the progress counter and the boss's level
  // (its save file, "BossForgotten" ...) as given.
  void bootBoss(const std::string& scene, int progress, const std::string& bossFile = "", int bossLevel = 1) {
    presetSave("W.txt", std::to_string(progress));
    if (!bossFile.empty()) presetSave(bossFile + ".txt", std::to_string(bossLevel));
    bootRoom(scene);
  }
  BossScene* boss() { return roomAs<BossScene>(); }
  pf::SpritePtr jefe() {
    BossScene* b = boss();
    return b ? b->jefe() : nullptr;
  }
  // Puts the hero on the entry line and runs until the box is open.
  bool openDialogue(int maxFrames = 10) {
    BossScene* b = boss();
    if (!b) return false;
    heroe()->y = b->boss().lineaEntrada;
    for (int i = 0; i < maxFrames && !b->dialogoAbierto(); ++i) step();
    step();   // the controls go on the next 0 ms timer
    return b->dialogoAbierto();
  }
  // Touches the box and runs until the fight has started.
  bool closeDialogue() {
    tapTitle("cuadroDialogo");
    step(2);
    BossScene* b = boss();
    return b && b->peleando() && !b->dialogoAbierto();
  }
  bool startFight() { return openDialogue() && closeDialogue(); }
  // Walks to (x, y) below the entry line, then up on the arrow as a player
  // does until the box opens; the finger is lifted.
  bool walkUpToDialogue(float x, float y, int maxFrames = 30) {
    if (!walkTo({x, y})) return false;
    fingerOn("flechaArriba");
    for (int i = 0; i < maxFrames && !boss()->dialogoAbierto(); ++i) step();
    lift();
    step();
    return boss()->dialogoAbierto();
  }
};

}  // namespace ostrevia::testing
