// level10, the Forgotten Knight, on the real scene and map: his stats by
// progress and boss level, the dialogue at the entry line, his phase steps,
// his HUD, his death and crystal, a continue, the ways out, and two wins
// played by script.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "languages/texts.h"
#include "support/exits.h"
#include "support/knight_route.h"

namespace ostrevia::testing {
namespace {

const char* const kVoz = "audio/SE/ForgottenKnight.mp3";
const char* const kSkill = "audio/SE/ForgottenKnight_Skill1.mp3";
const char* const kGrito = "audio/SE/ForgottenKnight_Cry.mp3";

class Knight : public KnightPlayer<BossFixture> {
 protected:
  KnightScene* knight() { return roomAs<KnightScene>(); }
  FoeRecord& foes() { return fight()->foes(); }
  // Where a control lies on the screen, shown or not.
  Point where(const std::string& control) {
    const Valores& v = game().valores;
    if (control == "botonMenu") return {v.mainMenuButtonX, v.mainMenuButtonY};
    if (control == "botonAtaque") return {v.botonAtaqueX, v.botonAtaqueY};
    if (control == "botonAccion") return {v.botonAccionX, v.botonAccionY};
    for (const auto& f : room()->arrows().main)
      if (f && f->title == control) return {f->x, f->y};
    ADD_FAILURE() << "no control " << control;
    return {0, 0};
  }
  // A first fight booted in a frozen world with the box closed.
  void fightFrozen(int progress = 10, int bossLevel = 1) {
    bootBoss("level10", progress, "BossForgotten", bossLevel);
    freeze();
    ASSERT_TRUE(startFight());
    pf::Audio::clearLog();
  }
  // The hero kept in his contact square, just below him, for `frames`.
  void heroOnKnight(int frames) {
    for (int i = 0; i < frames; ++i) {
      put(heroe(), jefe()->x, jefe()->y + 20);
      step();
    }
  }
  // Frames until his next blow lands, with the hero held on him.
  int framesToNextBlow(int maxFrames = 60) {
    const int hp = game().HP;
    for (int i = 1; i <= maxFrames; ++i) {
      heroOnKnight(1);
      if (game().HP < hp) return i;
    }
    return -1;
  }
  void kill() {
    foes().EnemyHP[1] = 0;
    step();
  }
};

TEST_F(Knight, StatsAndLabelFollowTheFirstFightRuleAndTheBossLevel) {
  struct Case {
    int progress, bossLevel;
    double hp, atack;
    const char* label;
  };
  // A boss level already raised while progress still reads 10 (the app
  // stopped inside the victory scene) is still a first fight.
  const Case cases[] = {{10, 1, 250, 5, "Level Boss : 1"},
                        {10, 2, 250, 5, "Level Boss : 1"},
                        {19, 2, 200, 7, "Level Boss : 2"},
                        {19, 3, 300, 8, "Level Boss : 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("progress " + std::to_string(c.progress) + ", BossForgotten " + std::to_string(c.bossLevel));
    bootBoss("level10", c.progress, "BossForgotten", c.bossLevel);
    ASSERT_TRUE(knight());
    EXPECT_EQ(foes().EnemyHPMax[1], c.hp);
    EXPECT_EQ(foes().EnemyHP[1], c.hp);
    EXPECT_EQ(foes().EnemyAtack[1], c.atack);
    EXPECT_EQ(foes().EnemyCooldownTime[1], 1000);
    EXPECT_EQ(foes().EnemySpeed[1], 1.5);
    EXPECT_EQ(foes().EnemyContact[1], 33);
    EXPECT_EQ(textOf("textoJefe"), c.label);
  }
}

TEST_F(Knight, BeforeTheLineHeStandsInViewSilentWithNoBallNoHudAndNoActionButton) {
  bootBoss("level10", 10, "BossForgotten", 1);
  KnightScene* k = knight();
  ASSERT_TRUE(k);
  EXPECT_EQ(k->ordenPasos(), (std::vector<std::string>{"movimientoFrame", "muerteJefe", "EnemyDamage", "ataquePJ",
                                                        "moverEnergyBall", "lanzarSkill", "sala"}));
  const auto j = jefe();
  EXPECT_TRUE(j->shownOnStage());
  EXPECT_FLOAT_EQ(j->x, 336);
  EXPECT_FLOAT_EQ(j->y, 144);
  EXPECT_EQ(j->sequence(), "walking_down");
  EXPECT_FALSE(j->isPlaying());
  EXPECT_FALSE(k->bola());
  EXPECT_FALSE(k->crystal()->isVisible);
  for (const char* hidden : {"caraEnemigo", "textoEnemigo", "fondoEnemigo", "botonAtaque", "botonEnergyBall",
                             "botonAccion", "cuadroDialogo"})
    EXPECT_FALSE(find(hidden)) << hidden;
  // The walk until the line: the Knight stands, no music, no step.
  step(30);
  EXPECT_FLOAT_EQ(jefe()->y, 144);
  EXPECT_EQ(plays("audio/BGM/"), 0);
  EXPECT_EQ(knight()->faseJefe(), 0);
  EXPECT_FALSE(knight()->botonAccion()->hasTouch());
}

TEST_F(Knight, TheDialogueOpensOnceWhenTheHeroReachesTheLine) {
  struct Case {
    float y;
    bool opens;
  };
  for (const Case& c : {Case{288.5f, false}, Case{288, true}}) {
    SCOPED_TRACE("hero at y " + std::to_string(c.y));
    bootBoss("level10", 10, "BossForgotten", 1);
    freeze();
    put(heroe(), 336, c.y);
    step(3);
    EXPECT_EQ(knight()->dialogoAbierto(), c.opens);
    EXPECT_EQ(plays("audio/BGM/Battle4.mp3"), c.opens ? 1 : 0);
  }
  EXPECT_EQ(textOf("textoDialogo"), item(idiomaControl(game()).introText, 9));
  ASSERT_TRUE(closeDialogue());
  // Back below the line and up past it again: no second box.
  pf::Physics::resume();
  ASSERT_TRUE(walkTo({336, 360}));
  ASSERT_TRUE(walkTo({336, 270}));
  step(3);
  EXPECT_FALSE(find("cuadroDialogo"));
  EXPECT_EQ(plays("audio/BGM/Battle4.mp3"), 1);
}

TEST_F(Knight, WhileTheBoxIsOpenTheControlsAreDeadAndItsFirstTouchStartsTheChaseOnly) {
  bootBoss("level10", 10, "BossForgotten", 1);
  ASSERT_TRUE(openDialogue());
  const float x = heroe()->x, y = heroe()->y;
  const auto box = find("cuadroDialogo");
  ASSERT_TRUE(box);
  const pf::Object::Bounds under = box->contentBounds();
  auto underTheBox = [&](Point p) {
    return p.x >= under.x && p.x <= under.x + under.w && p.y >= under.y && p.y <= under.y + under.h;
  };
  // What the box leaves uncovered takes no touch: Restart, the attack
  // button, the arrows above its edge.
  for (const char* control : {"flechaArriba", "flechaIzquierda", "flechaDerecha", "botonMenu", "botonAtaque"}) {
    SCOPED_TRACE(control);
    EXPECT_FALSE(find(control)) << "shown over the box";
    const Point p = where(control);
    if (underTheBox(p)) continue;
    press(p.x, p.y, 1);
    step(5);
    release(p.x, p.y, 1);
    step();
    EXPECT_FLOAT_EQ(heroe()->x, x);
    EXPECT_FLOAT_EQ(heroe()->y, y);
    EXPECT_FALSE(knight()->finNivel());
    EXPECT_FALSE(knight()->accionState().atacando);
    EXPECT_TRUE(knight()->dialogoAbierto());
  }
  for (const auto& f : room()->arrows().main) EXPECT_FALSE(f->hasTouch()) << f->title;
  EXPECT_EQ(game().HP, game().HPMax);
  EXPECT_EQ(plays("audio/SE/Cancel1.mp3"), 0);
  const float jy = jefe()->y;
  EXPECT_FLOAT_EQ(jy, 144) << "he waits while he speaks";

  ASSERT_TRUE(closeDialogue());
  EXPECT_EQ(plays("audio/SE/Cancel1.mp3"), 1);
  EXPECT_TRUE(find("botonAtaque"));
  EXPECT_TRUE(find("flechaArriba"));
  EXPECT_FALSE(find("botonEnergyBall")) << "Cron's first skill level has no ball";
  // No reveal: no effect, no skill sound, no HUD; only the chase.
  EXPECT_EQ(plays(kSkill), 0);
  EXPECT_NE(fight()->golpes().e1SkillAnimation->sequence(), "on");
  for (const char* hud : {"caraEnemigo", "textoEnemigo", "fondoEnemigo", "botonAccion"}) EXPECT_FALSE(find(hud)) << hud;
  EXPECT_FALSE(knight()->botonAccion()->hasTouch());
  step(10);
  EXPECT_GT(jefe()->y, jy + 10) << "he comes down at the hero";
  EXPECT_EQ(knight()->ordenPasos().back(), "sala");
}

TEST_F(Knight, EachLockThatRunsOutStepsHisPhaseUpToFive) {
  fightFrozen();
  KnightScene* k = knight();
  struct Step {
    double speed, cooldown;
  };
  // The lock in force at each blow, and what its end sets.
  const double locks[] = {1000, 900, 750, 600, 450};
  const Step steps[] = {{1.8, 900}, {2.1, 750}, {2.4, 600}, {2.7, 450}, {6.7, 70}};
  ASSERT_GT(framesToNextBlow(), 0);
  for (int n = 0; n < 5; ++n) {
    SCOPED_TRACE("after blow " + std::to_string(n + 1));
    EXPECT_EQ(k->faseJefe(), n);
    const int voces = plays(kVoz);
    const int frames = framesToNextBlow();
    // The next blow lands on the first frame after the lock ends.
    EXPECT_NEAR(frames, locks[n] * 30 / 1000, 1.5);
    EXPECT_EQ(k->faseJefe(), n + 1);
    EXPECT_EQ(plays(kVoz) - voces, 1);
    EXPECT_NEAR(foes().EnemySpeed[1], steps[n].speed, 1e-9);
    EXPECT_EQ(foes().EnemyCooldownTime[1], steps[n].cooldown);
    EXPECT_EQ(plays(kSkill), n == 4 ? 1 : 0);
  }
  // The ground effect: laid once under the sprites, 49.6 px above where he
  // stood, and left there.
  const auto fx = fight()->golpes().e1SkillAnimation;
  EXPECT_EQ(fx->sequence(), "on");
  EXPECT_EQ(fx->parent(), room()->map()->layer("terreno"));
  const float fx0 = fx->x, fy0 = fx->y;
  put(jefe(), 250, 400);
  const int voces = plays(kVoz);
  const int frames = framesToNextBlow();
  EXPECT_LE(frames, 4) << "a 70 ms lock";
  heroOnKnight(3);
  EXPECT_GE(plays(kVoz) - voces, 1) << "a sixth blow still brings his voice";
  EXPECT_EQ(k->faseJefe(), 5);
  EXPECT_NEAR(foes().EnemySpeed[1], 6.7, 1e-9);
  EXPECT_EQ(foes().EnemyCooldownTime[1], 70);
  EXPECT_EQ(plays(kSkill), 1);
  EXPECT_FLOAT_EQ(fx->x, fx0);
  EXPECT_FLOAT_EQ(fx->y, fy0);
}

TEST_F(Knight, TheGroundEffectGoesAboveWhereHeStoodAtTheFifthStep) {
  fightFrozen();
  KnightScene* k = knight();
  // Each lock's end steps him and the next blow follows at once: the fifth
  // blow lands as he reaches phase 4, and its lock of 450 ms runs.
  while (k->faseJefe() < 4 && game().HP > 0) ASSERT_GT(framesToNextBlow(), 0);
  ASSERT_GT(game().HP, 0);
  const float x = 200, y = 300;
  for (int i = 0; i < 30 && k->faseJefe() < 5; ++i) {
    put(jefe(), x, y);
    put(heroe(), 500, 420);   // out of reach: no further blow
    step();
  }
  ASSERT_EQ(k->faseJefe(), 5);
  const auto fx = fight()->golpes().e1SkillAnimation;
  EXPECT_FLOAT_EQ(fx->x, x);
  EXPECT_NEAR(fx->y, y - 49.6f, 1e-3);
}

TEST_F(Knight, AKnightKilledDuringHisLockGetsNoVoiceAndNoStep) {
  fightFrozen();
  ASSERT_GT(framesToNextBlow(), 0);
  put(heroe(), 500, 420);
  kill();
  step(45);   // well past his 1000 ms lock
  EXPECT_EQ(plays(kVoz), 0);
  EXPECT_EQ(knight()->faseJefe(), 0);
  EXPECT_EQ(foes().EnemySpeed[1], 1.5);
  EXPECT_EQ(foes().EnemyCooldownTime[1], 1000);
}

TEST_F(Knight, HisHudFirstShowsAtTheHerosFirstHitAndHidesAtZero) {
  fightFrozen();
  calm(1);
  turnAt("flechaArriba", 336, 288);
  put(jefe(), heroe()->x + 8, heroe()->y - 45);   // in the sword's reach
  step(20);
  EXPECT_FALSE(find("textoEnemigo"));
  swing();
  step();
  EXPECT_EQ(textOf("textoEnemigo"), "HP: 250 / 245");
  EXPECT_EQ(colourOf(find("textoEnemigo")), kGreen);
  EXPECT_TRUE(find("caraEnemigo"));
  EXPECT_TRUE(find("fondoEnemigo"));
  ASSERT_TRUE(untilSwordFree());
  foes().EnemyHP[1] = 3;
  swing();
  step(2);
  for (const char* hud : {"caraEnemigo", "textoEnemigo", "fondoEnemigo"}) EXPECT_FALSE(find(hud)) << hud;
}

TEST_F(Knight, HisDeathLeavesTheBodyAndShowsTheCrystal) {
  fightFrozen();
  ASSERT_GT(framesToNextBlow(), 0);   // a blow, so that his weapon shows
  put(heroe(), 500, 420);
  const int listeners = pf::Runtime::count(room()->ownerId());
  kill();
  const auto j = jefe();
  EXPECT_TRUE(foes().dead(1));
  EXPECT_NE(std::find(pf::Audio::log().begin(), pf::Audio::log().end(), "stop 1"), pf::Audio::log().end());
  EXPECT_EQ(plays(kGrito), 1);
  EXPECT_EQ(plays("audio/SE/Saint6.mp3"), 0);
  EXPECT_EQ(j->sequence(), "muerto");
  EXPECT_TRUE(j->shownOnStage());
  EXPECT_FALSE(pf::Physics::hasBody(j));
  // Put back on top of objetos: above the weapon he swung down over himself.
  const auto& capa = j->parent()->children();
  const auto at = [&](const pf::ObjectPtr& o) { return std::find(capa.begin(), capa.end(), o) - capa.begin(); };
  EXPECT_EQ(j->parent(), room()->map()->layer("objetos"));
  EXPECT_GT(at(j), at(foes().weapon(1)));
  EXPECT_FALSE(foes().weapon(1)->isVisible);
  EXPECT_TRUE(room()->crystal()->isVisible);
  // Only the crystal's test joins; the death check stays, acting once.
  EXPECT_EQ(pf::Runtime::count(room()->ownerId()), listeners + 1);
  step(10);
  EXPECT_EQ(plays(kGrito), 1);
}

TEST_F(Knight, TheCrystalWaitsForTheSwordAndTheBallToBePutAway) {
  fightFrozen();
  calm(1);
  kill();
  const auto c = room()->crystal();
  const Point off{c->x, c->y + 40}, on{c->x, c->y + 10};
  put(heroe(), off.x, off.y);
  swing();
  ASSERT_TRUE(weapon()->isVisible);
  put(heroe(), on.x, on.y);
  step();
  EXPECT_FALSE(room()->finNivel()) << "taken during a swing";
  put(heroe(), off.x, off.y);
  ASSERT_TRUE(untilSwordFree());
  ASSERT_FALSE(weapon()->isVisible);
  const auto b = ball(room()->hero().indiceBola);
  ASSERT_TRUE(b);
  b->isVisible = true;
  put(heroe(), on.x, on.y);
  step(3);
  EXPECT_FALSE(room()->finNivel()) << "taken while the ball shows";
  b->isVisible = false;
  step();   // taken: the room may be gone by the end of this frame
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 1);
  EXPECT_FALSE(c->parent()) << "taken off paredes";
  EXPECT_TRUE(stepUntilScene("victoryLvl10", 120));
}

TEST_F(Knight, AContinueBringsAFreshKnightAndStoresNothing) {
  fightFrozen();
  ASSERT_GT(framesToNextBlow(), 0);
  ASSERT_GT(framesToNextBlow(), 0);
  ASSERT_EQ(knight()->faseJefe(), 1);
  foes().EnemyHP[1] = 20;
  const pf::OwnerId was = room()->ownerId();
  dieByRestart();
  waitForPrompt();
  tapTitle("continueSiButton");
  LevelScene* r = nextVisit(was);
  ASSERT_TRUE(r);
  KnightScene* k = knight();
  ASSERT_TRUE(k);
  EXPECT_EQ(k->faseJefe(), 0);
  EXPECT_EQ(foes().EnemyHP[1], 250);
  EXPECT_EQ(foes().EnemySpeed[1], 1.5);
  EXPECT_EQ(foes().EnemyCooldownTime[1], 1000);
  EXPECT_FLOAT_EQ(jefe()->x, 336);
  EXPECT_FLOAT_EQ(jefe()->y, 144);
  EXPECT_FALSE(k->dialogoVisto());
  EXPECT_FALSE(k->crystal()->isVisible);
  EXPECT_EQ(game().level, "level10");
  EXPECT_EQ(readSave("W.txt"), "10");
  EXPECT_EQ(readSave("BossForgotten.txt"), "1");
}

TEST_F(Knight, EveryWayOutLeavesNothingRunning) {
  for (Salida way : {Salida::Cristal, Salida::Si, Salida::No}) {
    SCOPED_TRACE(nombreSalida(way));
    fightFrozen();
    ASSERT_GT(framesToNextBlow(), 0);   // his lock, swing and the hero's tint pending
    if (way == Salida::Cristal) {
      put(heroe(), 500, 420);
      kill();
    }
    expectLeavesNothing(*this, way, {kVoz, kGrito, "audio/SE/ForgottenKnight_Sword.mp3"});
  }
}

// The first win, as a first run reaches it (presetCronKnight: Att 3, Ats 3,
// HP 2), drawn for its screenshot.
TEST_F(Knight, AScriptedFirstWinInNormalMode) {
  presetCronKnight();
  bootBoss("level10", 10, "BossForgotten", 1);
  enPelea = [this] {
    const std::string path = screenshot("bosses_knight_fight");
    EXPECT_TRUE(find("textoEnemigo")) << "his HUD in the shot";
    EXPECT_TRUE(jefe()->shownOnStage());
    (void)path;
  };
  ASSERT_TRUE(playKnight());
  EXPECT_EQ(golpesRecibidos, 0) << "the script keeps out of his reach";
  EXPECT_TRUE(stepUntilScene("victoryLvl10", 120));
}

// The same win entered from the world map's boss node, as the adventure
// enters it, over a few seeds: the game's draws before and during the fight
// differ, the route is the same.
TEST_F(Knight, TheFirstWinFromTheWorldMapOverSeeds) {
  for (unsigned long long seed : {81ULL, 82ULL, 83ULL}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    presetCronKnight();
    ASSERT_TRUE(enterBossFromWorldMap(*this, "level10", seed));
    ASSERT_EQ(game().Atack, 10);
    ASSERT_EQ(game().mode, "normal");
    ASSERT_TRUE(playKnight());
    EXPECT_TRUE(stepUntilScene("victoryLvl10", 120));
    shutdown();
  }
}

// The first win over many seeds, for measuring the route:
//   OSTREVIA_BOSS_SEEDS=201-220 game_tests --gtest_also_run_disabled_tests --gtest_filter='*Sweep*'
TEST_F(Knight, DISABLED_SweepTheFirstWinOverSeeds) {
  int won = 0, played = 0;
  std::string lost;
  for (unsigned long long seed : bossSweepSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    presetCronKnight();
    ASSERT_TRUE(enterBossFromWorldMap(*this, "level10", seed));
    const int f0 = pf::Engine::frame();
    const bool ok = playKnight();
    ++played;
    won += ok;
    if (!ok) (lost += ' ') += std::to_string(seed);
    std::printf("  level10 seed %llu: %s in %.1f s, %d blows taken, HP %d of %d\n", seed, ok ? "won" : "LOST",
                (pf::Engine::frame() - f0) / 30.0, golpesRecibidos, game().HP, game().HPMax);
    shutdown();
  }
  std::printf("[ level10: won %d of %d;%s%s ]\n", won, played, lost.empty() ? " none lost" : " lost:", lost.c_str());
}

// The second fight (progress 19, BossForgotten 2): 200 HP, 7 a blow. The
// first win paid 1500 more; of those, Att 4 (400), Ats 4 (200) and HP 3 (200).
TEST_F(Knight, AScriptedWinAtBossLevelTwo) {
  presetSave("Mode.txt", "normal");
  presetSave("G.txt", "755");
  presetSave("Cron_AT.txt", "4");
  presetSave("Cron_AS.txt", "4");
  presetSave("Cron_HP.txt", "3");
  bootBoss("level10", 19, "BossForgotten", 2);
  ASSERT_EQ(foes().EnemyHPMax[1], 200);
  ASSERT_EQ(foes().EnemyAtack[1], 7);
  ASSERT_TRUE(playKnight());
  EXPECT_TRUE(stepUntilScene("victoryLvl10", 120));
}

}  // namespace
}  // namespace ostrevia::testing
