// The tutorial's clock and its five lessons on the real scene: the clock
// started at every entry and frozen while a box is open, the first box at
// 500 ms with the arrows dead until it closes, the four places at their
// edges, each lesson once and in any order, two boxes open at once, and the
// buttons each lesson brings.
#include <string>
#include <vector>

#include "languages/texts.h"
#include "support/tutorial_support.h"

namespace ostrevia::testing {
namespace {

using TutorialLessons = TutorialFixture;

TEST_F(TutorialLessons, EveryEntryStartsItsOwnClockAndEveryLessonAgain) {
  struct Case {
    const char* mode;
    int seconds;
    const char* shown;
    float alpha;
  };
  for (const Case& c : {Case{"normal", 90, "01:30", 1}, Case{"easy", 3600, "60:00", 0.01f}}) {
    SCOPED_TRACE(c.mode);
    presetSave("Mode.txt", c.mode);
    boot("gameOver");
    game().secondsLeft = 7;   // what a stage left behind
    pf::SceneManager::gotoScene("tutorial", pf::Effect::Fade, 800);
    ASSERT_TRUE(stepUntilScene("tutorial", 60));
    EXPECT_EQ(game().secondsIni, c.seconds);
    EXPECT_EQ(clockText(), c.shown);
    EXPECT_FLOAT_EQ(find("relojTexto")->alpha, c.alpha);
    EXPECT_EQ(textOf("textoNivel"), "tutorial");
    shutdown();
  }
  // After YES the tutorial is built afresh: the clock and box 1 again.
  bootTutorial();
  pastFirstBox();
  step(90);
  EXPECT_EQ(clockText(), "01:27");
  const pf::OwnerId first = room()->ownerId();
  dieByRestart();
  waitForPrompt();
  tapTitle("continueSiButton");
  EXPECT_EQ(game().level, "tutorial");
  ASSERT_TRUE(nextVisit(first));
  EXPECT_EQ(clockText(), "01:30");
  EXPECT_EQ(game().secondsLeft, 90);
  EXPECT_GE(untilBox(), 0);
  EXPECT_FALSE(tutorial()->pasoDisparado(2));
}

TEST_F(TutorialLessons, TheTitleIsTheTableEntryInEachLanguage) {
  for (const char* idioma : {"en", "es", "fr"}) {
    bootTutorial("normal", idioma);
    EXPECT_EQ(textOf("textoNivel"), item(idiomaControl(idioma).victoryText, 25)) << idioma;
    EXPECT_EQ(std::dynamic_pointer_cast<pf::Text>(find("textoNivel"))->options().font, pf::Font::System) << idioma;
    shutdown();
  }
}

TEST_F(TutorialLessons, TheFirstBoxOpensAtHalfASecondAndTheArrowsAreDeadUntilItCloses) {
  bootTutorialFrozen();
  const int built = pf::Engine::frame();
  const float y0 = heroe()->y;
  for (const char* a : {"flechaArriba", "flechaAbajo", "flechaIzquierda", "flechaDerecha"})
    EXPECT_FLOAT_EQ(find(a)->alpha, 0) << a;
  // The pad does nothing before the box ...
  pressTitle("flechaAbajo");
  step(5);
  releaseTitle("flechaAbajo");
  EXPECT_FLOAT_EQ(heroe()->y, y0);
  ASSERT_GE(untilBox(), 0);
  EXPECT_EQ(pf::Engine::frame() - built, 15);   // 500 ms at 30 frames a second
  // ... nor while it is open, however long.
  EXPECT_FLOAT_EQ(walkedDown(60), 0);
  auto box = find("cuadroDialogo");
  EXPECT_FLOAT_EQ(box->width(), 616);
  EXPECT_FLOAT_EQ(box->height(), 252);
  EXPECT_FLOAT_EQ(box->x, 280);
  EXPECT_FLOAT_EQ(box->y, 210);
  EXPECT_EQ(textOf("textoDialogo"), item(idiomaControl("en").introText, 16));
  EXPECT_EQ(plays("audio/SE/Chime2.mp3"), 1);
  // A touch elsewhere, or a touch that ends on it, leaves it open.
  release(280, 210);
  step();
  EXPECT_TRUE(boxOpen());
  closeBox();
  EXPECT_FALSE(boxOpen());
  EXPECT_EQ(plays("audio/SE/Cancel1.mp3"), 1);
  for (const char* a : {"flechaArriba", "flechaAbajo", "flechaIzquierda", "flechaDerecha"})
    EXPECT_FLOAT_EQ(find(a)->alpha, 1) << a;
  EXPECT_FLOAT_EQ(walkedDown(10), 10 * game().Speed);
}

TEST_F(TutorialLessons, TheClockStandsStillWhileABoxIsOpen) {
  bootTutorialFrozen();
  ASSERT_GE(untilBox(), 0);
  step(300);
  EXPECT_EQ(clockText(), "01:30");
  EXPECT_EQ(game().secondsLeft, 90);
  closeBox();
  EXPECT_GT(nextTick(), 0);
  EXPECT_EQ(clockText(), "01:29");
  heroAt({640, 992});
  ASSERT_GE(untilBox(), 0);
  step(15);
  const std::string before = clockText();
  step(600);
  EXPECT_EQ(clockText(), before);
  closeBox();
  step(31);
  EXPECT_NE(clockText(), before);
}

// Each place, a hair before its edge and on it (map pixels of the hero's centre).
TEST_F(TutorialLessons, EachLessonOpensOnceAtTheEdgeOfItsPlace) {
  struct Case {
    int paso;
    Point before, at;
  };
  const Case cases[] = {
      {2, {639.9f, 992}, {640, 992}},
      {3, {999.9f, 992}, {1000, 992}},
      {4, {2432, 260.1f}, {2432, 260}},
      {5, {500.1f, 220}, {500, 220}},
      {5, {500, 220.1f}, {500, 220}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("lesson " + std::to_string(c.paso) + " at (" + std::to_string(c.at.x) + ", " +
                 std::to_string(c.at.y) + ")");
    bootTutorialFrozen();
    pastFirstBox();
    heroAt(c.before);
    step(3);
    EXPECT_FALSE(tutorial()->pasoDisparado(c.paso));
    heroAt(c.at);
    step();
    EXPECT_TRUE(tutorial()->pasoDisparado(c.paso));
    step();
    EXPECT_TRUE(tutorial()->cuadroAbierto(c.paso));
    EXPECT_EQ(textOf("textoDialogo").empty(), false);
    closeAllBoxes();
    // Back out and in again: no second box.
    heroAt(c.before);
    step(2);
    heroAt(c.at);
    step(3);
    EXPECT_FALSE(boxOpen());
    shutdown();
  }
}

TEST_F(TutorialLessons, TheLessonsComeInAnyOrderEachOnce) {
  bootTutorialFrozen();
  pastFirstBox();
  const auto& intro = idiomaControl("en").introText;
  // The last place first: lesson 5 (and with it lesson 4, y <= 260), then 2 and 3.
  heroAt({480, 200});
  step(2);
  EXPECT_TRUE(tutorial()->cuadroAbierto(4));
  EXPECT_TRUE(tutorial()->cuadroAbierto(5));
  EXPECT_FALSE(tutorial()->pasoDisparado(2));
  closeAllBoxes();
  heroAt({1100, 992});
  step(2);
  EXPECT_TRUE(tutorial()->cuadroAbierto(2));
  EXPECT_TRUE(tutorial()->cuadroAbierto(3));
  // The box on top is the later one.
  EXPECT_EQ(textOf("textoDialogo"), item(intro, 18));
  closeAllBoxes();
  for (int n = 1; n <= kPasosDialogo; ++n) EXPECT_TRUE(tutorial()->pasoDisparado(n)) << n;
  // Every place once more: nothing opens.
  for (Point p : {Point{480, 200}, Point{1100, 992}, Point{2432, 250}}) {
    heroAt(p);
    step(3);
    EXPECT_FALSE(boxOpen());
  }
  EXPECT_EQ(plays("audio/SE/Chime2.mp3"), 5);
}

TEST_F(TutorialLessons, TwoBoxesOpenAtOnceHoldTheControlsUntilTheLastOneCloses) {
  bootTutorialFrozen();
  pastFirstBox();
  const pf::OwnerId owner = room()->ownerId();
  const int listeners = pf::Runtime::count(owner);
  // Two places reached in one frame.
  heroAt({1000, 992});
  step(3);
  ASSERT_EQ(tutorial()->cuadrosAbiertos(), 2);
  EXPECT_TRUE(tutorial()->controlesPausados());
  closeBox();
  EXPECT_EQ(tutorial()->cuadrosAbiertos(), 1);
  EXPECT_TRUE(tutorial()->controlesPausados());
  EXPECT_FLOAT_EQ(walkedDown(10), 0);
  const std::string clock = clockText();
  step(60);
  EXPECT_EQ(clockText(), clock);
  // A third box opens while one is still open.
  heroAt({1000, 250});
  step(3);
  EXPECT_EQ(tutorial()->cuadrosAbiertos(), 2);
  closeBox();
  EXPECT_TRUE(tutorial()->controlesPausados());
  closeBox();
  EXPECT_FALSE(tutorial()->controlesPausados());
  // The hero's step and the pad came back once each: one step a frame.
  EXPECT_FLOAT_EQ(walkedDown(10), 10 * game().Speed);
  // Three triggers gone, the chase added: one fewer listener than before.
  EXPECT_EQ(pf::Runtime::count(owner), listeners - 3 + 1);
}

TEST_F(TutorialLessons, TheActionButtonComesWithLessonThreeTheAttackButtonWithFourTheSkillButtonNever) {
  presetSave("Cron_Sk.txt", "4");
  bootTutorialFrozen();
  ASSERT_GT(game().Skill, 0);
  auto hidden = [this](const char* t) { return !find(t); };
  EXPECT_TRUE(hidden("botonAccion") && hidden("botonAtaque") && hidden("botonEnergyBall"));
  pastFirstBox();
  heroAt({700, 992});
  step(2);
  closeBox();
  EXPECT_TRUE(hidden("botonAccion") && hidden("botonAtaque"));
  heroAt({1000, 992});
  step(2);
  EXPECT_TRUE(hidden("botonAccion"));
  closeBox();
  EXPECT_FALSE(hidden("botonAccion"));
  EXPECT_TRUE(hidden("botonAtaque"));
  heroAt({1000, 250});
  step(2);
  EXPECT_TRUE(hidden("botonAtaque"));
  closeBox();
  EXPECT_FALSE(hidden("botonAtaque"));
  heroAt({400, 200});
  step(2);
  closeBox();
  EXPECT_TRUE(hidden("botonEnergyBall"));
  EXPECT_FLOAT_EQ(find("botonAccion")->alpha, 1);
  EXPECT_FLOAT_EQ(find("botonAtaque")->alpha, 1);
}

}  // namespace
}  // namespace ostrevia::testing
