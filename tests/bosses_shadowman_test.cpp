// level20, ShadowMan's keep, on the real scene: the prisoner's call at the
// entry line, the controls held while the box is open, ShadowMan unseen but
// in the way until it closes, his HUD, his crystal, a continue, a scripted
// win and every way out.
//
// The scripted win plays Cron as a first run has him on reaching level20
// (kCronShadowMan in shadow_route.h, with the price arithmetic), entered from
// the world map's boss node, over a few seeds.
#include <algorithm>
#include <cstdio>
#include <string>

#include "languages/texts.h"
#include "support/exits.h"
#include "support/shadow_route.h"

namespace ostrevia::testing {
namespace {

class ShadowMan : public ShadowFixture {
 protected:
  // A raw touch on an object the test knows, shown or not.
  void pressOn(const pf::ObjectPtr& o, int id) {
    auto [x, y] = o->parentToContent(o->x, o->y);
    press(x, y, id);
  }
  void releaseOn(const pf::ObjectPtr& o, int id) {
    auto [x, y] = o->parentToContent(o->x, o->y);
    release(x, y, id);
  }
};

TEST_F(ShadowMan, ThePrisonerCallsOnceWhenTheHeroReachesTheLine) {
  bootBoss("level20", 20, "BossShadow", 1);
  freeze();
  put(heroe(), kKeepStart.x, 224.5f);
  step(5);
  EXPECT_FALSE(boss()->dialogoVisto()) << "half a pixel below the line";
  EXPECT_FALSE(find("cuadroDialogo"));
  put(heroe(), kKeepStart.x, 224);
  step(2);
  ASSERT_TRUE(boss()->dialogoAbierto()) << "the line itself counts";
  EXPECT_EQ(textOf("textoDialogo"), item(idiomaControl(game()).introText, 10));
  auto caja = find("cuadroDialogo");
  ASSERT_TRUE(caja);
  EXPECT_FLOAT_EQ(caja->contentBounds().w, pf::Display::contentWidth * 1.1f);
  EXPECT_EQ(plays("audio/BGM/ShadowMan.mp3"), 1);
  ASSERT_TRUE(closeDialogue());
  EXPECT_FALSE(find("cuadroDialogo"));
  EXPECT_FALSE(find("textoDialogo")) << "the line goes with its box";
  EXPECT_FALSE(boss()->aprendeObjetivoText());
  EXPECT_EQ(plays("audio/SE/Cancel1.mp3"), 1);
  // Back below the line and up again: no second call.
  put(heroe(), kKeepStart.x, 300);
  step(3);
  put(heroe(), kKeepStart.x, 200);
  step(5);
  EXPECT_FALSE(find("cuadroDialogo"));
  EXPECT_EQ(plays("audio/BGM/ShadowMan.mp3"), 1);
}

TEST_F(ShadowMan, WhileTheBoxIsOpenTheControlsDoNothingAndTheHeroStands) {
  bootBoss("level20", 20, "BossShadow", 1);
  // Walking up the hall with finger 1 held on the up arrow.
  for (int i = 0; i < 200 && !boss()->dialogoAbierto(); ++i) {
    fingerOn("flechaArriba");
    step();
  }
  ASSERT_TRUE(boss()->dialogoAbierto());
  step();
  const LevelScene* r = room();
  for (const char* hidden : {"flechaArriba", "flechaIzquierda", "flechaArribaIzq", "botonMenu", "textoMenu",
                             "botonAtaque", "botonEnergyBall"})
    EXPECT_FALSE(find(hidden)) << hidden;
  EXPECT_TRUE(find("fondoHeroe"));
  EXPECT_TRUE(find("textoJefe"));
  const float y = heroe()->y;
  step(20);
  EXPECT_FLOAT_EQ(heroe()->y, y) << "the finger still on the arrow moves nothing";
  // Another finger on the up arrow and on Restart, above the box (the pad's
  // lower arrows and the sword's place lie under it: a touch there is the box's).
  const int hp = game().HP;
  const auto& arriba = r->arrows().main[static_cast<int>(Dir::Arriba)];
  const Valores& v = game().valores;
  for (const Point p : {Point{arriba->x, arriba->y}, Point{v.mainMenuButtonX, v.mainMenuButtonY}}) {
    press(p.x, p.y, 3);
    step(5);
    release(p.x, p.y, 3);
    step();
    ASSERT_TRUE(boss()->dialogoAbierto());
  }
  EXPECT_FLOAT_EQ(heroe()->y, y);
  EXPECT_EQ(game().HP, hp);
  EXPECT_FALSE(room()->finNivel()) << "Restart is not there to touch";
  EXPECT_FALSE(r->hero().PJArma->isVisible);
  // The box still takes the first touch on it.
  ASSERT_TRUE(boss()->dialogoAbierto());
  lift();
  ASSERT_TRUE(closeDialogue());
  for (const char* shown : {"flechaArriba", "botonMenu", "textoMenu", "botonAtaque"}) EXPECT_TRUE(find(shown)) << shown;
  EXPECT_FALSE(find("botonEnergyBall")) << "Cron has no skill yet";
}

TEST_F(ShadowMan, ShadowManIsUnseenButInTheWayUntilTheBoxIsTouched) {
  bootBoss("level20", 20, "BossShadow", 1);
  auto j = jefe();
  ASSERT_TRUE(j);
  EXPECT_FALSE(j->isVisible);
  EXPECT_TRUE(pf::Physics::hasBody(j));
  EXPECT_FLOAT_EQ(j->x, kShadowManTile.x);
  EXPECT_FLOAT_EQ(j->y, kShadowManTile.y);
  EXPECT_EQ(j->sequence(), "walking_left");
  // The hero walks up into him from below, off the hall, and meets his
  // body: he is pushed ahead, never walked through. Without a body the
  // hero would stand 16 px from him when the line calls.
  put(heroe(), kShadowManTile.x, kShadowManTile.y + 96);
  step();
  const int hp = game().HP;
  for (int i = 0; i < 60 && !boss()->dialogoAbierto(); ++i) {
    fingerOn("flechaArriba");
    step();
    ASSERT_GE(heroe()->y - j->y, 28) << "frame " << i;
  }
  ASSERT_TRUE(boss()->dialogoAbierto());
  EXPECT_LT(j->y, kShadowManTile.y) << "pushed";
  step();
  lift();
  EXPECT_FALSE(j->isVisible);
  EXPECT_EQ(game().HP, hp) << "no blow while unseen";
  EXPECT_FALSE(bolaSprite()->isVisible);
  EXPECT_EQ(throwSounds(), 0);
  EXPECT_FALSE(find("textoEnemigo"));
  // The box touched: he shows, with his arrival effect, HUD and first ball.
  ASSERT_TRUE(closeDialogue());
  EXPECT_TRUE(j->isVisible);
  EXPECT_TRUE(bolaSprite()->isVisible);
  EXPECT_EQ(throwSounds(), 2) << "his arrival and his first ball";
  EXPECT_TRUE(sprite("e1SkillAnimation"));
}

TEST_F(ShadowMan, TheBossHudReadsUnknownUntilTheFirstHitAndHidesAtZero) {
  fightFrozen();
  for (const char* shown : {"caraEnemigo", "fondoEnemigo", "textoEnemigo"}) EXPECT_TRUE(find(shown)) << shown;
  EXPECT_EQ(textOf("textoEnemigo"), "HP: ??? / ???");
  EXPECT_EQ(colourOf(find("textoEnemigo")), kGreen);
  calm(1);
  // To his right, facing him: the first ball flies left, away.
  turnAt("flechaIzquierda", kShadowManTile.x + 40, kShadowManTile.y);
  swing();
  step();
  EXPECT_EQ(textOf("textoEnemigo"), "HP: 300 / 295");
  EXPECT_EQ(colourOf(find("textoEnemigo")), kGreen);
  ASSERT_TRUE(untilSwordFree());
  rec().EnemyHP[1] = 3;
  const auto& log = pf::Audio::log();
  const auto stops = [&] { return std::count(log.begin(), log.end(), "stop 1"); };
  const auto stopsBefore = stops();
  swing();
  step();
  for (const char* hidden : {"caraEnemigo", "fondoEnemigo", "textoEnemigo"}) EXPECT_FALSE(find(hidden)) << hidden;
  // His death: music off, his cry and Saint6, his body lying, the crystal.
  EXPECT_TRUE(rec().dead(1));
  EXPECT_EQ(jefe()->sequence(), "muerto");
  EXPECT_TRUE(jefe()->isVisible);
  EXPECT_FALSE(pf::Physics::hasBody(jefe()));
  EXPECT_EQ(plays("audio/SE/ShadowMan_Cry.mp3"), 1);
  EXPECT_EQ(plays("audio/SE/Saint6.mp3"), 1);
  EXPECT_EQ(stops(), stopsBefore + 1) << "his music ends";
  EXPECT_TRUE(find("Crystal"));
}

TEST_F(ShadowMan, ThePrisonerIsTheHerosFriendAndNeverTheHeroHimself) {
  struct Caso {
    const char* heroe;
    const char* hoja;
  };
  for (const Caso& c : {Caso{"Cron", "charas/Gren.png"}, Caso{"Sol", "charas/Gren.png"},
                        Caso{"Gren", "charas/Sol.png"}, Caso{"Vira", "charas/Gren.png"}}) {
    SCOPED_TRACE(c.heroe);
    presetSave("PJ.txt", c.heroe);
    if (std::string(c.heroe) != "Cron" && std::string(c.heroe) != "Sol") presetSave(std::string(c.heroe) + "_unlock.txt", "1");
    bootBoss("level20", 20, "BossShadow", 1);
    ASSERT_EQ(game().PJ, c.heroe);
    auto* s = roomAs<ShadowManScene>();
    ASSERT_TRUE(s);
    const auto& p = s->prisionero();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->currentSheet()->file(), c.hoja);
    EXPECT_EQ(p->title, "Gren");
    EXPECT_TRUE(p->shownOnStage());
    EXPECT_TRUE(pf::Physics::hasBody(p));
    EXPECT_FLOAT_EQ(p->x, 336);
    EXPECT_FLOAT_EQ(p->y, 80);
    EXPECT_EQ(p->sequence(), "walking_down");
    EXPECT_FALSE(p->isPlaying());
  }
}

TEST_F(ShadowMan, TheCrystalWaitsForTheSwordAndTheBallToBePutAway) {
  fightFrozen();
  calm(1);
  rec().EnemyHP[1] = 0;
  step();
  ASSERT_TRUE(room()->crystal()->isVisible);
  // On the crystal with the sword out: not taken until it is put away.
  turnAt("flechaArriba", kKeepCrystal.x, kKeepCrystal.y + 100);
  pressAttack();
  step();
  ASSERT_TRUE(weapon()->isVisible);
  put(heroe(), kKeepCrystal.x, kKeepCrystal.y);
  step(2);
  ASSERT_FALSE(room()->finNivel());
  releaseAttack();
  LevelScene* r = room();   // the victory scene is current from the frame it is taken
  const auto arma = weapon();
  ASSERT_GT(framesUntil([&] { return r->finNivel(); }, 30), 0);
  EXPECT_FALSE(arma->isVisible) << "taken once the sword is away";
  EXPECT_TRUE(asked("victoryLvl20"));
  EXPECT_EQ(plays("audio/SE/Up3.mp3"), 1);
  EXPECT_TRUE(stepUntilScene("victoryLvl20"));

  // The current ball slot showing holds it too.
  fightFrozen();
  calm(1);
  rec().EnemyHP[1] = 0;
  step();
  const HeroRig& rig = room()->hero();
  const auto slot = rig.PJEnergyBall.at(rig.indiceBola);
  slot->isVisible = true;
  put(heroe(), kKeepCrystal.x, kKeepCrystal.y);
  step(5);
  r = room();
  ASSERT_FALSE(r->finNivel());
  slot->isVisible = false;
  step();
  EXPECT_TRUE(r->finNivel());
  EXPECT_TRUE(asked("victoryLvl20"));
}

TEST_F(ShadowMan, AContinueBuildsAFreshFightAndKeepsProgressAndBossLevel) {
  fightFrozen("level20", 29, 2);
  put(heroe(), kKeepStart.x, kKeepStart.y);
  EXPECT_EQ(rec().EnemyHPMax[1], 400);
  rec().EnemyHP[1] = 40;
  const pf::OwnerId was = room()->ownerId();
  dieByRestart();
  waitForPrompt();
  tapTitle("continueSiButton");
  EXPECT_EQ(game().level, "level20");
  LevelScene* again = nextVisit(was);
  ASSERT_TRUE(again);
  EXPECT_EQ(scene(), "level20");
  EXPECT_EQ(game().continue_, 1);
  EXPECT_EQ(rec().EnemyHP[1], 400);
  EXPECT_EQ(rec().EnemyHPMax[1], 400);
  EXPECT_FALSE(jefe()->isVisible);
  EXPECT_EQ(textOf("textoJefe"), "Level Boss : 2");
  EXPECT_EQ(readSave("W.txt"), "29");
  EXPECT_EQ(readSave("BossShadow.txt"), "2");
  EXPECT_TRUE(openDialogue()) << "the prisoner calls again";
}

TEST_F(ShadowMan, CronWinsTheFirstFightWithTheUpgradesHisGoldBuys) {
  for (unsigned long long seed : {81ULL, 82ULL, 83ULL}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    presetCronShadowMan();
    ASSERT_TRUE(enterBossFromWorldMap(*this, "level20", seed));
    ASSERT_EQ(game().Atack, 18);
    ASSERT_EQ(game().HPMax, 200);
    ASSERT_EQ(game().Skill, 0);
    ASSERT_EQ(game().mode, "normal");
    ASSERT_TRUE(playShadowMan());
    EXPECT_GT(hpAlGanar, 0);
    EXPECT_TRUE(stepUntilScene("victoryLvl20"));
    std::printf("[ level20 (seed %llu) won with %d of %d HP left ]\n", seed, hpAlGanar, game().HPMax);
    shutdown();
  }
}

// The scripted win over many seeds, for measuring the route:
//   OSTREVIA_BOSS_SEEDS=201-220 game_tests --gtest_also_run_disabled_tests --gtest_filter='*Sweep*'
TEST_F(ShadowMan, DISABLED_SweepTheScriptedWinOverSeeds) {
  int won = 0, played = 0;
  std::string lost;
  for (unsigned long long seed : bossSweepSeeds()) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    presetCronShadowMan();
    ASSERT_TRUE(enterBossFromWorldMap(*this, "level20", seed));
    const int f0 = pf::Engine::frame();
    const bool ok = playShadowMan();
    ++played;
    won += ok;
    if (!ok) (lost += ' ') += std::to_string(seed);
    std::printf("  level20 seed %llu: %s in %.1f s, HP %d of %d\n", seed, ok ? "won" : "LOST",
                (pf::Engine::frame() - f0) / 30.0, ok ? hpAlGanar : game().HP, game().HPMax);
    shutdown();
  }
  std::printf("[ level20: won %d of %d;%s%s ]\n", won, played, lost.empty() ? " none lost" : " lost:", lost.c_str());
}

TEST_F(ShadowMan, EveryWayOutLeavesNothingOfTheFightRunning) {
  // YES and NO: a death in a running fight, his ball and its turn under way.
  for (Salida way : {Salida::Si, Salida::No}) {
    SCOPED_TRACE(nombreSalida(way));
    fightFrozen();
    put(heroe(), kKeepStart.x, kKeepStart.y);
    expectLeavesNothing(*this, way, {"audio/SE/ShadowMan_Skill1.mp3", "audio/SE/Slash2.mp3"});
  }
  // The crystal the very frame a ball has struck: its period, its turn and
  // the hero's tint all still due.
  fightFrozen();
  calm(1);
  put(heroe(), kShadowManTile.x - 100, kShadowManTile.y);
  const auto b = bolaSprite();
  ASSERT_GT(framesUntil([&] { return !b->isVisible; }, 30), 0);
  rec().EnemyHP[1] = 0;
  step();
  ASSERT_TRUE(room()->crystal()->isVisible);
  LevelScene* r = room();
  const pf::OwnerId owner = r->ownerId();
  ASSERT_GT(pf::Tweens::count(owner), 0);
  put(heroe(), kKeepCrystal.x, kKeepCrystal.y);
  step();
  ASSERT_TRUE(r->finNivel());
  expectNothingLeftOf(owner);
  EXPECT_EQ(scene(), "victoryLvl20");
}

TEST_F(ShadowMan, ScreenshotOfTheFightWithHisBallInFlight) {
  bootBoss("level20", 20, "BossShadow", 1);
  ASSERT_TRUE(walkUpToDialogue(kKeepStart.x, 230));
  ASSERT_TRUE(closeDialogue());
  step(6);
  const auto b = bolaSprite();
  ASSERT_TRUE(b->shownOnStage());
  auto [bx, by] = b->parentToContent(b->x, b->y);
  EXPECT_TRUE(bx > 0 && bx < pf::Display::contentWidth && by > 0 && by < pf::Display::contentHeight)
      << "the ball on the screen at (" << bx << ", " << by << ")";
  EXPECT_TRUE(jefe()->shownOnStage());
  screenshot("bosses_level20_ball");
}

}  // namespace
}  // namespace ostrevia::testing
