// A challenge's result killed anywhere: the save folder is copied as a kill
// would leave it on every frame from before the gold shows to after the
// record line, and after each step inside the save, and the shell starts
// again on each copy. Gold and record are then both as before the result
// or both as after it, and what was shown as paid is kept.
#include <filesystem>
#include <vector>

#include "shell/save_batch.h"
#include "support/challenge_resultados.h"
#include "support/save_copies.h"

namespace ostrevia::testing {
namespace {

namespace fs = std::filesystem;

struct Resultado {
  int dinero, record;
  friend bool operator==(const Resultado&, const Resultado&) = default;
};

struct Copia {
  std::string momento;
  std::string carpeta;
  bool pagado;
};

class ChallengeResultKill : public ResultadoFixture {
 protected:
  void TearDown() override {
    setSaveBatchHook({});
    pf::Storage::setWriteHook({});
  }
  void empezarLimpio() {
    shutdown();
    fs::remove_all(fs::path(saveDir()) / "files");
  }
  Resultado leer() { return {game().dinero, game().recordDm1}; }
};

TEST_F(ChallengeResultKill, AKillAtAnyMomentLeavesTheGoldAndTheRecordTogether) {
  empezarLimpio();
  std::vector<Copia> copias;
  setSaveBatchHook([&](const std::string& paso) {
    copias.push_back({"batch " + paso, copiarSaves(*this, "batch-" + paso), true});
  });
  // 13 soldiers: 195 gold and a new record over 4.
  entrarResultado("victoryDeathMatch1", 13, {{"G.txt", "100"}, {"RecordDm1.txt", "4"}, {"W.txt", "9"}});
  const Resultado antes{100, 4}, despues{295, 13};
  hastaResultado(4200);
  while (framesDesdeResultado() <= framesHastaResultado(5200)) {
    step();
    const std::string m = std::to_string(framesDesdeResultado());
    copias.push_back({"frame " + m, copiarSaves(*this, "frame-" + m), find("oroText") != nullptr});
  }
  hastaElBotonReto();
  salirDelResultado();
  copias.push_back({"selection screen", copiarSaves(*this, "seleccion"), true});
  setSaveBatchHook({});
  ASSERT_EQ(leer(), despues);

  int enElLote = 0;
  for (const Copia& c : copias) {
    SCOPED_TRACE(c.momento);
    enElLote += c.momento.rfind("batch", 0) == 0;
    arrancarSobre(*this, c.carpeta);
    EXPECT_EQ(leer(), c.pagado ? despues : antes) << "gold " << game().dinero << ", record " << game().recordDm1;
    EXPECT_EQ(readSave("W.txt"), "9");
    EXPECT_FALSE(saveExists(kSaveBatchJournal)) << "a start finishes or drops the journal";
    fs::remove_all(c.carpeta);
  }
  EXPECT_EQ(enElLote, 4) << "journal, gold, record, done";
}

// Each write of the save cut before its rename: the journal's takes nothing,
// any later one the whole result, finished by the next start.
TEST_F(ChallengeResultKill, EachWriteKilledBeforeItsRenameIsUndoneOrFinished) {
  const std::pair<const char*, bool> filas[] = {
      {kSaveBatchJournal, false}, {"G.txt", true}, {"RecordDm1.txt", true}};
  for (std::size_t k = 0; k < std::size(filas); ++k) {
    SCOPED_TRACE(filas[k].first);
    empezarLimpio();
    entrarResultado("victoryDeathMatch1", 13, {{"G.txt", "100"}, {"RecordDm1.txt", "4"}});
    hastaResultado(4200);
    std::size_t escrituras = 0;
    std::string copia;
    if (k == 0) pf::Storage::killNextWriteBeforeRename();
    pf::Storage::setWriteHook([&](const std::string& paso) {
      if (paso.rfind("killed ", 0) == 0) {
        copia = copiarSaves(*this, "killed");
      } else if (paso.rfind("write ", 0) == 0 && ++escrituras == k) {
        pf::Storage::killNextWriteBeforeRename();
      }
    });
    hastaResultado(4300);
    if (!find("oroText")) step();
    pf::Storage::setWriteHook({});
    ASSERT_FALSE(copia.empty());
    EXPECT_EQ(textOf("oroText"), "195");
    arrancarSobre(*this, copia);
    EXPECT_EQ(leer(), (filas[k].second ? Resultado{295, 13} : Resultado{100, 4}));
    fs::remove_all(copia);
  }
}

}  // namespace
}  // namespace ostrevia::testing
