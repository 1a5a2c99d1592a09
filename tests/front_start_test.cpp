// Front end from launch: the first run's language choice and the later
// runs' way to the menu, driven headless through the real scenes.
#include <algorithm>

#include "support/game_fixture.h"

namespace ostrevia {
namespace {

using testing::GameFixture;

bool asked(const std::string& name) {
  const auto& r = pf::SceneManager::requests();
  return std::find(r.begin(), r.end(), name) != r.end();
}

class FrontStart : public GameFixture {};

TEST_F(FrontStart, FirstRunChoosesLanguageThenAsksForTheOpeningStory) {
  presetSave("I.txt", "es");   // left during the story last time: the screen starts from English
  boot();
  ASSERT_TRUE(stepUntilScene("language"));
  EXPECT_EQ((std::vector<std::string>{"splash", "loading", "language"}),
            std::vector<std::string>(pf::SceneManager::requests().begin(),
                                     pf::SceneManager::requests().begin() + 3));
  EXPECT_EQ(readSave("I.txt"), "en");
  EXPECT_NE(find("seleccionEN"), nullptr);
  EXPECT_EQ(find("seleccionES"), nullptr);

  tapTitle("banderaFR");
  EXPECT_EQ(readSave("I.txt"), "fr");
  EXPECT_EQ(game().idioma, "fr");
  EXPECT_NE(find("seleccionFR"), nullptr);
  EXPECT_EQ(find("seleccionEN"), nullptr);

  tapTitle("okButton");
  tapTitle("okButton");
  step(45);
  EXPECT_TRUE(asked("intro1"));
  if (!pf::SceneManager::hasScene("intro1")) {
    // The opening story is not in the game yet: the screen stays usable.
    EXPECT_EQ(scene(), "language");
    EXPECT_TRUE(consoleHas("intro1"));
    tapTitle("banderaES");
    EXPECT_EQ(readSave("I.txt"), "es");
  } else {
    EXPECT_TRUE(stepUntilScene("intro1"));
    EXPECT_EQ(pf::SceneManager::loaded("language"), nullptr);
    EXPECT_EQ(std::count(pf::SceneManager::requests().begin(), pf::SceneManager::requests().end(),
                         std::string("intro1")),
              1);
  }
}

TEST_F(FrontStart, LaterRunGoesFromLoadingToTheMenu) {
  presetSave("W.txt", "1");
  presetSave("I.txt", "es");
  presetSave("G.txt", "1234");
  boot();
  ASSERT_TRUE(stepUntilScene("menu"));
  EXPECT_FALSE(asked("language"));
  EXPECT_TRUE(asked("loading"));
  EXPECT_EQ(textOf("adventureButtonText"), "Aventura");
  EXPECT_EQ(textOf("dineroTexto"), "1234");
  EXPECT_EQ(pf::Audio::channelFile(1), "audio/BGM/YawningSunlight.mp3");
}

}  // namespace
}  // namespace ostrevia
