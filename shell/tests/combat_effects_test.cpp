// Hit effect builders: titles, layers, idle picture, fitting and placement.
#include "shell/tests/combat_fixture.h"
#include "shell/toolkit/combat_effects.h"

namespace ostrevia {
namespace {

using combat_test::CombatTest;

// Checks the hit effect builders against a fresh arena and a hero picture at (300, 200). Each test
// has a builder fill a HeroHitEffects or FoeHitEffects record, then reads the sprites back for
// title, parent layer, sheet file, idle frame, scale and position. The hero only supplies a
// position and is not put into a map layer. SetUp runs the base fixture first, so the engine is
// initialised before the map and the picture are made.
class Effects : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    map = combat_test::loadArena();
    hero = pf::Display::newImageRect("charas/Cron.png", 32, 32);
    hero->x = 300, hero->y = 200;
  }
  pf::TileMapPtr map;
  pf::ImagePtr hero;
  Valores v;
};

// ASSERT_TRUE leaves only this helper: on a null effect the checks below are skipped, but the
// calling test goes on.
void expectIdle(const pf::SpritePtr& fx, int idleFrame, float scale) {
  ASSERT_TRUE(fx);
  EXPECT_TRUE(fx->isVisible);
  EXPECT_EQ(fx->sequence(), "off");
  EXPECT_EQ(fx->sheetFrame(), idleFrame);
  EXPECT_NEAR(fx->xScale, scale, 1e-5);
  EXPECT_NEAR(fx->yScale, scale, 1e-5);
}

TEST_F(Effects, HeroEffectsOnePerFoeIndexAndOneSkill) {
  HeroHitEffects fx;
  animacionesPJ(3, 4, fx, map, "Cron", v);
  // The range 3 to 4 is inclusive and effects keep the foe's own number, so slots 1 and 2 stay
  // empty.
  EXPECT_FALSE(fx.sword(1) || fx.sword(2));
  for (int i : {3, 4}) {
    SCOPED_TRACE(i);
    expectIdle(fx.sword(i), 15, 50.f / 192);
    EXPECT_EQ(fx.sword(i)->title, "sword1Animation" + std::to_string(i));
    EXPECT_EQ(fx.sword(i)->parent(), map->layer("objetosSuperioresHeroe"));
    EXPECT_EQ(fx.sword(i)->currentSheet()->file(), "animations/Cron_Sword.png");
  }
  expectIdle(fx.pjSkillAnimation, 20, 1);
  EXPECT_EQ(fx.pjSkillAnimation->title, "pjSkillAnimation");
  EXPECT_EQ(fx.pjSkillAnimation->x, 0);   // not placed until used
  auto firstSkill = fx.pjSkillAnimation;
  // Reusing the record adds slot 5 and keeps slot 3 from the first call, while the single skill
  // effect is replaced by a new sprite.
  animacionesPJ(5, 5, fx, map, "Cron", v);   // the next wave
  EXPECT_TRUE(fx.sword(3) && fx.sword(5));
  EXPECT_NE(fx.pjSkillAnimation, firstSkill);
}

TEST_F(Effects, FoeStrikeEffectsSitOnTheHeroOrHalfATileAbove) {
  FoeHitEffects zombie, soldier;
  animacionesEnemigosGolpes(zombie, map, *hero, v);
  animacionesEnemigosEspada(soldier, map, *hero, v);
  expectIdle(zombie.e1SwordAnimation, 15, 50.f / 192);
  EXPECT_EQ(zombie.e1SwordAnimation->title, "e1SwordAnimation");
  EXPECT_FLOAT_EQ(zombie.e1SwordAnimation->x, 300);
  EXPECT_FLOAT_EQ(zombie.e1SwordAnimation->y, 200);
  EXPECT_FLOAT_EQ(soldier.e1SwordAnimation->x, 300);
  // 184 is 200 - 16, half of a 32 pixel tile above the hero; the zombie strike stays at 200.
  EXPECT_FLOAT_EQ(soldier.e1SwordAnimation->y, 184);
  EXPECT_EQ(soldier.e1SwordAnimation->currentSheet()->file(), "animations/Soldado1_Sword.png");
  // "on" plays frames 1..14 in 200 ms, then the zombie strike rests on its last frame.
  playEffectAt(zombie.e1SwordAnimation, 10, 20);
  EXPECT_EQ(zombie.e1SwordAnimation->sequence(), "on");
  EXPECT_EQ(zombie.e1SwordAnimation->x, 10);
  EXPECT_TRUE(zombie.e1SwordAnimation->isPlaying());
  // At about 33 ms a frame, eight frames make some 264 ms, enough to outlast the 200 ms run.
  pf::Engine::stepFrames(8);
  EXPECT_FALSE(zombie.e1SwordAnimation->isPlaying());
  EXPECT_EQ(zombie.e1SwordAnimation->sheetFrame(), 14);
}

TEST_F(Effects, BossSkillLiesUnderTheHeroOnlyInTheFirstBossFight) {
  FoeHitEffects vira, knight;
  animacionesBoss(vira, map, "Vira", *hero, v);
  animacionesBossLvl10(knight, map, "ForgottenKnight", *hero, v);
  // With the generated asset tree in place, every effect sheet loads.
  if (std::filesystem::is_directory(pf::System::assetPath("animations")))
    for (const auto& e : pf::Display::loadErrors()) ADD_FAILURE() << e;
  EXPECT_EQ(vira.e1SkillAnimation->parent(), map->layer("objetosSuperioresHeroe"));
  EXPECT_EQ(vira.e1SkillAnimation->currentSheet()->file(), "animations/Vira_Skill1.png");
  EXPECT_EQ(knight.e1SkillAnimation->parent(), map->layer("terreno"));
  EXPECT_EQ(knight.e1SkillAnimation->currentSheet()->file(), "animations/ForgottenKnight_SkillX.png");
  expectIdle(knight.e1SkillAnimation, 20, 1);
  expectIdle(vira.e1SwordAnimation, 15, 50.f / 192);
  // The boss's sword effect sits at the hero's own height, like the zombie strike and unlike the
  // soldier's.
  EXPECT_FLOAT_EQ(vira.e1SwordAnimation->y, 200);
  EXPECT_EQ(vira.e1SkillAnimation->title, "e1SkillAnimation");
}

TEST_F(Effects, MapWithoutTheLayerStillGetsTheEffect) {
  std::string error;
  auto path = combat_test::scratchDir() / "bare.json";
  // The temporary stream closes at the end of this statement, so the file is complete before
  // loadPath reads it.
  std::ofstream(path) << R"({"type":"map","orientation":"orthogonal","width":2,"height":2,"tilewidth":32,)"
                         R"("tileheight":32,"tilesets":[],"layers":[{"type":"tilelayer","name":"terreno",)"
                         R"("width":2,"height":2,"x":0,"y":0,"opacity":1,"visible":true,"data":[0,0,0,0]}]})";
  auto bare = pf::TileMap::loadPath(path.string(), &error);
  ASSERT_TRUE(bare) << error;
  HeroHitEffects fx;
  animacionesPJ(1, 1, fx, bare, "Cron", v);
  ASSERT_TRUE(fx.sword(1));
  // With no matching layer the effect goes into the map's root group, and the last console line
  // names the layer that was not found.
  EXPECT_EQ(fx.sword(1)->parent(), bare->group().get());
  EXPECT_TRUE(pf::consoleLines().back().find("objetosSuperioresHeroe") != std::string::npos);
}

}  // namespace
}  // namespace ostrevia
