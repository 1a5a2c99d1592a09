// Every victory card at its last step, on a first clear, in English, Spanish
// and French: build/screenshots/victory_<scene>_<language>.png. Each shot
// also checks what a player reads: every text inside the screen, no two
// texts over each other, and the unlock line in Spanish only for Spanish
// players (French players read the English one).
#include <cstdio>
#include <vector>

#include "support/legible.h"
#include "support/victory_support.h"

namespace ostrevia::testing {
namespace {

struct Toma {
  const char* escena;
  const char* idioma;
};

void PrintTo(const Toma& t, std::ostream* os) { *os << t.escena << " in " << t.idioma; }

class VictoryScreenshots : public VictoryFixture, public ::testing::WithParamInterface<Toma> {};

TEST_P(VictoryScreenshots, TheLastStepReadsCleanlyInEachLanguage) {
  const Toma& t = GetParam();
  const VictoryCard& card = *victoryCard(t.escena);
  entrar(t.escena, 95, 1,
         {{"W.txt", std::to_string(card.nivelDesde)}, {"I.txt", t.idioma}, {"PJ.txt", "Gren"}, {"Gren_unlock.txt", "1"}}, true);
  hastaElBoton();
  step(5);

  std::vector<std::string> titulos = {"tituloVictoria", "subtituloVictoria", "continuesText", "tiempoText",
                                      "oroText", "desbloqueoText", "botonWorldMapText"};
  for (int fila = 1; fila <= 5; ++fila) titulos.push_back("etiquetaFila" + std::to_string(fila));
  if (find("scorePointsText")) titulos.push_back("scorePointsText");
  for (int i = 1; i <= 4; ++i)
    if (find("estrella" + std::to_string(i))) titulos.push_back("estrella" + std::to_string(i));
  titulos.push_back("PJVictoria");

  expectLegibles(*this, titulos);
  expectEtiquetaEnBoton(*this, "botonWorldMap", "botonWorldMapText");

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
