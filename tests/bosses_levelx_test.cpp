// levelX, the second ShadowMan fight that no scene enters, on the real scene:
// its Restart that leaves for the menu, its continue that goes on in level20,
// its 1000 HP ShadowMan on every entry, its own furniture and line by
// language, its skill button on the way in, and every way out.
#include <algorithm>
#include <string>

#include "levels/bosses/level_x.h"
#include "support/exits.h"
#include "support/shadow_route.h"

namespace ostrevia::testing {
namespace {

const char* const kLineaEn = "I am a prisioner !!! \nBe Carefull with ShadowMan, he is here !!!\n";
const char* const kLineaEs = "Estoy prisionera !!!\nTen cuidado con ShadowMan, está aquí !!!\n";

class LevelX : public ShadowFixture {
 protected:
  LevelXScene* levelX() { return roomAs<LevelXScene>(); }
  // A finger on Restart's place, shown or not.
  void touchRestart(pf::Phase phase) {
    const Valores& v = game().valores;
    if (phase == pf::Phase::Began) {
      press(v.mainMenuButtonX, v.mainMenuButtonY, 3);
    } else {
      release(v.mainMenuButtonX, v.mainMenuButtonY, 3);
    }
    step();
  }
  // ShadowMan's ball kills the hero in a frozen fight: the frame it strikes
  // leaves its tint, the prompt's delay and the ball's period all to come.
  void dieByHisBall() {
    calm(1);
    game().HP = 10;
    put(heroe(), kShadowManTile.x - 100, kShadowManTile.y);
    LevelScene* r = room();
    ASSERT_GT(framesUntil([&] { return r->finNivel(); }, 30), 0);
    ASSERT_EQ(game().HP, 0);
  }
  void expectNothingLeftOf(pf::OwnerId owner) {
    ShadowFixture::expectNothingLeftOf(owner);
    EXPECT_FALSE(pf::SceneManager::loaded("levelX")) << "it removes itself";
  }
};

TEST_F(LevelX, RestartLeavesForTheMenuWhenTheTouchEnds) {
  bootBoss("levelX", 20, "BossShadow", 1);
  const int hp = game().HP;
  touchRestart(pf::Phase::Began);
  step(3);
  EXPECT_EQ(scene(), "levelX");
  EXPECT_FALSE(room()->finNivel());
  EXPECT_EQ(game().HP, hp) << "it never kills the hero";
  const pf::OwnerId owner = room()->ownerId();
  LevelScene* r = room();
  touchRestart(pf::Phase::Ended);
  EXPECT_TRUE(r->finNivel());
  EXPECT_EQ(plays("audio/SE/Ice1.mp3"), 1);
  const auto& log = pf::Audio::log();
  EXPECT_NE(std::find(log.begin(), log.end(), "stop 1"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "stop 2"), log.end());
  EXPECT_TRUE(asked("menu"));
  EXPECT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(game().HP, hp);
  expectNothingLeftOf(owner);

  // Entered again in the same run: built afresh, whatever the first visit did.
  pf::SceneManager::gotoScene("levelX");
  ASSERT_TRUE(stepUntilScene("levelX"));
  ASSERT_TRUE(levelX());
  EXPECT_NE(room()->ownerId(), owner);
  EXPECT_FALSE(room()->finNivel());
  EXPECT_EQ(rec().EnemyHP[1], 1000);
}

TEST_F(LevelX, RestartDoesNothingDuringTheDialogueAndLeavesAfterADeath) {
  bootBoss("levelX", 20, "BossShadow", 1);
  freeze();
  ASSERT_TRUE(openDialogue());
  EXPECT_FALSE(find("botonMenu"));
  touchRestart(pf::Phase::Began);
  touchRestart(pf::Phase::Ended);
  EXPECT_FALSE(room()->finNivel());
  EXPECT_FALSE(asked("menu"));
  ASSERT_TRUE(boss()->dialogoAbierto());
  ASSERT_TRUE(closeDialogue());
  still(1);
  EXPECT_TRUE(find("botonMenu"));

  // Dead, the prompt up: Restart still goes to the menu, not to game over,
  // and the continue count stays.
  dieByHisBall();
  waitForPrompt();
  const pf::OwnerId owner = room()->ownerId();
  tapTitle("botonMenu");
  EXPECT_TRUE(stepUntilScene("menu"));
  EXPECT_FALSE(asked("gameOver"));
  EXPECT_FALSE(asked("continue"));
  EXPECT_EQ(game().continue_, 0);
  expectNothingLeftOf(owner);
}

TEST_F(LevelX, YesContinuesInLevel20WithItsOwnRules) {
  bootBoss("levelX", 29, "BossShadow", 2);
  freeze();
  put(heroe(), kKeepStart.x, 224);
  ASSERT_TRUE(startFight());
  still(1);
  dieByHisBall();
  waitForPrompt();
  const pf::OwnerId owner = room()->ownerId();
  tapTitle("continueSiButton");
  EXPECT_EQ(game().level, "level20");
  ASSERT_TRUE(stepUntilScene("level20"));
  EXPECT_TRUE(asked("continue"));
  EXPECT_FALSE(levelX());
  ASSERT_TRUE(roomAs<ShadowManScene>());
  EXPECT_EQ(rec().EnemyHPMax[1], 400) << "level20's stats at boss level 2";
  EXPECT_EQ(textOf("textoJefe"), "Level Boss : 2");
  EXPECT_EQ(game().continue_, 1);
  EXPECT_EQ(owned(owner), 0);
  EXPECT_FALSE(pf::SceneManager::loaded("levelX"));
}

TEST_F(LevelX, ItsFurnitureIsItsOwnAndItsLineFollowsTheLanguage) {
  struct Caso {
    const char* idioma;
    const char* linea;
    const char* panel;
    const char* si;
  };
  for (const Caso& c : {Caso{"en", kLineaEn, "elements/continue_en.png", "elements/siButton_en.png"},
                        Caso{"es", kLineaEs, "elements/continue_es.png", "elements/siButton_es.png"},
                        Caso{"fr", kLineaEn, "elements/continue_fr.png", "elements/siButton_fr.png"}}) {
    SCOPED_TRACE(c.idioma);
    presetSave("I.txt", c.idioma);
    bootBoss("levelX", 20, "BossShadow", 1);
    ASSERT_EQ(game().idioma, c.idioma);
    // Restart: the plain image, opaque, with no label; the hero HUD opaque
    // with bold centred texts; no boss level.
    auto menu = find("botonMenu");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->alpha, 1.0f);
    EXPECT_FALSE(find("textoMenu"));
    EXPECT_EQ(find("fondoHeroe")->alpha, 1.0f);
    for (const char* title : {"textoHPHeroe", "textoMPHeroe"}) {
      auto t = std::dynamic_pointer_cast<pf::Text>(find(title));
      ASSERT_TRUE(t) << title;
      EXPECT_EQ(t->options().font, pf::Font::SystemBold) << title;
      EXPECT_EQ(t->options().width, 0) << title;
      EXPECT_EQ(t->options().align, pf::Align::Center) << title;
    }
    EXPECT_EQ(textOf("textoHPHeroe"), "HP: 50 / 50");
    EXPECT_FALSE(find("textoJefe"));
    // The prompt: three images by language, hidden; no text of its own.
    const ContinuePrompt& p = levelX()->prompt();
    EXPECT_EQ(p.continueScreen->file(), c.panel);
    EXPECT_EQ(p.continueSiButton->file(), c.si);
    EXPECT_EQ(p.continueNoButton->file(), "elements/noButton.png");
    EXPECT_FALSE(p.continueText || p.continueSiText || p.continueNoText);
    for (const auto& o : {p.continueScreen, p.continueSiButton, p.continueNoButton}) EXPECT_FALSE(o->isVisible);
    // Its line, in a box 650 wide.
    freeze();
    ASSERT_TRUE(openDialogue());
    EXPECT_EQ(textOf("textoDialogo"), c.linea);
    EXPECT_FLOAT_EQ(find("cuadroDialogo")->contentBounds().w, 650);
    ASSERT_TRUE(closeDialogue());
    // The boss HUD: bold centred HP text on an opaque panel.
    auto t = std::dynamic_pointer_cast<pf::Text>(find("textoEnemigo"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "HP: ??? / ???");
    EXPECT_EQ(t->options().font, pf::Font::SystemBold);
    EXPECT_EQ(t->options().align, pf::Align::Center);
    EXPECT_EQ(t->options().width, 0);
    EXPECT_EQ(find("fondoEnemigo")->alpha, 1.0f);
    EXPECT_TRUE(find("caraEnemigo"));
  }
}

TEST_F(LevelX, TheSkillButtonServesOnTheWayInAndStepsAsideForTheDialogue) {
  struct Caso {
    int nivelSkill;   // Cron_Sk.txt
    bool shown;
  };
  for (const Caso& c : {Caso{1, false}, Caso{2, true}}) {
    SCOPED_TRACE("skill level " + std::to_string(c.nivelSkill));
    presetSave("Cron_Sk.txt", std::to_string(c.nivelSkill));
    bootBoss("levelX", 20, "BossShadow", 1);
    freeze();
    EXPECT_EQ(static_cast<bool>(find("botonEnergyBall")), c.shown);
    EXPECT_FALSE(find("botonAtaque"));
    if (c.shown) {
      // A ball cast below the line meets the hidden ShadowMan and hits him.
      turnAt("flechaDerecha", kShadowManTile.x - 100, kShadowManTile.y + 32);
      pressSkill();
      step();
      releaseSkill();
      EXPECT_EQ(game().MP, game().MPMax - 10);
      ASSERT_GT(framesUntil([&] { return rec().EnemyHP[1] < 1000; }, 30), 0);
      EXPECT_EQ(rec().EnemyHP[1], 1000 - game().Power);
      EXPECT_FALSE(jefe()->isVisible);
      EXPECT_EQ(textOf("textoEnemigo"), "HP: 1000 / " + std::to_string(1000 - game().Power));
      EXPECT_FALSE(boss()->dialogoVisto());
      put(heroe(), kKeepStart.x, kKeepStart.y);
      step();
    }
    ASSERT_TRUE(openDialogue());
    EXPECT_FALSE(find("botonEnergyBall"));
    ASSERT_TRUE(closeDialogue());
    EXPECT_EQ(static_cast<bool>(find("botonEnergyBall")), c.shown);
    EXPECT_TRUE(find("botonAtaque"));
  }
}

TEST_F(LevelX, ASkillLetGoWhileTheBoxIsOpenStaysLetGoAndItsConsoleLineNamesLevel20) {
  presetSave("Cron_Sk.txt", "2");
  bootBoss("levelX", 20, "BossShadow", 1);
  EXPECT_TRUE(consoleHas("level = \tlevel20"));
  EXPECT_FALSE(consoleHas("level = \tlevelX"));
  freeze();
  put(heroe(), kKeepStart.x, kKeepStart.y);
  game().MP = game().MPMax = 200;
  pressSkill();
  step();
  ASSERT_EQ(game().MP, 190);
  ASSERT_TRUE(openDialogue());
  ASSERT_FALSE(find("botonEnergyBall")) << "the box hides the skill button";
  // The finger lifts where the hidden button is, while the box is open.
  const Valores& v = game().valores;
  release(v.botonSkill1X, v.botonSkill1Y, 2);
  step();
  EXPECT_FALSE(room()->accionState().usandoSkill);
  const int mp = game().MP;
  ASSERT_TRUE(closeDialogue());
  step(90);
  EXPECT_EQ(game().MP, mp) << "no cast after the skill was let go";
}

TEST_F(LevelX, EveryWayOutLeavesNothingOfTheFightRunning) {
  // The crystal, ShadowMan just dead, his last ball's turn and period still due.
  bootBoss("levelX", 20, "BossShadow", 1);
  freeze();
  put(heroe(), kKeepStart.x, 224);
  ASSERT_TRUE(startFight());
  still(1);
  put(heroe(), kKeepStart.x, kKeepStart.y);
  rec().EnemyHP[1] = 0;
  step();
  ASSERT_TRUE(bola()->timer().active());
  expectLeavesNothing(*this, Salida::Cristal, {"audio/SE/ShadowMan_Skill1.mp3"});
  EXPECT_TRUE(stepUntilScene("victoryLvl20"));
  EXPECT_FALSE(pf::SceneManager::loaded("levelX"));
  // YES, NO, and Restart the frame after a fatal ball.
  for (const char* salida : {"continueSiButton", "continueNoButton", "botonMenu"}) {
    SCOPED_TRACE(salida);
    bootBoss("levelX", 20, "BossShadow", 1);
    freeze();
    put(heroe(), kKeepStart.x, 224);
    ASSERT_TRUE(startFight());
    still(1);
    dieByHisBall();
    const pf::OwnerId owner = room()->ownerId();
    ASSERT_GT(pf::Timers::count(owner), 0);
    if (std::string(salida) == "botonMenu") {
      tapTitle(salida);
    } else {
      waitForPrompt();
      tapTitle(salida);
    }
    expectNothingLeftOf(owner);
    EXPECT_EQ(scene(), std::string(salida) == "continueSiButton" ? "level20"
                       : std::string(salida) == "continueNoButton" ? "gameOver"
                                                                   : "menu");
  }
}

TEST_F(LevelX, ScreenshotOfTheFight) {
  presetSave("Cron_Sk.txt", "2");
  bootBoss("levelX", 20, "BossShadow", 1);
  ASSERT_TRUE(walkUpToDialogue(kKeepStart.x, 230));
  ASSERT_TRUE(closeDialogue());
  step(8);
  EXPECT_TRUE(jefe()->shownOnStage());
  EXPECT_TRUE(bolaSprite()->shownOnStage());
  for (const char* hud : {"botonMenu", "fondoHeroe", "textoHPHeroe", "fondoEnemigo", "textoEnemigo", "botonEnergyBall"})
    EXPECT_TRUE(find(hud)) << hud;
  screenshot("bosses_levelX");
}

}  // namespace
}  // namespace ostrevia::testing
