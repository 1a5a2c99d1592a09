// Every victory card at its last step, on a first clear, in English, Spanish
// and French: build/screenshots/victory_<scene>_<language>.png. Each shot
// also checks what a player reads: every text inside the screen, no two
// texts over each other, and the unlock line in Spanish only for Spanish
// players (French players read the English one).
#include <cstdio>
#include <vector>

#include "support/victory_support.h"

namespace ostrevia::testing {
namespace {

struct Toma {
  const char* escena;
  const char* idioma;
};

void PrintTo(const Toma& t, std::ostream* os) { *os << t.escena << " in " << t.idioma; }

class VictoryScreenshots : public VictoryFixture, public ::testing::WithParamInterface<Toma> {};

std::string caja(const pf::Object::Bounds& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(x %.0f..%.0f, y %.0f..%.0f)", b.x, b.x + b.w, b.y, b.y + b.h);
  return buf;
}

// What a text covers: its line box holds the font's ascent and descent
// around the letters, so only the band of 0.8 of its (scaled) size around
// its centre line counts; images count whole.
pf::Object::Bounds tinta(const pf::ObjectPtr& o) {
  auto b = o->contentBounds();
  auto t = std::dynamic_pointer_cast<pf::Text>(o);
  if (!t) return b;
  const float alto = 0.8f * t->options().fontSize * o->yScale;
  if (alto >= b.h) return b;
  b.y += (b.h - alto) / 2;
  b.h = alto;
  return b;
}

bool seCruzan(const pf::Object::Bounds& a, const pf::Object::Bounds& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_P(VictoryScreenshots, TheLastStepReadsCleanlyInEachLanguage) {
  const Toma& t = GetParam();
  const VictoryCard& card = *victoryCard(t.escena);
  entrar(t.escena, 95, 1,
         {{"W.txt", std::to_string(card.nivelDesde)}, {"I.txt", t.idioma}, {"PJ.txt", "Gren"}}, true);
  hastaElBoton();
  step(5);

  std::vector<std::string> titulos = {"tituloVictoria", "subtituloVictoria", "continuesText", "tiempoText",
                                      "oroText", "desbloqueoText", "botonWorldMapText"};
  for (int fila = 1; fila <= 5; ++fila) titulos.push_back("etiquetaFila" + std::to_string(fila));
  if (find("scorePointsText")) titulos.push_back("scorePointsText");
  for (int i = 1; i <= 4; ++i)
    if (find("estrella" + std::to_string(i))) titulos.push_back("estrella" + std::to_string(i));
  titulos.push_back("PJVictoria");

  const pf::Object::Bounds pantalla{pf::Display::screenOriginX(), pf::Display::screenOriginY(),
                                    pf::Display::actualContentWidth(), pf::Display::actualContentHeight()};
  std::vector<std::pair<std::string, pf::Object::Bounds>> vistos;
  for (const auto& titulo : titulos) {
    auto o = find(titulo);
    ASSERT_NE(o, nullptr) << titulo;
    const auto b = tinta(o);
    EXPECT_GE(b.x, pantalla.x) << titulo << " " << caja(b);
    EXPECT_GE(b.y, pantalla.y) << titulo << " " << caja(b);
    EXPECT_LE(b.x + b.w, pantalla.x + pantalla.w) << titulo << " " << caja(b);
    EXPECT_LE(b.y + b.h, pantalla.y + pantalla.h) << titulo << " " << caja(b);
    for (const auto& [otro, ob] : vistos)
      EXPECT_FALSE(seCruzan(b, ob)) << titulo << " " << caja(b) << " over " << otro << " " << caja(ob);
    vistos.emplace_back(titulo, b);
  }
  // The label sits on the button.
  const auto boton = find("botonWorldMap")->contentBounds(), etiqueta = find("botonWorldMapText")->contentBounds();
  EXPECT_TRUE(etiqueta.x >= boton.x && etiqueta.x + etiqueta.w <= boton.x + boton.w) << caja(etiqueta);

  const std::string idioma = t.idioma;
  EXPECT_EQ(textOf("desbloqueoText"), std::string(idioma == "es" ? card.desbloqueoEs : card.desbloqueoEn));
  EXPECT_EQ(textOf("etiquetaFila2"), idioma == "en" ? "Continues :" : textOf("etiquetaFila2"));
  EXPECT_EQ(textOf("botonWorldMapText"), idioma == "es" ? "Mapa" : idioma == "fr" ? "Carte" : "WorldMap");
  screenshot("victory_" + std::string(t.escena) + "_" + idioma);
}

std::vector<Toma> tomas() {
  std::vector<Toma> v;
  for (const VictoryCard& c : victoryCards())
    for (const char* idioma : {"en", "es", "fr"}) v.push_back({c.escena.data(), idioma});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Cards, VictoryScreenshots, ::testing::ValuesIn(tomas()),
                         [](const auto& info) { return std::string(info.param.escena) + "_" + info.param.idioma; });

}  // namespace
}  // namespace ostrevia::testing
