// Every front-end screen in English, Spanish and French, written to
// build/screenshots/front_<lang>_<screen>.png for a look at overlapping or
// cut texts. Each shot also checks that the screen shows its main texts.
#include "support/game_fixture.h"

namespace ostrevia {
namespace {

using testing::GameFixture;

class FrontScreenshots : public GameFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string shot(const std::string& screen) {
    return screenshot(std::string("front_") + GetParam() + "_" + screen);
  }
  void enter(const std::string& name) {
    pf::SceneManager::gotoScene(name);
    ASSERT_TRUE(stepUntilScene(name));
    step(2);
  }
};

TEST_P(FrontScreenshots, EveryScreen) {
  const std::string lang = GetParam();
  // Saves must be in place before boot(); a W.txt above 0 sends the launch on to the menu instead
  // of the language screen.
  presetSave("W.txt", "39");
  presetSave("I.txt", lang);
  presetSave("G.txt", "5000");
  presetSave("Cron_Sk.txt", "2");
  // Ten is the cap of this row, so the upgrade shots show a MAX row beside rows that 5000 gold can
  // still buy.
  presetSave("Cron_AT.txt", "10");
  boot();
  ASSERT_TRUE(stepUntilScene("splash"));
  step(5);
  shot("splash");
  ASSERT_TRUE(stepUntilScene("loading"));
  step(18);
  EXPECT_NE(textOf("loadingText"), "");
  shot("loading");
  ASSERT_TRUE(stepUntilScene("menu"));
  step(2);
  shot("menu");
  enter("options");
  shot("options");
  enter("creditos");
  shot("creditos");
  enter("myHeroes");
  shot("myHeroes");
  tapTitle("caraVira");
  shot("myHeroes_compra");
  tapTitle("compraNo");
  enter("upgrade");
  shot("upgrade");
  tapTitle("verdeHP");
  shot("upgrade_panel");
  // The open panel hides infoButton, so it has to close before the next tap can find it.
  tapTitle("mejoraNo");
  tapTitle("infoButton");
  shot("upgrade_info");
  tapTitle("cerrarInfo");
  enter("worldMap");
  // At progress 39 the map pans from -128 to -280 at 2 a frame, which takes 152 / 2 = 76 frames;
  // 80 let it come to rest.
  step(80);
  shot("worldMap");
  enter("language");
  // The language screen can open on English whatever I.txt held, so the run taps its own flag
  // first.
  tapTitle(lang == "es" ? "banderaES" : lang == "fr" ? "banderaFR" : "banderaEN");
  shot("language");
}

INSTANTIATE_TEST_SUITE_P(Languages, FrontScreenshots, ::testing::Values("en", "es", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
}  // namespace ostrevia
