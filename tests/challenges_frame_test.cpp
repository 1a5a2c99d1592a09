// What the three challenges share: a level scene with no title, no exit
// crystal and no continue prompt; a count beside the clock plate; a run that
// ends once and hands its count over 1500 ms later; Restart on release, only
// while the run is on, to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "challenges/challenge_scene.h"
#include "front_checks.h"
#include "level_support.h"

namespace ostrevia::testing {
namespace {

using front::askedCount;

struct Reto {
  const char* escena;
  const char* resultado;
  int Game::*entrega;
  bool armas;   // attack button shown
};

const Reto kRetos[] = {
    {"deathMatch1", "victoryDeathMatch1", &Game::enemigosDm1, true},
    {"deathMatch2", "victoryDeathMatch2", &Game::enemigosDm2, true},
    {"deathMatch3", "victoryDeathMatch3", &Game::enemigosDm3, false},
};

class ChallengeFrame : public LevelFixture, public ::testing::WithParamInterface<Reto> {
 protected:
  ChallengeScene* reto() { return roomAs<ChallengeScene>(); }
  void tapRestart(pf::Phase phase) {
    auto b = find("botonMenu");
    ASSERT_TRUE(b);
    if (phase == pf::Phase::Began) {
      press(b->x, b->y, 3);
      step();
      return;
    }
    press(b->x, b->y, 3);
    step();
    release(b->x, b->y, 3);
    step();
  }
};

TEST_P(ChallengeFrame, ShowsNoTitleCrystalOrPromptAndACountOfNought) {
  const Reto& r = GetParam();
  bootRoom(r.escena);
  ASSERT_TRUE(reto());
  EXPECT_EQ(game().level, r.escena);
  EXPECT_FALSE(find("textoNivel"));
  EXPECT_FALSE(reto()->crystal());
  EXPECT_FALSE(find("continueScreen"));
  EXPECT_EQ(textOf("contadorTexto"), "0");
  EXPECT_FALSE(find("textoEnemigo")) << "the foe HUD shows at the first hit";
  EXPECT_EQ(find("botonAtaque") != nullptr, r.armas);
  EXPECT_EQ(reto()->cuenta(), 0);
  EXPECT_TRUE(reto()->enCurso());
}

TEST_P(ChallengeFrame, RestartActsOnReleaseAndWritesTheCountForTheMenu) {
  const Reto& r = GetParam();
  bootRoom(r.escena);
  game().*r.entrega = 99;   // a count nobody read
  tapRestart(pf::Phase::Began);
  EXPECT_TRUE(reto()->enCurso()) << "a press alone does nothing";
  release(-500, -500, 3);   // the finger lifts elsewhere
  step();
  tapRestart(pf::Phase::Ended);
  EXPECT_TRUE(front::played("audio/SE/Ice1.mp3"));
  EXPECT_EQ(askedCount("menu"), 1);
  EXPECT_EQ(game().*r.entrega, 0) << "every way out writes the run's count";
  EXPECT_EQ(askedCount(r.resultado), 0);
  step(60);
  EXPECT_EQ(askedCount("menu"), 1);
  EXPECT_EQ(askedCount(r.resultado), 0);
}

TEST_P(ChallengeFrame, TheEndOfARunHandsItsCountOverOnceAndRestartThenDoesNothing) {
  const Reto& r = GetParam();
  bootRoom(r.escena);
  ChallengeScene* s = reto();
  ASSERT_TRUE(s);
  const pf::OwnerId owner = s->ownerId();
  // Two ends in one frame (the clock's last tick and a fatal blow).
  s->pjMuere();
  s->pjMuere();
  EXPECT_FALSE(s->enCurso());
  step(2);
  tapRestart(pf::Phase::Ended);
  step(40);
  EXPECT_EQ(askedCount(r.resultado), 0) << "1500 ms after the end, not before";
  step(5);
  EXPECT_EQ(askedCount(r.resultado), 1);
  EXPECT_EQ(askedCount("menu"), 0);
  step(60);
  EXPECT_EQ(askedCount(r.resultado), 1);
  EXPECT_EQ(LevelFixture::owned(owner), 0) << "nothing of the run is left";
  EXPECT_EQ(pf::SceneManager::loaded(r.escena), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Retos, ChallengeFrame, ::testing::ValuesIn(kRetos),
                         [](const auto& info) { return std::string(info.param.escena); });

}  // namespace
}  // namespace ostrevia::testing
