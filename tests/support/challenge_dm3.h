// Helpers for the farm's scenarios: the running farm, its pigs placed where a
// test wants them, spawner calls made as the scene's own timer would make
// them, and the check that nothing of a run is left or fires once it is over.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "challenges/death_match3.h"
#include "level_support.h"
#include "platform/platform.h"

namespace ostrevia::testing {

class GranjaFixture : public LevelFixture {
 public:
  Granja* granja() { return roomAs<Granja>(); }

  // A fresh run without drawing, the game's generator seeded.
  void bootGranja(unsigned long long seed = 3) {
    bootUndrawn("deathMatch3", seed);
    pf::Audio::clearLog();
    ASSERT_TRUE(granja());
  }
  // A frozen world (positions set by a test stay exact) with every pig far
  // to the west, where none can reach the line or the hero for a long time.
  void bootGranjaQuieta(unsigned long long seed = 3) {
    bootGranja(seed);
    pf::Physics::pause();
    apartarCerditos();
  }
  void apartarCerditos() {
    for (int i = 1; i <= granja()->numEnemigos(); ++i)
      if (!granja()->fuera(i)) colocarCerdito(i, -20000.f - 40.f * static_cast<float>(i), 400);
  }
  void colocarCerdito(int i, float x, float y) {
    auto p = granja()->cerdito(i);
    ASSERT_TRUE(p) << i;
    p->x = x;
    p->y = y;
  }
  void colocarHeroe(float x, float y) {
    heroe()->x = x;
    heroe()->y = y;
  }
  // Calls of the spawner, as its timer makes them (under the scene's owner),
  // until call n has been made.
  void llamarHasta(int n) {
    Granja* g = granja();
    pf::OwnerScope scope(g->ownerId());
    while (g->numGeneraciones() < n) g->generarEnemigo();
  }
  // At least n pigs built, each in play.
  void cerditosHasta(int n) {
    Granja* g = granja();
    pf::OwnerScope scope(g->ownerId());
    while (g->numEnemigos() < n) g->generarEnemigo();
  }

  // Once the run has left: nothing of it is owned after a few frames, and
  // for 200 frames more nothing of it runs, no pig sound among them.
  void expectGranjaSeFue(pf::OwnerId owner) {
    for (int i = 0; i < 60 && LevelFixture::owned(owner) != 0; ++i) step();
    ASSERT_EQ(LevelFixture::owned(owner), 0);
    const char* sonidos[] = {"Cerdito1.mp3", "Cerdito2.mp3", "CerditoAtrapado.mp3", "Jump1.mp3"};
    std::vector<int> antes;
    for (const char* s : sonidos) antes.push_back(plays(s));
    for (int i = 0; i < 200; ++i) {
      step();
      ASSERT_EQ(LevelFixture::owned(owner), 0) << "frame " << i;
    }
    for (size_t k = 0; k < antes.size(); ++k) EXPECT_EQ(plays(sonidos[k]), antes[k]) << sonidos[k];
    EXPECT_EQ(pf::SceneManager::loaded("deathMatch3"), nullptr);
  }

  // Steps until the scene is asked for; the frames it took, or -1.
  int framesUntilAsked(const std::string& name, int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      step();
      if (asked(name)) return i;
    }
    return -1;
  }
};

}  // namespace ostrevia::testing
