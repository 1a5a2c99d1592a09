// A first run of the whole game from an empty save folder, with a finger on
// the real controls: the language, the opening story box by box, the world
// map with the tutorial open, the tutorial won and its victory, the world
// map with stage one open, stage one won room by room and its victory; the
// save folder holds, after each victory, the progress and gold it showed.
#include <cstdio>

#include "support/stage1_play.h"
#include "support/tutorial_route.h"

namespace ostrevia::testing {
namespace {

class FirstRun : public TutorialPlayer<Stage1Player> {
 protected:
  // Taps the dialogue box as soon as one is open; false when none comes.
  bool tocarCuadro(int maxFrames = 300) {
    for (int i = 0; i < maxFrames && !find("cuadroDialogo"); ++i) step();
    if (!find("cuadroDialogo")) return false;
    tapTitle("cuadroDialogo");
    return true;
  }

  // Waits for the victory's button and takes it back to the world map.
  bool salirDeVictoria(const std::string& nombre) {
    if (!stepUntilScene(nombre, 120)) return false;
    for (int i = 0; i < 30 * 15 && !find("botonWorldMap"); ++i) step();
    if (!find("botonWorldMap")) return false;
    tapTitle("botonWorldMap");
    return stepUntilScene("worldMap", 200);
  }

  void jugarNodo(const std::string& escena) {
    step(60);   // the map's fade
    tapTitle("botonJugar");
    ASSERT_TRUE(stepUntilScene(escena, 200)) << escena;
  }
};

TEST_F(FirstRun, FromAnEmptySaveFolderThroughTheStoryTheTutorialAndStageOne) {
  boot();
  ASSERT_TRUE(stepUntilScene("language"));
  tapTitle("okButton");
  ASSERT_TRUE(stepUntilScene("intro1", 200));

  // The story: three boxes, two, two, then the last card.
  const char* escenas[] = {"intro1", "intro1", "intro1", "intro2", "intro2", "intro3", "intro3", "intro4"};
  for (const char* e : escenas) {
    ASSERT_TRUE(tocarCuadro(400)) << "a box in " << e << ", running " << scene();
  }
  ASSERT_TRUE(stepUntilScene("worldMap", 200));
  EXPECT_EQ(readSave("W.txt"), "1");
  step(60);
  EXPECT_EQ(textOf("etapaTexto"), "Tutorial");

  jugarNodo("tutorial");
  ASSERT_TRUE(room());
  ASSERT_TRUE(playTutorial()) << "the tutorial is won";
  ASSERT_TRUE(salirDeVictoria("victoryLvlTutorial"));
  EXPECT_EQ(readSave("W.txt"), "9");
  EXPECT_EQ(readSave("G.txt"), "5");
  step(60);
  EXPECT_EQ(textOf("etapaTexto"), "Forgotten Castle");

  jugarNodo("level0");
  const std::vector<Visit> visits = playStage();
  ASSERT_EQ(visits.size(), 10u);
  ASSERT_TRUE(stepUntilScene("victoryLvl9", 200));
  const int oro = game().dinero;
  ASSERT_TRUE(salirDeVictoria("victoryLvl9"));
  EXPECT_EQ(readSave("W.txt"), "10");
  EXPECT_GT(game().dinero, oro);
  EXPECT_EQ(readSave("G.txt"), std::to_string(game().dinero));
  step(60);
  EXPECT_EQ(textOf("etapaTexto"), "Forgotten Knight");
  std::printf("  first run: gold %d, progress %s\n", game().dinero, readSave("W.txt").c_str());
}

}  // namespace
}  // namespace ostrevia::testing
