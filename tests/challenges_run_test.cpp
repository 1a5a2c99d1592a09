// The challenges as a player finds them: from the main menu to the selection
// screen, into each challenge, played with fingers on the real controls to
// its end, through its result and back to the selection screen, which then
// shows the new record. The gold and records are on disk as shown.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/fight_support.h"

namespace ostrevia::testing {
namespace {

class ChallengeRun : public FightFixture {
 protected:
  void elegirYJugar(int n) {
    const std::string reto = "deathMatch" + std::to_string(n);
    tapTitle("retoTile" + std::to_string(n));
    tapTitle("playButton");
    ASSERT_TRUE(stepUntilScene(reto, 120)) << reto;
    while (pf::SceneManager::inTransition()) step();
  }

  // From the end of the run to the selection screen again; returns the count
  // the result showed.
  int pasarPorElResultado(int n, int maxFrames) {
    const std::string resultado = "victoryDeathMatch" + std::to_string(n);
    EXPECT_TRUE(stepUntilScene(resultado, maxFrames)) << resultado;
    for (int i = 0; i < 240 && !find("botonReto"); ++i) step();
    EXPECT_TRUE(find("botonReto")) << "the result's button";
    const std::string cuenta = textOf("enemigostext");   // "x   N"
    tapTitle("botonReto");
    EXPECT_TRUE(stepUntilScene("deathMatch", 120));
    while (pf::SceneManager::inTransition()) step();
    return cuenta.size() > 4 ? std::stoi(cuenta.substr(4)) : -1;
  }

  // Taps an arrow for one frame: the hero turns (and takes a step).
  void girar(const std::string& flecha) {
    pressTitle(flecha, 1);
    step();
    releaseTitle(flecha, 1);
    step();
  }

  // The soldier waves: soldier 3 alone sees the hero at the start and comes
  // down to him; facing up with the sword held, he falls. Then the clock runs
  // out (no crystal is taken).
  void jugarSoldados() {
    girar("flechaArriba");
    pressAttack();
    for (int i = 0; i < 900 && textOf("contadorTexto") == "0"; ++i) step();
    releaseAttack();
    step();
    EXPECT_EQ(textOf("contadorTexto"), "1") << "soldier 3 falls to the sword";
  }

  // The zombies: the hero faces up, where zombies of the first spawn point
  // come down to him, holds the sword and fights until the others bring him
  // down.
  void jugarZombies() {
    girar("flechaArriba");
    pressAttack();
    for (int i = 0; i < 6000 && game().HP > 0; ++i) step();
    releaseAttack();
    step();
  }

  // The farm: the hero waits ahead of the pigs near the line and steps onto
  // the row of the next pig to come, by where the pigs are on screen.
  void jugarGranja() {
    const float linea = 900;
    auto h = heroe();
    for (int i = 0; i < 400 && h->x < linea - 4; ++i) {
      pressTitle("flechaDerecha", 1);
      step();
    }
    releaseTitle("flechaDerecha", 1);
    step();
    for (int f = 0; f < 4000 && scene() == "deathMatch3"; ++f) {
      pf::ObjectPtr siguiente;
      for (const auto& p : room()->map()->layer("paredes")->children())
        if (p->isVisible && p->title.rfind("Enemy[", 0) == 0 && p->x < h->x + 8 &&
            (!siguiente || p->x > siguiente->x))
          siguiente = p;
      std::string flecha;
      if (siguiente && std::fabs(siguiente->y + 4 - h->y) > 6)
        flecha = siguiente->y + 4 > h->y ? "flechaAbajo" : "flechaArriba";
      if (flecha.empty()) {
        lift();
      } else {
        fingerOn(flecha);
      }
      step();
    }
    lift();
  }
};

TEST_F(ChallengeRun, FromTheMenuThroughEachChallengeAndItsResultBackToTheNewRecord) {
  presetSave("W.txt", "9");
  presetSave("G.txt", "100");
  bootUndrawn("menu", 16);
  while (pf::SceneManager::inTransition()) step();
  tapTitle("deathMatchButton");
  ASSERT_TRUE(stepUntilScene("deathMatch", 120));
  while (pf::SceneManager::inTransition()) step();
  EXPECT_EQ(textOf("recordText"), "Record:  0");

  // 1. Soldier waves: one soldier, then the clock's 60 s.
  elegirYJugar(1);
  jugarSoldados();
  const int soldados = pasarPorElResultado(1, 2100);
  EXPECT_EQ(soldados, 1);
  EXPECT_EQ(textOf("recordText"), "Record:  1") << "the selection shows challenge 1 with its new record";
  EXPECT_EQ(readSave("RecordDm1.txt"), "1");
  EXPECT_EQ(readSave("G.txt"), "110");

  // 2. Zombies, until they bring the hero down.
  elegirYJugar(2);
  jugarZombies();
  const int zombies = pasarPorElResultado(2, 200);
  EXPECT_GE(zombies, 1);
  tapTitle("retoTile2");
  EXPECT_EQ(textOf("recordText"), "Record:  " + std::to_string(zombies));
  EXPECT_EQ(readSave("RecordDm2.txt"), std::to_string(zombies));

  // 3. The farm, until ten pigs escape.
  elegirYJugar(3);
  jugarGranja();
  const int cerditos = pasarPorElResultado(3, 200);
  EXPECT_GE(cerditos, 1);
  tapTitle("retoTile3");
  EXPECT_EQ(textOf("recordText"), "Record:  " + std::to_string(cerditos));
  EXPECT_EQ(readSave("RecordDm3.txt"), std::to_string(cerditos));

  // Every run was paid: 10 a soldier, the zombie band's rate, 5 a pig.
  const int oroZombies = zombies <= 10 ? 10 * zombies : 14 * zombies;
  EXPECT_EQ(game().dinero, 100 + 10 + oroZombies + 5 * cerditos);
  EXPECT_EQ(readSave("G.txt"), std::to_string(game().dinero));
  for (const char* reto : {"deathMatch1", "deathMatch2", "deathMatch3"})
    EXPECT_EQ(pf::SceneManager::loaded(reto), nullptr) << reto << " is loaded afresh at its next entry";
}

}  // namespace
}  // namespace ostrevia::testing
