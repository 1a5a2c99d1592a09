// A disk that takes no write (full, failing) while awards are shown: what
// the player was shown stays his for the run, whatever screen reads the
// files again, is written by the next save that goes through, and he is
// told once, on a plate that holds the line in each language.
#include <filesystem>

#include "front_checks.h"
#include "languages/texts.h"
#include "shell/save_batch.h"
#include "shell/save_notice.h"
#include "shell/save_store.h"
#include "support/challenge_resultados.h"
#include "support/victory_support.h"

namespace ostrevia::testing {
namespace {

constexpr const char* kDiscoLleno = "No space left on device";

int avisosMostrados() { return int(pf::Display::findByTitle("textoSinGuardar").size()); }

// The disk fails from just before the gold step until `recuperar` runs.
void sinDisco() { pf::Storage::failNextWrites(1 << 20, kDiscoLleno); }
void conDisco() { pf::Storage::failNextWrites(0); }
// Whatever way a test ends, the next one has its disk back.
struct DiscoDeVuelta {
  ~DiscoDeVuelta() { conDisco(); }
};

// Just after the award could not be saved: the player is told, on screen.
template <class Fixture>
void comprobarAviso(Fixture& f) {
  EXPECT_EQ(avisosMostrados(), 1);
  EXPECT_EQ(f.textOf("textoSinGuardar"), "The game cannot save. It tries again at the next save.");
  EXPECT_TRUE(f.consoleHas(std::string("cannot save ") + kSaveBatchJournal + ": " + kDiscoLleno));
}

// Later: a screen reading the files again sees the award, the notice has
// gone and never comes back in this run, and the first save that goes
// through writes everything.
template <class Fixture, class Comprobar>
void comprobarPremioGuardadoDespues(Fixture& f, Comprobar premioEnMemoria) {
  loadMoney(f.game());
  loadMap(f.game());
  loadRecordDm1(f.game());
  premioEnMemoria(f.game());
  f.step(int(kAvisoSinGuardarMs / pf::Engine::kFrameMs) + 2);
  EXPECT_EQ(avisosMostrados(), 0) << "the notice goes after a while";
  saveMoney(f.game());
  EXPECT_EQ(avisosMostrados(), 0) << "told once a run";
  conDisco();
  f.game().PJ = "Sol";
  saveNamePJ(f.game());
  EXPECT_EQ(f.readSave("PJ.txt"), "Sol");
  EXPECT_FALSE(f.saveExists(kSaveBatchJournal));
  f.shutdown();
  f.bootUndrawn("", 1);
  premioEnMemoria(f.game());
}

using VictoryWithoutDisk = VictoryFixture;

TEST_F(VictoryWithoutDisk, TheAwardShownStaysThePlayersAndIsWrittenByTheNextSave) {
  DiscoDeVuelta vuelta;
  entrar("victoryLvl10", 30, 0, {{"W.txt", "10"}, {"G.txt", "100"}, {"BossForgotten.txt", "3"}});
  hasta(11900);
  sinDisco();
  hasta(12010);
  ASSERT_NE(find("oroText"), nullptr);
  const int oro = std::stoi(textOf("oroText"));
  ASSERT_GT(oro, 0);
  EXPECT_EQ(readSave("G.txt"), "100");
  comprobarAviso(*this);
  hastaElBoton();
  salir();
  comprobarPremioGuardadoDespues(*this, [oro](const Game& g) {
    EXPECT_EQ(g.dinero, 100 + oro);
    EXPECT_EQ(g.worldMapControl, 19);
    EXPECT_EQ(g.BossForgotten, 4);
  });
}

using ChallengeResultWithoutDisk = ResultadoFixture;

TEST_F(ChallengeResultWithoutDisk, TheGoldAndRecordShownStayThePlayersAndAreWrittenByTheNextSave) {
  DiscoDeVuelta vuelta;
  entrarResultado("victoryDeathMatch1", 13, {{"G.txt", "100"}, {"RecordDm1.txt", "4"}});
  hastaResultado(4200);
  sinDisco();
  hastaResultado(4300);
  if (!find("oroText")) step();
  comprobarAviso(*this);
  hastaElBotonReto();
  EXPECT_EQ(textOf("oroText"), "195");
  EXPECT_EQ(textOf("recordText"), "New Record !");
  salirDelResultado();
  // The next result of the run reads the record it has to beat again.
  volverAlResultado("victoryDeathMatch1", 10);
  EXPECT_TRUE(consoleHas("RecordDm1 = 13"));
  hastaElBotonReto();
  EXPECT_EQ(textOf("recordText"), "");
  comprobarPremioGuardadoDespues(*this, [](const Game& g) {
    EXPECT_EQ(g.dinero, 100 + 195 + 100);
    EXPECT_EQ(g.recordDm1, 13);
  });
}

// The notice drawn in each language: its line inside its plate, at a size
// that still reads, above the screen it came over.
class SaveNoticeLanguages : public GameFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveNoticeLanguages, TheLineFitsItsPlate) {
  DiscoDeVuelta vuelta;
  presetSave("I.txt", GetParam());
  boot();
  step(40);
  sinDisco();
  saveMoney(game());
  conDisco();
  step();
  auto placa = find("placaSinGuardar");
  auto texto = std::dynamic_pointer_cast<pf::Text>(find("textoSinGuardar"));
  ASSERT_TRUE(placa && texto);
  EXPECT_EQ(texto->text(), idiomaControl(GetParam()).sinGuardarText);
  const auto p = placa->contentBounds();
  const auto t = texto->contentBounds();
  const float letras = anchoLetras(*texto) * texto->xScale;
  EXPECT_LE(letras, p.w - 2 * kBordePlaca);
  EXPECT_GE(texto->xScale, 0.8f) << "shrunk too far to read";
  EXPECT_GE(t.y, p.y);
  EXPECT_LE(t.y + t.h, p.y + p.h);
  EXPECT_GE(p.y, pf::Display::screenOriginY());
  const auto& encima = pf::Display::stage().children();
  ASSERT_FALSE(encima.empty());
  EXPECT_EQ(encima.back()->title, "avisoSinGuardar") << "drawn above the scene";
  screenshot(std::string("save_notice_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeLanguages, ::testing::Values("en", "es", "fr"));

}  // namespace
}  // namespace ostrevia::testing
