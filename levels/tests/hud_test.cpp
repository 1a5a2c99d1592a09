// The clock and HUD builders of the level toolkit on the headless engine.
#include <gtest/gtest.h>

#include "shell/toolkit/hud.h"
#include "toolkit_fixture.h"

namespace ostrevia {
namespace {

// Checks the clock's text and starting value as plain functions, then the clock, hero panel and
// menu builders on the headless engine. The first two tests run tables of inputs straight through
// formatoReloj and inicializarTiempo. The builder tests set fields of the fixture's game, call a
// builder and inspect the display objects it returns, so the fields must be set before the call.
TEST(ClockText, MinutesAndSecondsZeroPadded) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes do not roll over into hours: 3661 s is 61 * 60 + 1, shown as 61:01.
  for (Case c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{20, "00:20"}, Case{75, "01:15"},
                 Case{90, "01:30"}, Case{3600, "60:00"}, Case{3661, "61:01"}}) {
    EXPECT_EQ(formatoReloj(c.seconds), c.text) << c.seconds;
  }
}

TEST(ClockStart, ByKindAndMode) {
  struct Case {
    const char* tipo;
    const char* mode;
    int expected;   // -1: both values come back unchanged
  };
  // An unknown or empty mode gets the kind's normal time, while an unknown kind sets nothing, even
  // in easy mode.
  for (Case c : {Case{"lvl", "normal", 20}, Case{"lvl", "easy", 3600}, Case{"lvl", "odd", 20},
                 Case{"tutorial", "normal", 90}, Case{"tutorial", "easy", 3600},
                 Case{"tutorial", "", 90}, Case{"boss", "easy", -1}, Case{"", "normal", -1}}) {
    // Two different values that no case expects, so an untouched or swapped output shows up.
    int ini = 7, left = 5;
    inicializarTiempo(ini, left, c.tipo, c.mode);
    if (c.expected < 0) {
      EXPECT_EQ(ini, 7) << c.tipo;
      EXPECT_EQ(left, 5) << c.tipo;
    } else {
      EXPECT_EQ(ini, c.expected) << c.tipo << " " << c.mode;
      EXPECT_EQ(left, c.expected) << c.tipo << " " << c.mode;
    }
  }
}

using HudBuilders = toolkit_test::ToolkitEngine;

TEST_F(HudBuilders, ClockShowsSecondsLeftInFirstColourNearlyInvisibleInEasyMode) {
  for (const char* mode : {"normal", "easy"}) {
    game.mode = mode;
    game.secondsLeft = 90;
    ClockHUD c = crearTimeGeneral(game);
    EXPECT_EQ(c.minutos, 1);
    EXPECT_EQ(c.segundos, 30);
    EXPECT_EQ(c.relojTexto->text(), "01:30");
    EXPECT_EQ(c.relojTexto->fillColor(), (pf::Color{0.3f, 1, 0}));
    EXPECT_FLOAT_EQ(c.relojTexto->alpha, std::string(mode) == "easy" ? 0.01f : 1.0f) << mode;
    EXPECT_FLOAT_EQ(c.relojTexto->x, game.valores.clockTextoX - 20);
    EXPECT_FLOAT_EQ(c.fondoReloj->x, game.valores.clockTextoX);
    EXPECT_EQ(c.fondoReloj->parent(), &pf::Display::stage());
  }
}

TEST_F(HudBuilders, HeroPanelShowsStartUpTextsUntilRefreshed) {
  game.HP = 3;   // changed after the layout constants were built
  HeroHUD h = crearHUDHeroeGeneral(game);
  // The text comes from the prepared layout constants, so the HP of 3 set above does not appear in
  // it.
  EXPECT_EQ(h.textoHPHeroe->text(), game.valores.textoHP);
  EXPECT_EQ(h.caraHeroe->file(), "faces/Cron.png");
  EXPECT_FLOAT_EQ(h.caraHeroe->width(), 48);
  EXPECT_FLOAT_EQ(h.fondoHeroe->alpha, 0.8f);
  EXPECT_EQ(h.textoMPHeroe->fillColor(), (pf::Color{0, 0.79f, 1}));
}

TEST_F(HudBuilders, RestartLabelFollowsTheLanguage) {
  game.idioma = "en";
  MenuHUD en = crearMainMenuHUDGeneral(game);
  EXPECT_EQ(en.textoMenu->text(), "Restart");
  EXPECT_FLOAT_EQ(en.textoMenu->x, en.botonMenu->x);
  game.idioma = "es";
  MenuHUD es = crearMainMenuHUDGeneral(game);
  // Only asks for some text other than the English one, which leaves the Spanish wording free to
  // change.
  EXPECT_NE(es.textoMenu->text(), "");
  EXPECT_NE(es.textoMenu->text(), "Restart");
}

}  // namespace
}  // namespace ostrevia
