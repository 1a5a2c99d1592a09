// A fighting scene torn down with balls in flight, a swing running and hit
// effects playing: nothing it made fires afterwards.
#include "shell/tests/combat_fixture.h"
#include "shell/toolkit/combat_effects.h"
#include "shell/toolkit/combat_foe_move.h"
#include "shell/toolkit/combat_swing.h"

namespace ostrevia {
namespace {

using combat_test::CombatTest;

struct Counters {
  int castPoses = 0;   // graficoSkill
  int coolDowns = 0;   // botonEnergyBallCoolDown
  int frames = 0;      // the scene's per-frame step
};

// A minimal fight: the hero from the hero builder, who casts on his first
// frame and swings on his second, a foe with a body that chases him, and a
// frame step that flies the balls.
class FightScene : public pf::Scene {
 public:
  FightScene(Game& game, Counters& counters) : game_(game), counters_(counters) {}

  void show(pf::ScenePhase phase) override {
    if (phase != pf::ScenePhase::Will) return;
    pf::Physics::start();
    mapa_ = combat_test::loadArena();
    view().insert(mapa_->group());
    rig_.mapa = mapa_;
    rig_.inicioX = rig_.inicioY = 10.5f;   // (320, 320)
    inicializarPJ(game_, rig_);
    FoeStats stats;
    stats.hpMax = stats.hp = 60, stats.speed = 2, stats.vision = 400;
    foes_.setStats(1, stats);
    foes_.Enemy[1] = pf::Display::newSprite(pf::Display::newImageSheet("charas/Zombies.png", {32, 32, 96}),
                                            {combat_test::seq("walking_left", {13})});
    foes_.Enemy[1]->x = 480, foes_.Enemy[1]->y = 320;
    mapa_->layer("paredes")->insert(foes_.Enemy[1]);
    pf::BodyOptions body;
    body.fixedRotation = true;
    pf::Physics::addBody(foes_.Enemy[1], body);
    mira_.set(Dir::Derecha);
    boton_ = pf::Display::newImageRect("elements/botonSkill.png", 136, 50);
    view().insert(boton_);
    animacionesPJ(1, 1, efectos_, mapa_, game_.PJ, game_.valores);
    pf::Runtime::onFrame([this](const pf::FrameEvent&) { step(); });
  }

  HeroRig& rig() { return rig_; }
  FoeRecord& foes() { return foes_; }
  const HeroHitEffects& efectos() const { return efectos_; }

 private:
  void step() {
    ++counters_.frames;
    if (counters_.frames == 1) {
      lanzarBolas(game_, mira_, {}, rig_, boton_, skill_, [this] {
        ++counters_.castPoses;
        EnergyBallSimpleGraficoPJ(false, mira_, rig_, skill_, [this] { ++counters_.coolDowns; });
      });
    }
    if (counters_.frames == 2) {
      ataqueArmaAnimacion(game_, mira_, {}, rig_, boton_);
      playEffectAt(efectos_.sword(1), 400, 320);
    }
    EnemyMovimientoGeneral(rig_.heroe, foes_, mapa_, 1, false, game_.valores);
    for (int i = 1; i <= rig_.indiceBola; ++i) EnergyBallSimpleMovimiento(game_, i, rig_, skill_);
  }

  Game& game_;
  Counters& counters_;
  pf::TileMapPtr mapa_;
  HeroRig rig_;
  Facing mira_;
  SkillState skill_;
  FoeRecord foes_;
  HeroHitEffects efectos_;
  pf::ImagePtr boton_;
};

class EmptyScene : public pf::Scene {};

// Registers the fight as "fight" for the Forgotten Knight at Skill 3 (five
// balls per cast); `fight` points at the scene once it is built.
void registerFight(Game& game, Counters& counters, FightScene*& fight) {
  game.PJ = "ForgottenKnight";
  game.Skill = 3;
  pf::SceneManager::registerScene("fight", [&game, &counters, &fight] {
    auto s = std::make_unique<FightScene>(game, counters);
    fight = s.get();
    return s;
  });
}

TEST_F(CombatTest, TornDownFightLeavesNothingThatFires) {
  Game game;
  Counters counters;
  FightScene* fight = nullptr;
  registerFight(game, counters, fight);
  pf::SceneManager::registerScene("empty", [] { return std::make_unique<EmptyScene>(); });
  pf::SceneManager::gotoScene("fight");
  pf::Engine::stepFrames(4);
  ASSERT_NE(fight, nullptr);
  const pf::OwnerId owner = fight->ownerId();
  ASSERT_EQ(fight->rig().indiceBola, 6);
  auto ball = fight->rig().PJEnergyBall[1];
  auto weapon = fight->rig().PJArma;
  ASSERT_TRUE(ball->isVisible);
  EXPECT_GT(pf::Timers::count(owner), 0);   // cast poses and the balls' end of flight
  EXPECT_GT(pf::Tweens::count(owner), 0);   // the spins and the swing
  EXPECT_EQ(pf::Physics::bodyCount(owner), 2);   // hero and foe
  const float ballX = ball->x;
  auto foe = fight->foes().foe(1);
  const float foeX = foe->x;
  const float weaponAngle = weapon->rotation;
  const int framesBefore = counters.frames;

  pf::SceneManager::gotoScene("empty");
  pf::SceneManager::removeScene("fight");
  pf::Engine::stepFrames(200);   // well past every cast, cool-down and flight timer

  EXPECT_EQ(counters.frames, framesBefore);
  EXPECT_EQ(counters.castPoses, 0);
  EXPECT_EQ(counters.coolDowns, 0);
  EXPECT_TRUE(ball->isVisible);              // its 4000 ms hide never ran
  EXPECT_FLOAT_EQ(ball->x, ballX);
  EXPECT_FLOAT_EQ(weapon->rotation, weaponAngle);
  EXPECT_FLOAT_EQ(foe->x, foeX);
  EXPECT_EQ(pf::Timers::count(owner), 0);
  EXPECT_EQ(pf::Tweens::count(owner), 0);
  EXPECT_EQ(pf::Runtime::count(owner), 0);
  EXPECT_EQ(pf::Display::count(owner), 0);
  EXPECT_EQ(pf::Physics::bodyCount(owner), 0);
}

TEST_F(CombatTest, TheSameFightLeftRunningFiresEverything) {
  // The control case: without the teardown the same timers do fire.
  Game game;
  Counters counters;
  FightScene* fight = nullptr;
  registerFight(game, counters, fight);
  pf::SceneManager::gotoScene("fight");
  pf::Engine::stepFrames(200);
  ASSERT_NE(fight, nullptr);
  // One cast of five balls: one end of the pose, one cool-down.
  EXPECT_EQ(counters.castPoses, 1);
  EXPECT_EQ(counters.coolDowns, 1);
  EXPECT_FALSE(fight->rig().PJEnergyBall[1]->isVisible);
  EXPECT_LT(fight->foes().foe(1)->x, 400);   // the foe chased the hero
}

}  // namespace
}  // namespace ostrevia
