// Every box of the opening story in English, Spanish and French, drawn and
// kept as a screenshot (build/screenshots/cutscenes_LANG_boxN.png): its text
// is the language's entry and lies whole inside the box and the screen.
#include "cutscenes_support.h"

namespace ostrevia::testing {
namespace {

class CutscenesScreenshots : public CutsceneFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(CutscenesScreenshots, EveryBoxShowsItsWholeText) {
  const std::string idioma = GetParam();
  presetSave("W.txt", "0");
  presetSave("I.txt", idioma);
  entrar("intro1");
  ASSERT_EQ(game().idioma, idioma);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("box " + std::to_string(n) + " (" + idioma + ")");
    ASSERT_GE(esperarCuadro(), 0);
    step(2);   // drawn
    EXPECT_EQ(textoCuadro(), entrada(n));
    const auto caja = find("cuadroDialogo")->contentBounds();
    const auto texto = find("textoDialogo")->contentBounds();
    EXPECT_FLOAT_EQ(caja.h, n == 8 ? 130 : 100);
    EXPECT_GE(texto.x, 0);
    EXPECT_LE(texto.x + texto.w, pf::Display::contentWidth);
    EXPECT_GE(texto.y, caja.y);
    EXPECT_LE(texto.y + texto.h, caja.y + caja.h);
    EXPECT_NEAR(texto.x + texto.w / 2, 280, 1) << "centred";
    EXPECT_NEAR(texto.y + texto.h / 2, 357, 1) << "centred";
    screenshot("cutscenes_" + idioma + "_box" + std::to_string(n));
    tap(kCuadroX, kCuadroY);
  }
  EXPECT_TRUE(stepUntilScene("worldMap", 150));
}

INSTANTIATE_TEST_SUITE_P(Languages, CutscenesScreenshots, ::testing::Values("en", "es", "fr"));

}  // namespace
}  // namespace ostrevia::testing
