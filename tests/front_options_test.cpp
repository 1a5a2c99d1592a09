// The menu and the options screen: language flags, volume steps, timer
// mode, leaving once, teardown, and the menu's music hand-over.
#include <algorithm>

#include "front_checks.h"
#include "languages/texts.h"
#include "screens/upgrade_texts.h"

namespace ostrevia {
namespace {

using namespace front;

using FrontOptions = FrontScreen;

TEST_F(FrontOptions, LanguageFlagsChangeEveryLaterScreen) {
  boot("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(textOf("adventureButtonText"), "Adventure");
  // The roster and the upgrade screen stay loaded once shown: shown in
  // English first, they must not keep it.
  tapTitle("myHeroesButton");
  ASSERT_TRUE(stepUntilScene("myHeroes"));
  EXPECT_EQ(textOf("myHeroesTittle"), idiomaControl("en").myHeroesTittle);
  tapTitle("upgradeButton");
  ASSERT_TRUE(stepUntilScene("upgrade"));
  tapTitle("backButton");
  ASSERT_TRUE(stepUntilScene("myHeroes"));
  tapTitle("backButton");
  ASSERT_TRUE(stepUntilScene("menu"));
  tapTitle("optionsButton");
  ASSERT_TRUE(stepUntilScene("options"));
  EXPECT_EQ(textOf("volumenText"), "Volume");

  tapTitle("banderaES");
  EXPECT_EQ(readSave("I.txt"), "es");
  // The old and the new screen are both called options, so waiting for the name cannot tell them
  // apart; the 20 frames carry the test past the change first.
  step(20);   // 50 ms, then the screen fades out and in again
  ASSERT_TRUE(stepUntilScene("options"));
  EXPECT_EQ(textOf("volumenText"), "Volumen");
  EXPECT_NE(find("seleccionES"), nullptr);
  EXPECT_EQ(find("seleccionEN"), nullptr);

  tapTitle("banderaFR");
  step(20);
  ASSERT_TRUE(stepUntilScene("options"));
  EXPECT_EQ(textOf("modoText"), "Mode de jeu");
  EXPECT_EQ(readSave("I.txt"), "fr");
  const Texts& fr = idiomaControl("fr");
  tapTitle("creditosButton");
  ASSERT_TRUE(stepUntilScene("creditos"));
  EXPECT_EQ(textOf("creditosRolesText"), fr.creditosRolesText);
  tapTitle("backButton");
  ASSERT_TRUE(stepUntilScene("options"));
  tapTitle("backButton");
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(textOf("adventureButtonText"), "Aventure");
  // Checked only after the way back to the menu, when neither screen is showing any more; the
  // check also requires both to be still loaded.
  expectTornDown("options");
  expectTornDown("creditos");

  // The screens not yet visited since the flag are French as well.
  tapTitle("adventureButton");
  ASSERT_TRUE(stepUntilScene("worldMap"));
  EXPECT_EQ(textOf("worldMapText"), fr.worldMapText);
  tapTitle("botonMenuMapa");
  ASSERT_TRUE(stepUntilScene("menu"));
  tapTitle("myHeroesButton");
  ASSERT_TRUE(stepUntilScene("myHeroes"));
  EXPECT_EQ(textOf("myHeroesTittle"), fr.myHeroesTittle);
  tapTitle("upgradeButton");
  ASSERT_TRUE(stepUntilScene("upgrade"));
  // The expected entry is looked up through the current hero's class, so the check compares the
  // language without fixing which hero is selected.
  EXPECT_EQ(textOf("InformacionCLASE"), item(fr.clase, claseHeroe(game().PJ).entradaClase));
}

// The menu and options labels that the game fixes in every language.
TEST_F(FrontOptions, SpanishAndFrenchMenuAndOptionsLabels) {
  // The language comes from the save here, not from a flag, so this also covers a boot that starts
  // in Spanish.
  presetSave("I.txt", "es");
  boot("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(textOf("adventureButtonText"), "Aventura");
  EXPECT_EQ(textOf("deathMatchButtonText"), "Retos");
  EXPECT_EQ(textOf("myHeroesButtonText"), "Mis Heroes");
  tapTitle("optionsButton");
  ASSERT_TRUE(stepUntilScene("options"));
  EXPECT_EQ(textOf("volumenText"), "Volumen");
  EXPECT_EQ(textOf("conectadoText"), "Usuario NO conectado a Google Play Games");

  tapTitle("banderaFR");
  step(20);
  ASSERT_TRUE(stepUntilScene("options"));
  EXPECT_EQ(textOf("volumenText"), "Le volume");
  EXPECT_EQ(textOf("conectadoText"), "Utilisateur non connecte a Google Play Games");
  // The connected label is not on screen in this run, so its text is read from the table for the
  // game's current language, which the flag has just made French.
  EXPECT_EQ(idiomaControl(game()).googleONText, "Utilisateur connecte a Google Play Games");
  tapTitle("backButton");
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(textOf("adventureButtonText"), "Aventure");
  EXPECT_EQ(textOf("deathMatchButtonText"), "Defis");
  EXPECT_EQ(textOf("myHeroesButtonText"), "Mes Heros");
}

TEST_F(FrontOptions, VolumeStepsAndModeWriteTheirFiles) {
  boot("options");
  ASSERT_TRUE(stepUntilScene("options"));
  EXPECT_NE(find("volumenRaya5"), nullptr);
  tapTitle("volumenMas");   // at "1": nothing
  EXPECT_FALSE(played("Chime2"));
  // Either outcome is fine at the top step: no file written at all, or one that still holds "1".
  EXPECT_FALSE(saveExists("Volume.txt") && readSave("Volume.txt") != "1");

  // The saved values are compared as text, so "0.50" must keep its last zero. Each step down also
  // removes the highest bar left: the first writes "0.75" and drops volumenRaya5, the fifth writes
  // "0" and drops volumenRaya1.
  const char* pasos[] = {"0.75", "0.50", "0.25", "0.10", "0"};
  for (int i = 0; i < 5; ++i) {
    tapTitle("volumenMenos");
    EXPECT_EQ(readSave("Volume.txt"), pasos[i]);
    EXPECT_EQ(game().volumen, pasos[i]);
    EXPECT_EQ(find("volumenRaya" + std::to_string(5 - i)), nullptr);
  }
  EXPECT_FLOAT_EQ(pf::Audio::volume(), 0);
  EXPECT_EQ(find("volumenRaya1"), nullptr);
  // Going up from silence returns to the lowest audible step, "0.10", and brings back one bar.
  tapTitle("volumenMas");
  EXPECT_EQ(readSave("Volume.txt"), "0.10");
  EXPECT_FLOAT_EQ(pf::Audio::volume(), 0.1f);
  EXPECT_NE(find("volumenRaya1"), nullptr);

  tapTitle("EasyButton");
  EXPECT_EQ(readSave("Mode.txt"), "easy");
  EXPECT_EQ(game().mode, "easy");
  // The frame around the chosen mode is recognised by its position: it must share its x with the
  // easy label.
  EXPECT_EQ(find("margen")->x, find("modoEasyText")->x);
  EXPECT_EQ(textOf("explicacionText"), "Without time control. Enjoy the game without hurry !");

  // The mode decides the clock start of the next stage.
  tapTitle("backButton");
  ASSERT_TRUE(stepUntilScene("menu"));
  tapTitle("adventureButton");
  ASSERT_TRUE(stepUntilScene("worldMap"));
  EXPECT_EQ(textOf("etapaTexto"), "Forgotten Castle");
  tapTitle("botonJugar");
  // The request is recorded by the tap itself, so it can be checked even when level0 is not
  // registered; the clock start can be read only once that scene has been built.
  EXPECT_EQ(pf::SceneManager::requests().back(), "level0");
  if (pf::SceneManager::hasScene("level0")) {
    ASSERT_TRUE(stepUntilScene("level0"));
    EXPECT_EQ(game().secondsIni, 3600);
  }
}

TEST_F(FrontOptions, BackThenCreditsLeavesOnceAndNothingOutlivesTheScreen) {
  boot("options");
  ASSERT_TRUE(stepUntilScene("options"));
  // Positions are taken while the screen is whole, so the second tap can land on the credits
  // button's place after back has already been accepted. That late tap must add no request.
  auto back = find("backButton")->contentBounds();
  auto cred = find("creditosButton")->contentBounds();
  tap(back.x + back.w / 2, back.y + back.h / 2);
  tap(cred.x + cred.w / 2, cred.y + cred.h / 2);
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(askedCount("creditos"), 0);
  EXPECT_EQ(askedCount("menu"), 1);
  expectTornDown("options");
}

// Two fingers on back, released in one frame, then a third tap where it was.
TEST_F(FrontOptions, CreditsBackTappedAgainLeavesOnce) {
  boot("creditos");
  ASSERT_TRUE(stepUntilScene("creditos"));
  auto back = find("backButton")->contentBounds();
  tapTitleWithTwoFingers("backButton");
  tap(back.x + back.w / 2, back.y + back.h / 2);
  ASSERT_TRUE(stepUntilScene("options"));
  // Twenty more frames give a repeated request time to show up before the count is read. The test
  // booted into creditos, so the one request for options is the way out.
  step(20);
  EXPECT_EQ(askedCount("options"), 1);
  EXPECT_EQ(scene(), "options");
  expectTornDown("creditos");
}

TEST_F(FrontOptions, MenuLeavesOnceAndAdventureKeepsTheWorldMapsMusic) {
  boot("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  // The count is taken before the tap and subtracted later, so requests made earlier do not
  // matter.
  const int before = askedCount("worldMap");
  auto adv = find("adventureButton")->contentBounds();
  tap(adv.x + adv.w / 2, adv.y + adv.h / 2);
  EXPECT_NE(find("myHeroesButton"), nullptr) << "the release's own frame still shows the menu";
  step();
  EXPECT_EQ(find("myHeroesButton"), nullptr);   // the menu's objects are gone one frame later
  // The same spot is tapped again after the menu's objects are gone; this must not ask for
  // worldMap a second time.
  tap(adv.x + adv.w / 2, adv.y + adv.h / 2);
  ASSERT_TRUE(stepUntilScene("worldMap"));
  EXPECT_EQ(askedCount("worldMap") - before, 1);
  EXPECT_EQ(askedCount("myHeroes"), 0);
  // At 30 frames a second, 40 frames are about 1333 ms. Both screens play their music on channel
  // 1, so a stop left over from the menu would silence the world map's track.
  step(40);   // past the menu's delayed stop (700 ms)
  EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/Dream_Island.mp3");
  EXPECT_TRUE(pf::Audio::isChannelPlaying(1));
  expectTornDown("menu");
}

// Adventure's delayed stop belongs to that visit: back on the menu before it
// falls, the menu's music plays on.
TEST_F(FrontOptions, AQuickReturnFromTheWorldMapKeepsTheMenusMusic) {
  boot("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  tapTitle("adventureButton");
  ASSERT_TRUE(stepUntilScene("worldMap"));
  tapTitle("botonMenuMapa");
  ASSERT_TRUE(stepUntilScene("menu"));
  // The wait is long enough for the first visit's stop to fall due. Had it survived the return, it
  // would cut the music the menu has started again on the same channel.
  step(40);   // past the 700 ms of the stop
  EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/YawningSunlight.mp3");
  EXPECT_TRUE(pf::Audio::isChannelPlaying(1));
}

TEST_F(FrontOptions, MenuButtonForAMissingSceneLeavesTheMenuUsable) {
  boot("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  if (pf::SceneManager::hasScene("deathMatch")) GTEST_SKIP() << "challenges are in the game";
  tapTitle("deathMatchButton");
  step(10);
  EXPECT_EQ(scene(), "menu");
  // The request is recorded although no such scene exists. The menu must not count that as having
  // left: its objects stay, and another button still works.
  EXPECT_EQ(askedCount("deathMatch"), 1);
  ASSERT_NE(find("myHeroesButton"), nullptr);
  tapTitle("myHeroesButton");
  EXPECT_TRUE(stepUntilScene("myHeroes"));
}

TEST_F(FrontOptions, LeaderboardsAskedOnceAndExitQuits) {
  auto services = std::make_unique<pf::RecordingServices>();
  // Ownership moves to GameServices on install, so this plain pointer is kept for reading the
  // calls and must not be used after the install(nullptr) at the end.
  auto* rec = services.get();
  pf::GameServices::install(std::move(services));
  boot("menu");
  ASSERT_TRUE(stepUntilScene("menu"));
  // Both fingers are down before either lifts, and they lift in the opposite order within one
  // frame, so two releases reach the same button together. Only one call may result.
  pressTitle("leaderBoardsButton", 1);
  pressTitle("leaderBoardsButton", 2);
  step();
  releaseTitle("leaderBoardsButton", 2);
  releaseTitle("leaderBoardsButton", 1);
  step();
  // The match is on the whole recorded string, including the space after the call's name.
  EXPECT_EQ(std::count(rec->calls.begin(), rec->calls.end(), std::string("showLeaderboards ")), 1);
  EXPECT_EQ(scene(), "menu");
  tapTitle("exitButton");
  EXPECT_TRUE(pf::System::quitRequested());
  pf::GameServices::install(nullptr);
}

}  // namespace
}  // namespace ostrevia
