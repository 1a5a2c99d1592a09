// A scripted run from a fresh save: the language choice on the first
// launch, then, with progress 9 in "W.txt", the menu, the world map and the
// first room of stage one on the next launch. Touches come from a script of
// the engine (@TITLE resolves to the shown object's centre).
#include "support/game_fixture.h"

namespace ostrevia {
namespace {

using testing::GameFixture;

class FrontRun : public GameFixture {
 protected:
  // Plays `lines` ("tap @TITLE" ...) one every 20 frames from the next frame.
  void script(const std::vector<std::string>& lines) {
    std::string text;
    int at = pf::Engine::frame() + 1;
    for (const auto& l : lines) {
      text += "at " + std::to_string(at) + " " + l + "\n";
      at += 20;
    }
    std::string error;
    ASSERT_TRUE(pf::Engine::loadScriptText(text, &error)) << error;
  }
};

TEST_F(FrontRun, FreshSaveToLevel0) {
  boot();
  ASSERT_TRUE(stepUntilScene("language"));
  script({"tap @banderaES", "tap @okButton"});
  step(80);
  EXPECT_EQ(readSave("I.txt"), "es");
  EXPECT_EQ(pf::SceneManager::requests().back(), "intro1");
  EXPECT_EQ(readSave("W.txt"), "0");

  shutdown();
  presetSave("W.txt", "9");
  boot();
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_EQ(textOf("adventureButtonText"), "Aventura");
  script({"tap @adventureButton"});
  ASSERT_TRUE(stepUntilScene("worldMap"));
  EXPECT_EQ(textOf("etapaTexto"), "Castillo Olvidado");
  EXPECT_EQ(textOf("infoTexto"), "Niveles: 10");
  script({"tap @botonJugar"});
  step(25);
  EXPECT_EQ(pf::SceneManager::requests().back(), "level0");
  if (pf::SceneManager::hasScene("level0")) {
    ASSERT_TRUE(stepUntilScene("level0"));
    EXPECT_EQ(pf::SceneManager::loaded("worldMap"), nullptr);
    EXPECT_EQ(game().HP, game().HPMax);
  }
}

}  // namespace
}  // namespace ostrevia
