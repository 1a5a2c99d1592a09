// The tutorial played through on the real scene with fingers on the pad and
// the buttons, within its clock in normal mode with Cron at level 1, and the
// five boxes as the player sees them in English, Spanish and French.
#include <cstdio>
#include <string>

#include "languages/texts.h"
#include "support/tutorial_route.h"
#include "support/tutorial_support.h"

namespace ostrevia::testing {
namespace {

class TutorialPlaythrough : public TutorialPlayer<TutorialFixture> {};

TEST_F(TutorialPlaythrough, CronAtLevelOneWinsItWithinItsClock) {
  bootTutorial();
  ASSERT_EQ(game().PJ, "Cron");
  ASSERT_EQ(game().Speed, 4);
  const int frame0 = pf::Engine::frame();
  int cajas = 0;
  alVerCuadro = [&] { ++cajas; };
  ASSERT_TRUE(playTutorial());
  const double seconds = (pf::Engine::frame() - frame0) / 30.0;
  std::printf("  tutorial won in %.1f s of play, %d s left on its clock, HP %d\n", seconds, game().secondsLeft,
              game().HP);
  EXPECT_EQ(cajas, 5);
  EXPECT_GT(game().secondsLeft, 10 + 150 / 3) << "a third of the clock to spare";
  EXPECT_EQ(plays("audio/SE/Monster3.mp3"), 1) << "the monster killed on the way";
  EXPECT_GT(game().HP, 0);
  EXPECT_TRUE(stepUntilScene("victoryLvlTutorial", 120));
}

TEST_F(TutorialPlaythrough, TheFiveBoxesInEachLanguage) {
  for (const char* idioma : {"en", "es", "fr"}) {
    SCOPED_TRACE(idioma);
    bootTutorial("normal", idioma);
    int n = 0;
    alVerCuadro = [&] {
      ++n;
      EXPECT_EQ(textOf("textoDialogo"), item(idiomaControl(idioma).introText, 15 + n));
      screenshot(std::string("tutorial_box") + std::to_string(n) + "_" + idioma);
    };
    ASSERT_TRUE(playTutorial());
    EXPECT_EQ(n, 5);
    shutdown();
  }
}


// The tutorial over the seeds of OSTREVIA_STAGE_SEEDS (say "81-100"),
// undrawn, each run from the world map at progress 1 by the Tutorial's
// Play. Skipped without it.
TEST_F(TutorialPlaythrough, SweepOverSeeds) {
  sweepStage(*this, "the tutorial", [&](unsigned long long seed, SweepTally& tally) {
    presetSave("W.txt", "1");
    presetSave("Mode.txt", "normal");
    ASSERT_TRUE(playFromWorldMap("", "tutorial", seed));
    const bool won = playTutorial() && game().secondsLeft > 10;
    tally.add("tutorial", won, seed, game().secondsLeft);
  });
}

}  // namespace
}  // namespace ostrevia::testing
