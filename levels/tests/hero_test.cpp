// The hero toolkit on the headless engine and a small fixture map: the
// sprites inicializarPJ builds, and movimientoPJ's step, weapon and arrows.
#include <gtest/gtest.h>

#include "shell/toolkit/hero.h"
#include "toolkit_fixture.h"

namespace ostrevia {
namespace {

// Drives inicializarPJ and movimientoPJ on a small loaded map and checks the positions, visibility
// and drawing order they leave on the sprites. SetUp starts physics, loads the map and sets the
// start tile before it builds the hero, whose sprites go into that map's layers. The movement
// tests set fields of the rig, the facing or the arrows, call movimientoPJ directly and read the
// outcome back from the rig. gtest makes a new fixture object for each test, so these members
// start fresh every time.
class HeroToolkit : public toolkit_test::ToolkitEngine {
 protected:
  void SetUp() override {
    // A fatal failure inside the base SetUp only returns from that function; the wrapper makes
    // this one stop as well.
    ASSERT_NO_FATAL_FAILURE(ToolkitEngine::SetUp());
    pf::Physics::start();
    std::string error;
    rig.mapa = pf::TileMap::load("maps/fixture_small.json", &error);
    ASSERT_TRUE(rig.mapa) << error;
    rig.inicioX = 3.5f;
    rig.inicioY = 6.5f;
    inicializarPJ(game, rig);
    for (auto& f : flechas.main) {
      f = pf::Display::newImageRect("elements/flechaArriba.png", 64, 64);
      // Gives each arrow a listener, so that hasTouch() turning false later proves a removal.
      f->onTouch([](const pf::TouchEvent&) { return false; });
    }
  }
  pf::Group& objetos() { return *rig.mapa->layer("objetos"); }

  HeroRig rig;
  Facing mira;
  ArrowPad flechas;
};

TEST_F(HeroToolkit, BuildsHeroWeaponAndSpareBallInTheirLayers) {
  ASSERT_TRUE(rig.heroe);
  EXPECT_EQ(rig.heroe->title, "PJ");
  // The start tile 3.5, 6.5 becomes pixels as (3.5 - 0.5) * 32 = 96 and (6.5 - 0.5) * 32 = 192.
  EXPECT_FLOAT_EQ(rig.heroe->x, 96);
  EXPECT_FLOAT_EQ(rig.heroe->y, 192);
  EXPECT_EQ(rig.heroe->sequence(), "walking_down");
  EXPECT_EQ(rig.heroe->sheetFrame(), 2);
  EXPECT_FALSE(rig.heroe->isPlaying());
  EXPECT_TRUE(pf::Physics::hasBody(rig.heroe));
  EXPECT_EQ(rig.velX, 0);
  EXPECT_FALSE(rig.PJArma->isVisible);
  EXPECT_FLOAT_EQ(rig.PJArma->anchorY, 0.9f);
  ASSERT_EQ(rig.PJEnergyBall.count(1), 1u);
  auto ball = rig.PJEnergyBall[1];
  EXPECT_EQ(ball->title, "PJEnergyBall[1]");
  EXPECT_FLOAT_EQ(ball->x, 96 + 32);
  EXPECT_FALSE(ball->isVisible);
  EXPECT_EQ(ball->parent(), rig.mapa->layer("objetosSuperioresHeroe"));
  // The hero is drawn above his weapon.
  const auto& kids = objetos().children();
  ASSERT_GE(kids.size(), 2u);
  EXPECT_EQ(kids[kids.size() - 2], rig.PJArma);
  EXPECT_EQ(kids.back(), rig.heroe);
  EXPECT_NEAR(rig.cooldownSkill, 999.79, 1e-6);   // AttackSpeed 150
  EXPECT_DOUBLE_EQ(rig.velocidadEnergyBall, 10);   // Speed 4
  EXPECT_DOUBLE_EQ(game.PJEnergyBallSpeed, 10);
}

TEST_F(HeroToolkit, StepIsSlowedWhileAttackingOrCasting) {
  struct Case {
    bool atacando, usandoSkill;
    float step;
  };
  // From velX 4, attacking leaves 4 * 0.3 = 1.2 and casting 4 * 0.2 = 0.8. With both set the
  // attack factor alone applies; the two are not multiplied.
  for (Case c : {Case{false, false, 4}, Case{true, false, 1.2f}, Case{false, true, 0.8f}, Case{true, true, 1.2f}}) {
    ActionState a;
    a.atacando = c.atacando;
    a.usandoSkill = c.usandoSkill;
    rig.velX = 4;
    // Read anew for each case, because the hero keeps the ground gained in the previous ones.
    const float x0 = rig.heroe->x;
    movimientoPJ(game, false, a, rig, mira, flechas);
    EXPECT_NEAR(rig.heroe->x - x0, c.step, 1e-5) << c.atacando << c.usandoSkill;
  }
}

TEST_F(HeroToolkit, WeaponSitsAtTheFacingsSideInItsDrawingOrder) {
  struct Case {
    Dir d;
    float dx, dy;
    bool weaponInFront;
  };
  for (Case c : {Case{Dir::Derecha, 7, 9, true}, Case{Dir::Izquierda, -5, 9, false},
                 Case{Dir::Abajo, -8, 10, true}, Case{Dir::Arriba, 8, -5, false}}) {
    mira.set(c.d);
    movimientoPJ(game, false, ActionState{}, rig, mira, flechas);
    EXPECT_FLOAT_EQ(rig.PJArma->x, rig.heroe->x + c.dx);
    EXPECT_FLOAT_EQ(rig.PJArma->y, rig.heroe->y + c.dy);
    // The last child of a layer is drawn on top, so back() tells which of the two is in front.
    const auto& top = objetos().children().back();
    EXPECT_EQ(top, c.weaponInFront ? rig.PJArma : rig.heroe) << static_cast<int>(c.d);
  }
}

TEST_F(HeroToolkit, LettingGoMidSwingSnapsTheWeaponToItsRestAngle) {
  mira.set(Dir::Derecha);
  rig.PJArma->isVisible = true;
  rig.PJArma->rotation = -15;
  pf::TweenTo swing;
  swing.rotation = 105;
  swing.time = 500;
  pf::Tweens::to(rig.PJArma, swing);
  ActionState held;
  held.atacando = true;
  held.enfriamientoAtaque = true;
  movimientoPJ(game, false, held, rig, mira, flechas);
  pf::Engine::step();
  EXPECT_GT(rig.PJArma->rotation, -15) << "the swing goes on while the button is held";
  ActionState released;
  // The cooldown still running with atacando false is what marks a release in mid-swing.
  released.enfriamientoAtaque = true;
  movimientoPJ(game, false, released, rig, mira, flechas);
  EXPECT_FLOAT_EQ(rig.PJArma->rotation, 90);
  pf::Engine::stepFrames(5);
  EXPECT_FLOAT_EQ(rig.PJArma->rotation, 90) << "the swing tween was stopped";
}

TEST_F(HeroToolkit, AFinishedRoomDisarmsTheArrowsAndHoldsTheHero) {
  // Tinted first, so the white expected below shows that the colour was reset.
  flechas.main[2]->setFillColor(1, 0.3f, 0.2f);
  rig.velX = 4;
  const float x0 = rig.heroe->x;
  movimientoPJ(game, true, ActionState{}, rig, mira, flechas);
  movimientoPJ(game, true, ActionState{}, rig, mira, flechas);   // twice is harmless
  EXPECT_FLOAT_EQ(rig.heroe->x, x0);
  for (auto& f : flechas.main) {
    EXPECT_FALSE(f->hasTouch());
    EXPECT_EQ(f->fillColor(), (pf::Color{1, 1, 1}));
  }
}

}  // namespace
}  // namespace ostrevia
