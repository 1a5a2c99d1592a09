// Save store: saver rules, hostile files, atomic writes.
#include <gtest/gtest.h>

#include <functional>

#include "shell/tests/save_dir.h"
#include "shell/save_store.h"
#include "shell/stats.h"

namespace ostrevia {
namespace {

using testing::consoleContains;
using testing::consoleHas;
using testing::SaveDir;

// Every loader of start-up, in its order (the engine-free part of startUp).
void loadEverything(Game& g) {
  // The folder comes first because a loader that finds no file creates it there with its default.
  pf::Storage::makeDir("files");
  cargarFicheros(g);
  loadShadowManUnlock(g);
  loadGrenUnlock(g);
  loadForgottenKnightUnlock(g);
  loadViraUnlock(g);
}

// One row of SaverRules. `before` sets the scene once the files exist with their defaults, `act`
// runs the saver, and then one file, the console and the Game are checked.
struct SaverCase {
  const char* name;
  std::function<void(Game&)> before;   // after the first-run load
  std::function<void(Game&)> act;
  const char* file;
  const char* fileAfter;
  std::vector<std::string> printed;    // exact lines; empty = prints nothing
  std::function<void(const Game&)> check;
};

// In many rows `before` changes the value in memory and not the file, so a fileAfter of "0" proves
// that the saver wrote nothing. saveMap moves on only when its first number equals the present
// progress: at 9, saveMap(g, 9, 10) gives 10, while saveMap(g, 10, 19) leaves 9. A record is
// written when it equals or beats the one held: against 40, 40 and 41 are written and 39 is not.
TEST(SaveStore, SaverRules) {
  const std::vector<SaverCase> cases = {
      {"saveMap from matches",
       [](Game& g) { g.worldMapControl = 9; },
       [](Game& g) { saveMap(g, 9, 10); },
       "W.txt", "10",
       {"Guardamos nuevoNivel: 10", " Actualizamos fichero worldMap: 10"},
       [](const Game& g) { EXPECT_EQ(g.worldMapControl, 10); }},
      {"saveMap called again does nothing",
       [](Game& g) { saveMap(g, 0, 10); pf::clearConsole(); },
       [](Game& g) { saveMap(g, 9, 10); },
       "W.txt", "10", {},
       [](const Game& g) { EXPECT_EQ(g.worldMapControl, 10); }},
      {"saveMap never skips progress",
       [](Game& g) { g.worldMapControl = 9; },
       [](Game& g) { saveMap(g, 10, 19); },
       "W.txt", "0", {},
       [](const Game& g) { EXPECT_EQ(g.worldMapControl, 9); }},
      {"record equal is written",
       [](Game& g) { g.recordDm1 = 40; },
       [](Game& g) { saveRecordDm1(g, 40); },
       "RecordDm1.txt", "40", {" Guardamos nuevo Record DM1: 40"},
       [](const Game& g) { EXPECT_EQ(g.recordDm1, 40); }},
      {"record lower is ignored",
       [](Game& g) { g.recordDm2 = 40; },
       [](Game& g) { saveRecordDm2(g, 39); },
       "RecordDm2.txt", "0", {},
       [](const Game& g) { EXPECT_EQ(g.recordDm2, 40); }},
      {"record higher is written",
       [](Game& g) { g.recordDm3 = 40; },
       [](Game& g) { saveRecordDm3(g, 41); },
       "RecordDm3.txt", "41", {" Guardamos nuevo Record DM3: 41"},
       [](const Game& g) { EXPECT_EQ(g.recordDm3, 41); }},
      {"boss level unset counts as 1",
       [](Game&) {},
       [](Game& g) { g.BossShadow = saveFileBoss("BossShadow", std::nullopt); },
       "BossShadow.txt", "1", {" BossShadow.txt = 1"},
       [](const Game& g) { EXPECT_EQ(g.BossShadow, 1); }},
      {"unlock after a failed opening keeps the flag",
       [](Game&) { pf::Storage::failNextWrites(1, "disk full"); },
       [](Game& g) { saveShadowMan(g, true); },
       "ShadowMan_unlock.txt", "0", {"cannot save ShadowMan_unlock.txt: disk full"},
       [](const Game& g) { EXPECT_FALSE(g.ShadowManUnlock); }},
      {"unlock written",
       [](Game&) {},
       [](Game& g) { saveGren(g, true); },
       "Gren_unlock.txt", "1", {},
       [](const Game& g) { EXPECT_TRUE(g.GrenUnlock); }},
      {"saveMap keeps the new progress when the write fails",
       [](Game& g) { g.worldMapControl = 1; pf::Storage::failNextWrites(1, "disk full"); },
       [](Game& g) { saveMap(g, 1, 9); },
       "W.txt", "0", {"Guardamos nuevoNivel: 9", "cannot save W.txt: disk full"},
       [](const Game& g) {
         // Progress in memory moves on to 9 although W.txt still holds 0.
         EXPECT_EQ(g.worldMapControl, 9);
         Game otra;   // a screen that reads the progress again in this run
         // A new Game knows nothing of g, so the 9 it loads must come from what the store keeps
         // for this run; the file alone would give 0.
         loadMap(otra);
         EXPECT_EQ(otra.worldMapControl, 9);
       }},
      {"saveMoney",
       [](Game& g) { g.dinero = 250; },
       [](Game& g) { saveMoney(g); },
       "G.txt", "250", {" Actualizamos fichero oro: 250"}, [](const Game&) {}},
      {"stat saver writes the current hero's file only",
       [](Game& g) { g.PJ = "Sol"; },
       [](Game& g) { saveHPPJ(g, 7); },
       "Sol_HP.txt", "7", {},
       [](const Game& g) { EXPECT_EQ(g.HPMax, 50); }},
  };
  // A new folder and Game per row, so no row sees files left by the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SaveDir dir;
    Game g;
    loadEverything(g);
    c.before(g);
    // Clearing comes after `before`, so `printed` holds the lines of `act` alone. Nothing may
    // write between the two: a failure armed in `before` is spent by the next write.
    pf::clearConsole();
    c.act(g);
    EXPECT_EQ(dir.read(c.file), c.fileAfter);
    EXPECT_EQ(pf::consoleLines(), c.printed);
    c.check(g);
  }
}

// Text that is not a number loads as 0, so after adding 30 the save replaces "abc" with "30".
TEST(SaveStore, BadFileIsRewrittenByTheNextSave) {
  SaveDir dir;
  dir.write("G.txt", "abc");
  Game g;
  loadMoney(g);
  EXPECT_EQ(g.dinero, 0);
  EXPECT_EQ(dir.read("G.txt"), "abc");   // loading never destroys what is there
  g.dinero += 30;
  saveMoney(g);
  EXPECT_EQ(dir.read("G.txt"), "30");
}

// Files are put in place by hand and read by one loader each. W.txt holds two lines, 3 and 5, and
// the last one counts.
TEST(SaveStore, LastLineWinsAndValuesAreTyped) {
  SaveDir dir;
  dir.write("W.txt", "3\n5\n");
  dir.write("G.txt", "1200");
  dir.write("PJ.txt", "Vira");
  // Without a 1 here loadNamePJ would refuse Vira and fall back to Cron.
  dir.write("Vira_unlock.txt", "1");
  dir.write("Volume.txt", "0.50");
  Game g;
  loadMap(g);
  loadMoney(g);
  loadNamePJ(g, "Cron");
  loadVolume(g);
  EXPECT_EQ(g.worldMapControl, 5);
  // The sum shows that gold is a number: 1200 + 300 is 1500, where joined text would read 1200300.
  EXPECT_EQ(g.dinero + 300, 1500);
  EXPECT_EQ(g.PJ, "Vira");
  // Game keeps the volume as the text found in the file, with its last zero, while the audio gets
  // the number 0.5.
  EXPECT_EQ(g.volumen, "0.50");
  EXPECT_FLOAT_EQ(pf::Audio::volume(), 0.5f);
}

// The default is the caller's, here Gren, and it goes to the Game, the new file and the console
// line alike. It is taken although Gren has no unlock file, so the ownership check does not apply
// to it.
TEST(SaveStore, MissingPJFileTakesTheLoadersDefault) {
  SaveDir dir;
  pf::Storage::makeDir("files");
  Game g;
  loadNamePJ(g, "Gren");
  EXPECT_EQ(g.PJ, "Gren");
  EXPECT_EQ(dir.read("PJ.txt"), "Gren");
  EXPECT_TRUE(consoleHas(" FILE NOT FOUND - Creamos PJ.txt e inicializamos PJ = Gren"));
}

TEST(SaveStore, AKilledWriteLeavesTheOldValue) {
  SaveDir dir;
  pf::Storage::makeDir("files");
  Game g;
  loadMoney(g);
  g.dinero = 100;
  saveMoney(g);
  g.dinero = 999;
  // Armed after 100 is saved, because it hits the next write: that one stops before the rename
  // that would put the new text in place of the old file.
  pf::Storage::killNextWriteBeforeRename();
  saveMoney(g);
  EXPECT_EQ(dir.read("G.txt"), "100");
  // A new Game plays the part of the next run; it finds the 100 that the rename never replaced.
  Game again;
  loadMoney(again);
  EXPECT_EQ(again.dinero, 100);
}

// A folder named W.txt is there but cannot be read, which is not the same as missing. Progress
// falls back to 0, yet no default may be created in its place.
TEST(SaveStore, UnreadableSaveIsNeverOverwritten) {
  SaveDir dir;
  std::filesystem::create_directories(dir.file("W.txt"));   // a folder where the file should be
  Game g;
  loadMap(g);
  EXPECT_EQ(g.worldMapControl, 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("W.txt")));
  EXPECT_FALSE(consoleContains("FILE NOT FOUND"));
  EXPECT_EQ(pf::consoleLines(), (std::vector<std::string>{" cannot read W.txt: is a folder; usamos 0"}));
}

// The console names the fault that happened: a file that is there but cannot
// be read, a save that cannot be written and why, and a save folder that
// cannot be made and why.
TEST(SaveStore, ConsoleGivesTheRealReasonForAReadOrASaveThatFails) {
  // Start and end are compared apart because the middle of a line can hold a path that changes
  // with each run.
  struct Row {
    const char* name;
    std::function<void(const SaveDir&)> arrange;
    std::function<void(Game&)> act;
    const char* starts;   // the one line printed starts with this...
    // An empty text matches any ending.
    const char* ends;     // ...and ends with this
  };
  const Row rows[] = {
      {"gold file is a folder, read",
       [](const SaveDir& d) { std::filesystem::create_directories(d.file("G.txt")); },
       [](Game& g) { loadMoney(g); }, " cannot read G.txt: is a folder; usamos 0", ""},
      {"stat file is a folder, read",
       [](const SaveDir& d) { std::filesystem::create_directories(d.file("Cron_HP.txt")); },
       [](Game& g) { loadHPPJ(g); }, " cannot read Cron_HP.txt: is a folder; usamos 1", ""},
      {"gold file is a folder, saved",
       [](const SaveDir& d) { std::filesystem::create_directories(d.file("G.txt")); },
       [](Game& g) { saveMoney(g); }, "cannot save G.txt: ", "Is a directory"},
      {"full disk",
       [](const SaveDir&) { pf::Storage::failNextWrites(1, "No space left on device"); },
       [](Game& g) { saveMoney(g); }, "cannot save G.txt: No space left on device", ""},
      {"no save folder, and none can be made",
       [](const SaveDir& d) {
         // The documents path becomes a link to a target that does not exist. Making the folder
         // then fails with "File exists", since the link already takes the name.
         std::filesystem::remove_all(d.docs());
         std::filesystem::create_directory_symlink(d.root() / "unplugged", d.docs());
       },
       [](Game& g) { saveMoney(g); }, "cannot save G.txt: cannot make ", "File exists"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    SaveDir dir;
    // Made before arrange, so the row that takes the folder away has the last word and an armed
    // write failure is kept for `act`.
    pf::Storage::makeDir("files");
    r.arrange(dir);
    Game g;
    pf::clearConsole();
    r.act(g);
    ASSERT_EQ(pf::consoleLines().size(), 1u);
    const std::string& line = pf::consoleLines()[0];
    EXPECT_EQ(line.rfind(r.starts, 0), 0u) << line;
    const std::string end = r.ends;
    // The length is checked first; for a line shorter than the ending the subtraction would wrap
    // round to a huge position.
    EXPECT_TRUE(line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0) << line;
    // Disarms a failure the row did not spend, which would otherwise hit a later write.
    pf::Storage::failNextWrites(0);
  }
}

// A save folder removed while the game runs is made again by the next save.
TEST(SaveStore, ASaveFolderThatWentMissingIsMadeAgain) {
  SaveDir dir;
  pf::Storage::makeDir("files");
  // The documents folder itself stays, so there is a place to make "files" in.
  std::filesystem::remove_all(dir.docs() / "files");
  Game g;
  g.dinero = 75;
  saveMoney(g);
  EXPECT_EQ(dir.read("G.txt"), "75");
  // Comparing the whole console shows that the folder is made again without a word: the usual line
  // of the saver is all there is.
  EXPECT_EQ(pf::consoleLines(), (std::vector<std::string>{" Actualizamos fichero oro: 75"}));
}

}  // namespace
}  // namespace ostrevia
