// Documents folder, atomic writes and their failure hooks; console and random.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/services.h"
#include "platform/storage.h"
#include "storage_pipe_unblocker.h"

namespace fs = std::filesystem;

namespace {

// Drives the static pf::Storage interface against real files in a temporary folder, then checks
// the console, system, random and services helpers. Storage keeps its state for the whole process,
// so the fixture remembers the previous documents folder, points Storage at its own and puts
// things back afterwards. The storage tests plant files, links and pipes straight on disk through
// dir_ and read the outcome back through Storage. The plain tests at the end have no fixture:
// where shared state matters they clear it, restore it or compare with a value taken first.
class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests of this fixture do not see each other's
    // files.
    dir_ = fs::temp_directory_path() /
           ("ostrevia-storage-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown can leave this folder behind, and the tests count on
    // starting with no files.
    fs::remove_all(dir_);
    // Must be read before the next call replaces it, or TearDown would restore the test folder.
    previous_ = pf::Storage::documentsDir();
    pf::Storage::setDocumentsDir(dir_.string() + "/");
  }
  void TearDown() override {
    // TearDown also runs after a failed ASSERT, when armed failures may be left over; they would
    // hit the next test's writes.
    pf::Storage::failNextWrites(0);
    pf::Storage::setDocumentsDir(previous_);
    fs::remove_all(dir_);
  }
  // Gives the first line only, and "" alike for a file that is absent, unreadable or empty, so it
  // suits one-line values whose presence is not in doubt.
  std::string read(const std::string& rel) {
    auto lines = pf::Storage::readLines(rel);
    if (!lines || lines->empty()) return "";
    return (*lines)[0];
  }
  fs::path dir_;
  std::string previous_;
};

TEST_F(StorageTest, PathStaysInsideTheDocumentsFolder) {
  EXPECT_EQ(pf::Storage::documentsDir(), dir_.string());   // trailing slash dropped
  EXPECT_EQ(pf::Storage::path("files/W.txt"), dir_.string() + "/files/W.txt");
  // "a/.." would resolve to the documents folder itself and is still refused: a ".." step is
  // rejected wherever it leads, as are absolute and empty paths.
  for (const char* bad : {"../x", "files/../../x", "/etc/passwd", "a/..", ""}) {
    EXPECT_EQ(pf::Storage::path(bad), "") << bad;
    EXPECT_FALSE(pf::Storage::writeAtomic(bad, "1")) << bad;
  }
  EXPECT_NE(pf::Storage::path("files/a..b.txt"), "");   // only ".." as a folder step escapes
}

TEST_F(StorageTest, WriteThenReadLines) {
  ASSERT_TRUE(pf::Storage::makeDir("files"));
  EXPECT_FALSE(pf::Storage::exists("files/W.txt"));
  EXPECT_FALSE(pf::Storage::readLines("files/W.txt").has_value());
  ASSERT_TRUE(pf::Storage::writeAtomic("files/W.txt", "12\r\nsecond\n"));
  EXPECT_TRUE(pf::Storage::exists("files/W.txt"));
  auto lines = pf::Storage::readLines("files/W.txt");
  ASSERT_TRUE(lines.has_value());
  // Both line endings are stripped, and the final newline does not start a third, empty line.
  EXPECT_EQ(*lines, (std::vector<std::string>{"12", "second"}));
  ASSERT_TRUE(pf::Storage::writeAtomic("files/W.txt", ""));
  // An empty file yields a present but empty list, unlike the missing file above, which yields no
  // value.
  EXPECT_TRUE(pf::Storage::readLines("files/W.txt")->empty());
  EXPECT_FALSE(pf::Storage::readLines("files").has_value());   // a folder is not a file
}

TEST_F(StorageTest, ReadLinesStopsAtTheByteCap) {
  ASSERT_TRUE(pf::Storage::writeAtomic("big.txt", std::string(100, 'a') + "\nrest\n"));
  auto lines = pf::Storage::readLines("big.txt", 10);
  ASSERT_TRUE(lines.has_value());
  // The cap cuts inside a line: of 100 letters the first 10 come back as one line, and "rest" is
  // never reached.
  EXPECT_EQ(*lines, (std::vector<std::string>{std::string(10, 'a')}));
  // This is the largest size_t, so reserving the cap up front would fail and adding one to it
  // would wrap to 0.
  auto whole = pf::Storage::readLines("big.txt", std::size_t(-1));   // a cap is not a size
  ASSERT_TRUE(whole.has_value());
  EXPECT_EQ(whole->size(), 2u);
}

TEST_F(StorageTest, KillBeforeRenameLeavesTheOldValue) {
  ASSERT_TRUE(pf::Storage::writeAtomic("G.txt", "100"));
  // Arms a single write: the one below fails with its temporary file left on disk, and the one
  // after it goes through.
  pf::Storage::killNextWriteBeforeRename();
  std::string error;
  EXPECT_FALSE(pf::Storage::writeAtomic("G.txt", "999", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(read("G.txt"), "100");
  // The next write is whole again and replaces the stale temporary file.
  ASSERT_TRUE(pf::Storage::writeAtomic("G.txt", "250"));
  EXPECT_EQ(read("G.txt"), "250");
}

TEST_F(StorageTest, FailedWritesReportTheReasonAndKeepTheOldFile) {
  ASSERT_TRUE(pf::Storage::writeAtomic("G.txt", "100"));
  // The count runs down by one per failed write, so the two in the loop use it up and the third
  // succeeds without a reset.
  pf::Storage::failNextWrites(2, "disk full");
  for (int i = 0; i < 2; ++i) {
    std::string error;
    EXPECT_FALSE(pf::Storage::writeAtomic("G.txt", "5", &error));
    EXPECT_EQ(error, "disk full");
  }
  EXPECT_EQ(read("G.txt"), "100");
  EXPECT_TRUE(pf::Storage::writeAtomic("G.txt", "5"));
  EXPECT_EQ(read("G.txt"), "5");
}

TEST_F(StorageTest, RealFailureGivesThePlatformReason) {
  // "files" is a plain file, so nothing can be written below it.
  ASSERT_TRUE(pf::Storage::writeAtomic("files", "x"));
  std::string error;
  EXPECT_FALSE(pf::Storage::writeAtomic("files/W.txt", "1", &error));
  // The message has to carry the relative path as the caller gave it.
  EXPECT_NE(error.find("files/W.txt"), std::string::npos) << error;
  EXPECT_FALSE(pf::Storage::makeDir("files"));
}

TEST_F(StorageTest, OnlyRegularFilesAreReadAndNothingWaits) {
  ASSERT_TRUE(pf::Storage::makeDir("files"));
  const fs::path files = dir_ / "files";
  // Opening a pipe to read normally blocks until a writer comes, and /dev/zero never ends, so the
  // kind of file must be found out without a plain blocking open.
  ASSERT_EQ(::mkfifo((files / "pipe.txt").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", files / "zero.txt");
  fs::create_symlink("/dev/null", files / "null.txt");
  fs::create_directory(files / "folder.txt");
  fs::create_symlink(files / "nowhere", files / "dangling.txt");
  struct Row {
    const char* file;
    // Tells a file that is not there from one that is there but cannot be read; a link to nothing
    // counts as not there.
    bool missing;
    const char* reason;
  };
  const Row rows[] = {{"pipe.txt", false, "is not a regular file"},
                      {"zero.txt", false, "is not a regular file"},
                      {"null.txt", false, "is not a regular file"},
                      {"folder.txt", false, "is a folder"},
                      {"absent.txt", true, "No such file or directory"},
                      {"dangling.txt", true, "No such file or directory"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    // Steps in at 1500 ms, past the 1000 ms limit below, so a blocked read does end but still
    // fails the time check. It is made anew for each row, which restarts its delay.
    storage_test::PipeUnblocker unblock((files / "pipe.txt").string(), std::chrono::milliseconds(1500));
    const auto start = std::chrono::steady_clock::now();
    pf::Storage::ReadError error;
    EXPECT_FALSE(pf::Storage::readLines("files/" + std::string(r.file), 4096, &error).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << "the read waited";
    EXPECT_EQ(error.missing, r.missing);
    EXPECT_EQ(error.reason, r.reason);
  }
  // A plain file still reads, and reports nothing.
  ASSERT_TRUE(pf::Storage::writeAtomic("files/ok.txt", "7"));
  // Filled with old values first, to show that a successful read clears both fields.
  pf::Storage::ReadError error{true, "stale"};
  EXPECT_EQ(pf::Storage::readText("files/ok.txt", 4096, &error), "7");
  EXPECT_FALSE(error.missing);
  EXPECT_EQ(error.reason, "");
}

TEST_F(StorageTest, AStaleTemporaryIsNeitherFollowedNorWaitedOn) {
  ASSERT_TRUE(pf::Storage::makeDir("files"));
  const fs::path files = dir_ / "files";
  std::ofstream(dir_ / "outside.txt") << "keep";
  // The temporary is the target's name plus ".tmp". Writing through this link would put "5" into
  // outside.txt, which the end of the test rules out.
  fs::create_symlink(dir_ / "outside.txt", files / "G.txt.tmp");
  // Opening a pipe for writing blocks while nobody reads it, so the stale entry has to be replaced
  // rather than opened as it is.
  ASSERT_EQ(::mkfifo((files / "W.txt.tmp").c_str(), 0600), 0);
  storage_test::PipeUnblocker unblock((files / "W.txt.tmp").string(), std::chrono::milliseconds(1500));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(pf::Storage::writeAtomic("files/G.txt", "5"));
  EXPECT_TRUE(pf::Storage::writeAtomic("files/W.txt", "9"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << "a write waited";
  EXPECT_EQ(read("files/G.txt"), "5");
  EXPECT_EQ(read("files/W.txt"), "9");
  std::ifstream outside(dir_ / "outside.txt");
  std::string kept;
  outside >> kept;
  EXPECT_EQ(kept, "keep");
}

TEST_F(StorageTest, LeftoverTemporariesAreRemovedAndNothingElse) {
  ASSERT_TRUE(pf::Storage::makeDir("files"));
  ASSERT_TRUE(pf::Storage::writeAtomic("files/G.txt", "100"));
  pf::Storage::killNextWriteBeforeRename();
  EXPECT_FALSE(pf::Storage::writeAtomic("files/G.txt", "999"));
  // This target never existed, so its temporary is left without a finished file beside it.
  pf::Storage::killNextWriteBeforeRename();
  EXPECT_FALSE(pf::Storage::writeAtomic("files/SaveBatch.journal", "x"));
  const fs::path files = dir_ / "files";
  // Near misses: a longer suffix and a folder ending in ".tmp" must stay, while a link with that
  // ending goes and its target stays.
  std::ofstream(files / "notes.tmpx") << "mine";
  fs::create_directory(files / "box.tmp");
  fs::create_symlink(dir_ / "outside.txt", files / "link.tmp");
  std::ofstream(dir_ / "outside.txt") << "keep";

  // The comparison is exact, so bare names are returned in byte order, capitals before small
  // letters.
  EXPECT_EQ(pf::Storage::removeLeftoverTemps("files"),
            (std::vector<std::string>{"G.txt.tmp", "SaveBatch.journal.tmp", "link.tmp"}));
  EXPECT_EQ(read("files/G.txt"), "100");
  EXPECT_TRUE(fs::exists(files / "notes.tmpx"));
  EXPECT_TRUE(fs::is_directory(files / "box.tmp"));
  EXPECT_TRUE(fs::exists(dir_ / "outside.txt"));
  EXPECT_TRUE(pf::Storage::removeLeftoverTemps("files").empty());
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(pf::Storage::removeLeftoverTemps("missing").empty());
}

TEST_F(StorageTest, DeferredFolderSyncsBecomeOnePerChangedFolder) {
  ASSERT_TRUE(pf::Storage::makeDir("files"));
  // The counter is never reset here, so each check works on the difference from a saved value.
  int before = pf::Storage::folderSyncCount();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(pf::Storage::writeAtomic("files/f" + std::to_string(i) + ".txt", "1"));
  EXPECT_EQ(pf::Storage::folderSyncCount() - before, 3) << "one per write when not deferred";

  before = pf::Storage::folderSyncCount();
  {
    // Seven changes touch two folders: five writes and a removal in "files", one write at the top.
    // The explicit call syncs "files" (1), and the end of this outer scope syncs the documents
    // folder (2).
    pf::Storage::DeferFolderSyncs outer;
    {
      pf::Storage::DeferFolderSyncs inner;
      for (int i = 0; i < 5; ++i) ASSERT_TRUE(pf::Storage::writeAtomic("files/g" + std::to_string(i) + ".txt", "1"));
      ASSERT_TRUE(pf::Storage::remove("files/f0.txt"));
      ASSERT_TRUE(pf::Storage::writeAtomic("top.txt", "1"));
    }
    EXPECT_EQ(pf::Storage::folderSyncCount() - before, 0) << "the inner scope's end is not the end";
    pf::Storage::syncFolder("files");
    pf::Storage::syncFolder("files");   // nothing left to make durable
    EXPECT_EQ(pf::Storage::folderSyncCount() - before, 1);
  }
  EXPECT_EQ(pf::Storage::folderSyncCount() - before, 2) << "the documents folder at the end";
  EXPECT_EQ(read("files/g4.txt"), "1");
  // With no scope open and nothing pending, the call adds no sync.
  pf::Storage::syncFolder("files");
  EXPECT_EQ(pf::Storage::folderSyncCount() - before, 2);
}

TEST(Console, PrintsAreKept) {
  pf::clearConsole();
  pf::print(" FILE NOT FOUND files/W.txt");
  ASSERT_EQ(pf::consoleLines().size(), 1u);
  EXPECT_EQ(pf::consoleLines()[0], " FILE NOT FOUND files/W.txt");
  pf::clearConsole();
  EXPECT_TRUE(pf::consoleLines().empty());
}

TEST(SystemInfo, PlatformAlertsAndQuit) {
  EXPECT_EQ(pf::System::platformName(), "Linux");
  EXPECT_FALSE(pf::System::isSimulator());
  // Alerts from earlier calls may already be in the list, so only its growth is checked.
  const auto before = pf::System::alerts().size();
  EXPECT_FALSE(pf::System::showAlert("Salir", "Seguro?", {"Si", "No"}))
      << "no box can be shown without a window: the caller must show it";
  ASSERT_EQ(pf::System::alerts().size(), before + 1);
  // The alert is recorded even though showing it failed, as title and message without the buttons.
  EXPECT_EQ(pf::System::alerts().back(), "Salir|Seguro?");
  // Only raises a flag that the process can read and lower again; left raised, it would leak into
  // later tests.
  pf::System::quit();
  EXPECT_TRUE(pf::System::quitRequested());
  pf::System::clearQuit();
  EXPECT_FALSE(pf::System::quitRequested());
}

TEST(SystemInfo, AssetDirOverride) {
  const std::string before = pf::System::assetDir();
  pf::System::setAssetDir("/tmp/somewhere/");
  EXPECT_EQ(pf::System::assetPath("maps/level0.json"), "/tmp/somewhere/maps/level0.json");
  // An empty string drops the override and brings the default folder back.
  pf::System::setAssetDir("");
  EXPECT_EQ(pf::System::assetDir(), before);
}

TEST(RandomGen, SeededSequencesRepeatAndStayInRange) {
  pf::Random::seed(42);
  std::vector<int> a;
  for (int i = 0; i < 50; ++i) a.push_back(pf::Random::range(1, 6));
  // The same seed must restart the sequence, whatever was drawn in between.
  pf::Random::seed(42);
  std::vector<int> b;
  for (int i = 0; i < 50; ++i) b.push_back(pf::Random::range(1, 6));
  EXPECT_EQ(a, b);
  // Both ends of 1 to 4 must turn up. The draws continue from seed 42, so the outcome is the same
  // on each run.
  bool sawLo = false, sawHi = false;
  for (int i = 0; i < 2000; ++i) {
    int v = pf::Random::upTo(4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    sawLo |= v == 1;
    sawHi |= v == 4;
    double u = pf::Random::uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
  EXPECT_TRUE(sawLo && sawHi);
}

TEST(Services, AbsentUntilInstalled) {
  EXPECT_EQ(pf::GameServices::get(), nullptr);
  auto rec = std::make_unique<pf::RecordingServices>();
  // Taken before the move empties rec; it is used only while the object stays installed.
  auto* raw = rec.get();
  pf::GameServices::install(std::move(rec));
  ASSERT_EQ(pf::GameServices::get(), raw);
  pf::GameServices::get()->submitScore("stage1", 1234);
  // An achievement request reaches the services with its percent and banner flag.
  pf::GameServices::get()->unlockAchievement({"ach1"});
  pf::GameServices::get()->unlockAchievement({.achievementId = "ach2", .percentComplete = 40,
                                              .showsCompletionBanner = false});
  // "ach1" was given by id alone, so this also fixes the defaults: 100 percent, with banner.
  EXPECT_EQ(raw->calls, (std::vector<std::string>{"score stage1 1234", "unlock ach1 100% banner",
                                                  "unlock ach2 40% no banner"}));
  // Installing null returns to the absent state that the first check of this test relies on.
  pf::GameServices::install(nullptr);
  EXPECT_EQ(pf::GameServices::get(), nullptr);
}

}  // namespace
