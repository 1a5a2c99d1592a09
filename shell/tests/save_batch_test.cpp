// Several save files written as one: what a failed file leaves, and that
// the journal it leaves never brings back a value older than a later save.
#include <gtest/gtest.h>

#include "shell/save_batch.h"
#include "shell/save_store.h"
#include "shell/tests/save_dir.h"

namespace ostrevia {
namespace {

using testing::SaveDir;

Game arrancar() {
  Game g;
  pf::Storage::makeDir("files");
  cargarFicheros(g);
  return g;
}

TEST(SaveBatch, AFileThatFailsLeavesTheJournalAndLaterSavesKeepItCurrent) {
  SaveDir dir;
  Game g = arrancar();
  g.dinero = 100;
  saveMoney(g);

  SaveBatch lote;
  lote.set("G.txt", "600");
  lote.set("W.txt", "10");
  // The journal is written, then the first file fails (a full disk) and the game runs on.
  int escrituras = 0;
  setSaveBatchHook([&](const std::string& paso) {
    if (paso == "journal" && ++escrituras == 1) pf::Storage::failNextWrites(1);
  });
  EXPECT_FALSE(lote.commit());
  setSaveBatchHook({});
  EXPECT_EQ(dir.read("G.txt"), "100");
  EXPECT_TRUE(std::filesystem::exists(dir.file(kSaveBatchJournal)));

  // A purchase later in the run saves less gold than the award did.
  g.dinero = 450;
  saveMoney(g);
  EXPECT_EQ(dir.read("G.txt"), "450");

  // The next start finishes the journal: the award's progress, and the gold saved last.
  Game otra = arrancar();
  EXPECT_EQ(otra.dinero, 450);
  EXPECT_EQ(otra.worldMapControl, 10);
  EXPECT_FALSE(std::filesystem::exists(dir.file(kSaveBatchJournal)));
}

TEST(SaveBatch, ABatchAfterAnUnfinishedOneCarriesWhatThatOneStillOwes) {
  SaveDir dir;
  Game g = arrancar();
  SaveBatch primero;
  primero.set("W.txt", "10");
  primero.set("BossForgotten.txt", "2");
  setSaveBatchHook([](const std::string& paso) {
    if (paso == "journal") pf::Storage::failNextWrites(1);
  });
  EXPECT_FALSE(primero.commit());
  setSaveBatchHook({});

  SaveBatch segundo;
  segundo.set("G.txt", "1500");
  EXPECT_TRUE(segundo.commit());
  EXPECT_EQ(dir.read("W.txt"), "10");
  EXPECT_EQ(dir.read("BossForgotten.txt"), "2");
  EXPECT_EQ(dir.read("G.txt"), "1500");
  EXPECT_FALSE(std::filesystem::exists(dir.file(kSaveBatchJournal)));
}

// Nothing can be written, not even the journal (a full disk): an award kept
// for the run is what the loaders read back, and the next save that goes
// through writes it whole; a batch not kept (a purchase, refused) leaves
// nothing behind.
TEST(SaveBatch, AnAwardThatCannotBeWrittenIsKeptForTheRunAndWrittenByTheNextSave) {
  for (const bool guardar : {true, false}) {
    SCOPED_TRACE(guardar ? "kept for the run" : "not kept");
    SaveDir dir;
    Game g = arrancar();
    g.dinero = 100;
    saveMoney(g);
    SaveBatch lote;
    if (guardar) lote.keepForTheRun();
    lote.set("G.txt", "600");
    lote.set("W.txt", "10");
    pf::Storage::failNextWrites(3, "No space left on device");
    EXPECT_FALSE(lote.commit());
    EXPECT_FALSE(lote.recorded());
    EXPECT_EQ(dir.read("G.txt"), "100");
    EXPECT_FALSE(std::filesystem::exists(dir.file(kSaveBatchJournal)));

    // A screen reads the gold and progress again while the disk still fails.
    g.PJ = "Sol";
    saveNamePJ(g);
    saveNamePJ(g);
    loadMoney(g);
    loadMap(g);
    EXPECT_EQ(g.dinero, guardar ? 600 : 100);
    EXPECT_EQ(g.worldMapControl, guardar ? 10 : 0);
    EXPECT_EQ(dir.read("PJ.txt"), "Cron");

    // The disk takes writes again: the next save carries the award with it.
    saveNamePJ(g);
    EXPECT_EQ(dir.read("PJ.txt"), "Sol");
    EXPECT_EQ(dir.read("G.txt"), guardar ? "600" : "100");
    EXPECT_EQ(dir.read("W.txt"), guardar ? "10" : "0");
    EXPECT_FALSE(std::filesystem::exists(dir.file(kSaveBatchJournal)));
    Game otra = arrancar();
    EXPECT_EQ(otra.dinero, guardar ? 600 : 100);
    EXPECT_EQ(otra.worldMapControl, guardar ? 10 : 0);
  }
}

}  // namespace
}  // namespace ostrevia
