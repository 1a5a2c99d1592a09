// The longest texts the front end shows, with ForgottenKnight as the hero and
// the easy mode on, in every language: each stays inside the frame or panel
// it belongs to. Shots go to build/screenshots/front_long_<lang>_<screen>.png.
#include <algorithm>
#include <sstream>

#include "languages/texts.h"
#include "support/game_fixture.h"

namespace ostrevia {
namespace {

using testing::GameFixture;
using Caja = pf::Object::Bounds;

// Where a text must stay on its screen: inside the object `caja` (the
// whole screen when empty) and, when `izquierdaDe` is given, left of it.
// `alto`: its height too. The roster's names and the mode labels have line
// boxes half a unit taller than their frames, blank there, so only their
// width is held to the frame. The text itself is shown whole.
struct Encaje {
  const char* escena;
  const char* texto;
  std::string (*esperado)(const Texts&);
  const char* caja;
  const char* izquierdaDe;
  bool alto;
};

std::string caballero(const Texts&) { return "ForgottenKnight"; }

const Encaje kEncajes[] = {
    {"upgrade", "nombrePJ", caballero, "", "cabeceraLVL", true},
    // One line: wrapped, the name would fall onto the map below the panel.
    {"worldMap", "heroeTexto", [](const Texts& T) { return T.HeroText + "ForgottenKnight"; },
     "panelEtapa", "", true},
    {"myHeroes", "nombreForgottenKnight", caballero, "seleccionForgottenKnight", "", false},
    {"options", "modoEasyText", [](const Texts& T) { return item(T.optionsText, 2); }, "margen", "",
     false},
};

std::string texto(const Caja& b) {
  std::ostringstream s;
  s << "(" << b.x << ", " << b.y << ") to (" << b.x + b.w << ", " << b.y + b.h << ")";
  return s.str();
}

class FrontLongTexts : public GameFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  Caja cajaDe(const Encaje& e) const {
    Caja c{pf::Display::screenOriginX(), pf::Display::screenOriginY(),
           pf::Display::actualContentWidth(), pf::Display::actualContentHeight()};
    if (*e.caja) {
      auto o = find(e.caja);
      EXPECT_NE(o, nullptr) << e.caja;
      if (o) c = o->contentBounds();
    }
    if (*e.izquierdaDe) {
      auto o = find(e.izquierdaDe);
      EXPECT_NE(o, nullptr) << e.izquierdaDe;
      if (o) c.w = std::min(c.w, o->contentBounds().x - c.x);
    }
    return c;
  }
};

TEST_P(FrontLongTexts, StayInsideTheirFrames) {
  const std::string lang = GetParam();
  presetSave("W.txt", "9");
  presetSave("I.txt", lang);
  presetSave("PJ.txt", "ForgottenKnight");
  presetSave("ForgottenKnight_unlock.txt", "1");
  presetSave("Mode.txt", "easy");
  for (const Encaje& e : kEncajes) {
    SCOPED_TRACE(std::string(e.escena) + " " + e.texto);
    boot(e.escena);
    ASSERT_TRUE(stepUntilScene(e.escena));
    step(2);
    screenshot("front_long_" + lang + "_" + e.escena);
    auto t = find(e.texto);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(textOf(e.texto), e.esperado(idiomaControl(lang)));
    const Caja b = t->contentBounds();
    const Caja c = cajaDe(e);
    const bool ancho = b.x >= c.x && b.x + b.w <= c.x + c.w;
    const bool alto = b.y >= c.y && b.y + b.h <= c.y + c.h;
    EXPECT_TRUE(ancho && (alto || !e.alto))
        << "\"" << textOf(e.texto) << "\" spans " << texto(b) << ", its box " << texto(c);
    shutdown();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FrontLongTexts, ::testing::Values("en", "es", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
}  // namespace ostrevia
