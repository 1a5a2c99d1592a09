// A victory killed anywhere: the save folder is copied as a kill would leave
// it after each step of the reveal and inside the save batch, and the shell
// starts again on each copy. Gold, progress and boss level are then all as
// before the award or all as after it, and what was shown as paid is kept.
#include <filesystem>
#include <vector>

#include "shell/save_batch.h"
#include "support/victory_support.h"

namespace ostrevia::testing {
namespace {

namespace fs = std::filesystem;

// One frozen state of the save folder, named by the moment it was taken. The expected outcome is
// fixed at that moment, because the copies are only started on after the live run has ended.
struct Copia {
  std::string momento;
  std::string carpeta;
  bool pagado;   // taken once the gold was shown
};

class VictoryKill : public VictoryFixture {
 protected:
  // The hooks capture locals of the test by reference, and a failed ASSERT returns before the test
  // clears its own, so the hook is dropped here too.
  void TearDown() override { setSaveBatchHook({}); }

  void empezarLimpio() {
    shutdown();
    fs::remove_all(fs::path(saveDir()) / "files");
  }

  // Starts the shell on the copy and reads the award back from the loaded game. This replaces what
  // game() holds, so values of the live run must be read before the first call.
  Premio arrancarYLeer(const std::string& copia, const VictoryCard& card) {
    arrancarSobre(copia);
    return premioDe(game(), card);
  }
};

TEST_F(VictoryKill, AKillAtAnyStepLeavesTheWholeAwardOrNoneOfIt) {
  for (const VictoryCard& card : victoryCards()) {
    SCOPED_TRACE(std::string(card.escena));
    empezarLimpio();
    std::map<std::string, std::string> saves = {{"W.txt", std::to_string(card.nivelDesde)}, {"G.txt", "100"}};
    if (card.jefe) saves[std::string(card.jefe->nombre) + ".txt"] = "3";
    std::vector<Copia> copias;
    // Set before the scene is entered so that no batch step is missed. Every batch copy counts as
    // paid, even the one after "journal": from there on the next start can finish the award by
    // itself.
    setSaveBatchHook([&](const std::string& paso) {
      copias.push_back({"batch " + paso, copiarSaves(std::string(card.escena) + "-batch-" + paso), true});
    });
    entrar(std::string(card.escena), 95, 0, saves);
    const Premio antes{100, card.nivelDesde, card.jefe ? 3 : 0};

    // The times close in on 12000 ms, where the gold appears: 11990 is just before it and 12010
    // just after. The flag below also looks at the frame and the gold text, so rounding to frames
    // cannot mislabel a copy.
    const double momentos[] = {0, 5990, 6010, 8510, 11010, 11990, 12010, 13505, 13520};
    for (double ms : momentos) {
      hasta(ms);
      copias.push_back({std::to_string(int(ms)) + " ms", copiarSaves(std::string(card.escena) + "-" + std::to_string(int(ms))),
                        frameDesdeEntrada() >= frameDe(12000) && find("oroText") != nullptr});
    }
    tapTitle("botonWorldMap");
    step(10);
    copias.push_back({"leaving", copiarSaves(std::string(card.escena) + "-leaving"), true});
    ASSERT_TRUE(stepUntilScene("worldMap", 120));
    copias.push_back({"world map", copiarSaves(std::string(card.escena) + "-worldmap"), true});
    setSaveBatchHook({});
    const Premio despues = premioDe(game(), card);
    // If both states were equal, the comparisons below would pass whatever the copies held.
    ASSERT_NE(despues, antes);
    EXPECT_EQ(despues.progreso, card.nivelHasta);
    EXPECT_EQ(despues.jefe, card.jefe ? 4 : 0);

    int enElLote = 0;
    for (const Copia& c : copias) {
      SCOPED_TRACE(c.momento);
      enElLote += c.momento.rfind("batch", 0) == 0;
      const Premio leido = arrancarYLeer(c.carpeta, card);
      // The whole award is compared at once, so gold paid without its progress, or the reverse,
      // matches neither side.
      EXPECT_EQ(leido, c.pagado ? despues : antes)
          << "gold " << leido.dinero << ", progress " << leido.progreso << ", boss " << leido.jefe;
      EXPECT_FALSE(saveExists(kSaveBatchJournal)) << "a start finishes or drops the journal";
      fs::remove_all(c.carpeta);
    }
    // Without a boss the steps are journal, G.txt, W.txt and done, which makes 4; the boss file
    // adds a fifth.
    EXPECT_EQ(enElLote, card.jefe ? 5 : 4) << "journal, each file, done";
  }
}

TEST_F(VictoryKill, AWriteKilledInsideTheBatchIsFinishedOrUndoneByTheNextStart) {
  const VictoryCard& card = *victoryCard("victoryLvl20");
  struct Caso {
    const char* nombre;
    const char* pasoDelKill;   // the batch step after which the next write dies; "" for the journal
    bool pagado;
  };
  const Caso casos[] = {{"journal write killed", "", false},
                        {"first file killed", "journal", true},
                        {"second file killed", "G.txt", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    empezarLimpio();
    entrar("victoryLvl20", 30, 2, {{"W.txt", "20"}, {"G.txt", "7"}, {"BossShadow.txt", "5"}});
    hasta(11900);
    ASSERT_EQ(find("oroText"), nullptr);
    // Armed only now, shortly before the payment, so that the write it kills is the journal's. The
    // other cases arm it from the hook, once the named step is through.
    if (std::string(c.pasoDelKill).empty()) {
      pf::Storage::killNextWriteBeforeRename();
    }
    setSaveBatchHook([&](const std::string& paso) {
      if (paso == c.pasoDelKill) pf::Storage::killNextWriteBeforeRename();
    });
    hasta(12010);
    setSaveBatchHook({});
    ASSERT_EQ(textOf("oroText"), "2000");
    const std::string copia = copiarSaves("killed");
    // The journal is the turning point: if it reached the disk the award will be completed,
    // otherwise the old values stand.
    EXPECT_EQ(fs::exists(fs::path(copia) / kSaveBatchJournal), c.pagado);
    const Premio leido = arrancarYLeer(copia, card);
    // Paid: 7 + 2000 = 2007 gold, progress 20 to 29, boss 5 to 6. With G.txt already written
    // before the kill the gold is still 2007, not 4007, since finishing the batch does not add the
    // prize again.
    EXPECT_EQ(leido, (c.pagado ? Premio{2007, 29, 6} : Premio{7, 20, 5}));
    if (c.pagado) {
      // All 3 files are counted even when G.txt was written before the kill.
      EXPECT_TRUE(consoleHas(" Terminamos un guardado pendiente de 3 ficheros"));
    }
    fs::remove_all(copia);
  }
}

TEST_F(VictoryKill, AJournalThatIsNotWholeOrNotOursIsDroppedAndChangesNothing) {
  const char* diarios[] = {
      "ostrevia save batch 1\nG.txt 9000\nW.txt 39\n",                  // cut before its end
      "ostrevia save batch 1\n../G.txt 9000\nend\n",                     // leaves files/
      "ostrevia save batch 1\nG.txt 9000 W.txt 39\nend\n",               // not one value
      "some other file\nG.txt 9000\nend\n",
      "",
  };
  for (const char* d : diarios) {
    SCOPED_TRACE(d);
    empezarLimpio();
    presetSave("G.txt", "12");
    presetSave("W.txt", "9");
    presetSave(kSaveBatchJournal, d);
    bootUndrawn("", 1);
    EXPECT_EQ(game().dinero, 12);
    EXPECT_EQ(game().worldMapControl, 9);
    EXPECT_FALSE(saveExists(kSaveBatchJournal));
    EXPECT_TRUE(consoleHas(std::string(" FICHERO NO VALIDO - ") + kSaveBatchJournal));
  }
  // A whole one is finished before the loads read the files.
  empezarLimpio();
  // Only G.txt exists beforehand; the progress and boss values can come from nowhere but the
  // journal.
  presetSave("G.txt", "12");
  presetSave(kSaveBatchJournal, "ostrevia save batch 1\nG.txt 9000\nW.txt 39\nBossVira.txt 8\nend\n");
  bootUndrawn("", 1);
  EXPECT_EQ(game().dinero, 9000);
  EXPECT_EQ(game().worldMapControl, 39);
  EXPECT_EQ(game().BossVira, 8);
  EXPECT_FALSE(saveExists(kSaveBatchJournal));
}

}  // namespace
}  // namespace ostrevia::testing
