// Hostile save values load inside the range the game's arithmetic is safe
// in, a hero the player does not own is not played, and a save folder that
// cannot be made says why once per file.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>

#include "shell/save_store.h"
#include "shell/tests/save_dir.h"

namespace ostrevia {
namespace {

using testing::consoleHas;
using testing::SaveDir;

TEST(SaveBounds, BossLevelsLoadBetweenOneAndTheHighest) {
  struct Row {
    const char* stored;
    int loaded;
    bool reported;
  };
  const Row rows[] = {{"1", 1, false},        {"250", 250, false},      {"99999", kMaxBossLevel, false},
                      {"100000", kMaxBossLevel, true}, {"2147483647", kMaxBossLevel, true},
                      {"0", 1, true},         {"-2147483648", 1, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored);
    SaveDir dir;
    dir.write("BossShadow.txt", r.stored);
    EXPECT_EQ(loadFileBoss("BossShadow"), r.loaded);
    EXPECT_EQ(pf::consoleLines().size(), r.reported ? 1u : 0u);
    EXPECT_EQ(dir.read("BossShadow.txt"), r.stored) << "loading never rewrites the file";
  }
  // What the fight makes of the highest level stays a small whole number.
  static_assert(20 + 5.0 * kMaxBossLevel < INT_MAX / 2);
  SaveDir dir;
  EXPECT_EQ(saveFileBoss("BossVira", INT_MAX), kMaxBossLevel);
  EXPECT_EQ(dir.read("BossVira.txt"), std::to_string(kMaxBossLevel));
}

TEST(SaveBounds, AHeroIsPlayedOnlyWhenThePlayerOwnsIt) {
  struct Row {
    const char* pj;
    const char* unlock;   // the hero's unlock file; nullptr: missing
    const char* loaded;
  };
  const Row rows[] = {{"Vira", "1", "Vira"},      {"Vira", "0", "Cron"},
                      {"Vira", nullptr, "Cron"},  {"ForgottenKnight", "1\n0\n", "Cron"},
                      {"Gren", "0\n1", "Gren"},   {"Sol", nullptr, "Sol"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.pj) + " with " + (r.unlock ? r.unlock : "no unlock file"));
    SaveDir dir;
    dir.write("PJ.txt", r.pj);
    if (r.unlock) dir.write(std::string(r.pj) + "_unlock.txt", r.unlock);
    Game g;
    loadNamePJ(g, "Cron");
    EXPECT_EQ(g.PJ, r.loaded);
    const bool refused = std::string(r.pj) != r.loaded;
    EXPECT_EQ(consoleHas(std::string(" PJ.txt nombra a ") + r.pj + ", que no esta desbloqueado; usamos Cron"),
              refused);
    EXPECT_EQ(dir.read("PJ.txt"), r.pj);
    EXPECT_FALSE(std::filesystem::exists(dir.file("Vira_unlock.txt")) && !r.unlock)
        << "the check creates no file";
  }
}

// The documents folder is a link to a disk that is not there: nothing can
// be made under it. Each file that start-up would create says so, once.
TEST(SaveBounds, AnUnwritableFreshFolderGivesOneLineWithTheReasonPerFile) {
  SaveDir dir;
  std::filesystem::remove_all(dir.docs());
  std::filesystem::create_directory_symlink(dir.root() / "unplugged" / "disk", dir.docs());
  Game g;
  pf::Storage::makeDir("files");
  cargarFicheros(g);
  loadViraUnlock(g);
  const auto& lines = pf::consoleLines();
  ASSERT_FALSE(lines.empty());
  std::set<std::string> files;
  for (const std::string& l : lines) {
    SCOPED_TRACE(l);
    const std::string start = "cannot save ";
    ASSERT_EQ(l.rfind(start, 0), 0u) << "every line is a save that cannot be made";
    const auto colon = l.find(':');
    ASSERT_NE(colon, std::string::npos);
    EXPECT_TRUE(files.insert(l.substr(start.size(), colon - start.size())).second) << "one line per file";
    EXPECT_NE(l.find("cannot make " + dir.docs().string() + ": "), std::string::npos);
    EXPECT_EQ(l.find(".tmp"), std::string::npos);
  }
  EXPECT_TRUE(files.count("W.txt") && files.count("Vira_unlock.txt") && files.count("Cron_HP.txt"));
  EXPECT_EQ(g.worldMapControl, 0);
  EXPECT_EQ(g.PJ, "Cron");
}

}  // namespace
}  // namespace ostrevia
