// The game executable's command line, as people and tools outside the unit
// suite use it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pf::detail {
// Declared by hand, so the parameter types must stay the same as the definition's or this test no
// longer links.
bool readPngRgba(const std::string& file, int& w, int& h, std::vector<unsigned char>& rgba);
}

namespace {

// The exit code of one run, or -1 if it did not start or did not exit normally, with its standard
// output and error text mixed together.
struct GameRun {
  int code;
  std::string output;
};

// The shell splits the arguments, so a caller passes them as they would be typed. The call blocks
// until the game ends.
GameRun runGame(const std::string& args) {
  // popen reads standard output alone; the redirection brings in the error text too, which the
  // tests search and show on failure.
  std::string cmd = std::string(OSTREVIA_BIN) + " " + args + " 2>&1";
  GameRun r{-1, {}};
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p)) r.output += buf;
  // pclose waits for the process and returns a wait status, not the exit code: an exit with 2 is
  // unpacked to 2, while an end by signal gives -1.
  int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 02 30 gives 2 * 256 + 48 =
// 560. The casts keep a byte of 0x80 or more from turning negative before the shift. The caller
// makes sure that at + 3 is inside the string.
unsigned be32(const std::string& s, size_t at) {
  return (unsigned(uint8_t(s[at])) << 24) | (unsigned(uint8_t(s[at + 1])) << 16) |
         (unsigned(uint8_t(s[at + 2])) << 8) | unsigned(uint8_t(s[at + 3]));
}

class AppCli : public ::testing::Test {
 protected:
  // The process id and the test's name keep runs that go on at the same time out of each other's
  // folders.
  fs::path dir = fs::temp_directory_path() / ("ostrevia-cli-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override {
    // A process id can come round again, so a folder left by an earlier run is emptied first.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

}  // namespace

TEST_F(AppCli, HeadlessRunWritesScreenshotOfTheContentArea) {
  fs::path png = dir / "out.png";
  GameRun r = runGame("--headless --frames 60 --save-dir " + (dir / "save").string() + " --screenshot " +
                  png.string());
  ASSERT_EQ(r.code, 0) << r.output;
  std::string data = slurp(png);
  // The 8-byte signature and the 25-byte IHDR chunk make 33 bytes, so the reads at 16 and 20 below
  // stay inside the data.
  ASSERT_GT(data.size(), 33u) << r.output;
  EXPECT_EQ(data.substr(1, 3), "PNG");
  EXPECT_EQ(be32(data, 16), 560u);   // IHDR width
  EXPECT_EQ(be32(data, 20), 420u);   // IHDR height

  // A drawn frame, not a cleared one: at frame 60 the splash shows its dark
  // logo on the white page.
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  ASSERT_TRUE(pf::detail::readPngRgba(png.string(), w, h, px));
  std::size_t light = 0, dark = 0;
  // Four bytes a pixel, with alpha left out of the sum. The sum runs from 0 to 765; pixels from
  // 450 to 600 count as neither light nor dark.
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    const int sum = px[i] + px[i + 1] + px[i + 2];
    light += sum > 600;
    dark += sum < 450;
  }
  // At 560 by 420 this is 235200 pixels, so more than 117600 must be light and more than 2352
  // dark.
  const std::size_t all = static_cast<std::size_t>(w) * h;
  EXPECT_GT(light, all / 2) << "the white page";
  EXPECT_GT(dark, all / 100) << "the logo";
}

TEST_F(AppCli, DumpStateNamesFrameSceneAndGlobals) {
  fs::path dump = dir / "state.json";
  GameRun r = runGame("--headless --no-draw --frames 45 --save-dir " + (dir / "save").string() +
                  " --dump-state " + dump.string());
  ASSERT_EQ(r.code, 0) << r.output;
  std::string json = slurp(dump);
  EXPECT_NE(json.find("\"frame\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"scene\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"worldMapControl\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"objects\""), std::string::npos) << json;
}

TEST_F(AppCli, BadFlagsAreRefusedWithAReason) {
  for (const char* args : {"--frames", "--frames x", "--no-such-flag", "--window 12"}) {
    GameRun r = runGame(args);
    EXPECT_NE(r.code, 0) << args;
    EXPECT_FALSE(r.output.empty()) << args;
  }
}

TEST_F(AppCli, BadScriptNamesFileAndLine) {
  fs::path script = dir / "bad.txt";
  // The first two lines are a comment and a valid command; the third has a word where the frame
  // number belongs.
  std::ofstream(script) << "# fine\nat 3 tap 10 10\nat x press 1 2\n";
  GameRun r = runGame("--headless --no-draw --frames 5 --save-dir " + (dir / "save").string() + " --script " +
                  script.string());
  EXPECT_NE(r.code, 0);
  EXPECT_NE(r.output.find("bad.txt"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("3"), std::string::npos) << r.output;
}

TEST_F(AppCli, ScriptedTouchesPlayFromTheMenuIntoTheFirstRoom) {
  fs::create_directories(dir / "save" / "files");
  // The stream is a temporary that closes at the end of the statement, so the save is on disk
  // before the game starts.
  std::ofstream(dir / "save" / "files" / "W.txt") << "9";   // stage one is open
  fs::path script = dir / "play.txt";
  // The run ends 150 frames after the second tap, by which time the dump must show level0.
  std::ofstream(script) << "# menu, then the world map, then the first room\n"
                           "at 320 tap @adventureButton\n"
                           "at 450 tap @botonJugar\n";
  fs::path dump = dir / "state.json";
  GameRun r = runGame("--headless --frames 600 --save-dir " + (dir / "save").string() + " --script " +
                      script.string() + " --dump-state " + dump.string());
  ASSERT_EQ(r.code, 0) << r.output;
  std::string json = slurp(dump);
  EXPECT_NE(json.find("\"scene\": \"level0\""), std::string::npos) << json.substr(0, 300);
  EXPECT_NE(json.find("\"title\": \"PJ\""), std::string::npos) << "the hero is on the dump's objects";
}
