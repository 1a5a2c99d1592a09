// The level scene's card switches that the later families rely on: a scene
// without title, clock, exit crystal or continue prompt still plays, dies and
// tears down; and each family runs its per-frame steps in its card's order.
#include <gtest/gtest.h>

#include "level_support.h"
#include "levels/fight/combat_room.h"
#include "levels/rooms/rooms.h"
#include "levels/rooms/stage3.h"

namespace ostrevia::testing {
namespace {

class LevelCard : public LevelFixture {};

TEST_F(LevelCard, ASceneWithoutTitleClockCrystalOrPromptStillPlaysAndDies) {
  boot("menu");
  RoomConfig c = level29Card();
  c.nombreNivel = "bareFight";
  c.conTitulo = false;
  c.conReloj = false;
  c.conCrystal = false;
  c.conContinue = false;
  Game& g = game();
  pf::SceneManager::registerScene("bareFight", [&g, c] { return std::make_unique<LevelScene>(g, c); });
  pf::SceneManager::gotoScene("bareFight");
  step(40);
  ASSERT_EQ(scene(), "bareFight");
  EXPECT_FALSE(find("relojTexto"));
  EXPECT_FALSE(find("fondoReloj"));
  EXPECT_FALSE(find("textoNivel"));
  EXPECT_FALSE(find("Crystal"));
  EXPECT_TRUE(find("Enemy[1]"));   // the fight goes on without them
  const int secondsBefore = g.secondsLeft;
  step(60);
  EXPECT_EQ(g.secondsLeft, secondsBefore);   // no clock counts
  dieByRestart();
  step(60);   // past the prompt's 1500 ms
  EXPECT_FALSE(find("continueSiButton"));
  EXPECT_EQ(g.HP, 0);
  const pf::OwnerId owner = room()->ownerId();
  room()->siguienteEscena("menu");
  step(2);
  EXPECT_EQ(owned(owner), 0);
}

TEST_F(LevelCard, EachFamilyRunsItsStepsInItsCardsOrder) {
  const struct {
    const char* room;
    std::vector<std::string> order;
  } cases[] = {
      {"level0", {"movimientoFrame", "CrystalCollision", "sala"}},
      {"level2", {"movimientoFrame", "CrystalCollision", "CrystalTimeCollision", "sala"}},
      {"level27",
       {"movimientoFrame", "comprobarMuerteEnemigos", "EnemyMovimiento", "EnemyDamage", "ataquePJ",
        "moverEnergyBall", "lanzarSkill", "CrystalCollision", "sala"}},
      {"level23",
       {"movimientoFrame", "CrystalCollision", "comprobarMuerteEnemigos", "EnemyMovimiento", "EnemyDamage",
        "ataquePJ", "moverEnergyBall", "lanzarSkill"}},
      {"level21",
       {"movimientoFrame", "comprobarMuerteEnemigos", "EnemyMovimiento", "EnemyDamage", "EnemyLife", "ataquePJ",
        "moverEnergyBall", "lanzarSkill", "abrirPuertas", "recogerLlaves", "CrystalCollision",
        "CrystalTimeCollision", "CrystalTime2Collision"}},
  };
  for (const auto& c : cases) {
    bootRoom(c.room);
    ASSERT_TRUE(room()) << c.room;
    EXPECT_EQ(room()->ordenPasos(), c.order) << c.room;
    shutdown();
  }
}

TEST_F(LevelCard, ARoomAskedForAgainWhileItRunsStaysAsItIs) {
  bootRoom("level29");
  LevelScene* r = room();
  ASSERT_TRUE(r);
  step(40);   // a second wave is out
  const int foes = r->pelea()->numEnemigos();
  const pf::SpritePtr hero = r->hero().heroe;
  pf::SceneManager::gotoScene("level29", pf::Effect::Fade, 100);
  pressTitle("botonAtaque", 2);   // a swing and a cast from the fight that stays
  step(20);
  releaseTitle("botonAtaque", 2);
  step(10);
  ASSERT_EQ(room(), r);
  EXPECT_EQ(r->hero().heroe, hero);
  EXPECT_GE(r->pelea()->numEnemigos(), foes);
  EXPECT_EQ(pf::Display::findByTitle("PJ").size(), 1u);
}

}  // namespace
}  // namespace ostrevia::testing
