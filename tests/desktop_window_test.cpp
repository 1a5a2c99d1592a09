// The game in a real desktop window on a virtual X display: the size and
// shape it opens at and where it lies on displays of several sizes, with and
// without a window manager framing it, a click after a resize, and closing
// it. Needs xvfb-run, xdotool, xprop and xwininfo, and Openbox for the
// framed runs (./test.sh installs them).
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace pf::detail {
bool readPngRgba(const std::string& file, int& w, int& h, std::vector<unsigned char>& rgba);
}

namespace ostrevia {
namespace {

namespace fs = std::filesystem;

bool haveTool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

class DesktopWindow : public testing::GameFixture {
 protected:
  void SetUp() override {
    if (!haveTool("xvfb-run") || !haveTool("xdotool") || !haveTool("python3"))
      GTEST_SKIP() << "xvfb-run, xdotool and python3 are needed for the real window "
                      "(./test.sh installs xvfb and xdotool)";
    out_ = fs::temp_directory_path() /
           ("ostrevia_window_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(out_);
    fs::create_directories(out_);
  }
  void TearDown() override {
    if (!out_.empty()) fs::remove_all(out_);
  }
  // Runs tests/window/drive_window.sh on its own virtual screen of `screen`
  // ("WxH"), framed by a window manager if `wm`; its KEY=VALUE lines.
  std::map<std::string, std::string> drive(const std::string& mode, const std::string& gameArgs,
                                           const std::string& screen = "1920x1080", bool wm = false) {
    // A server number of this process's own, so that tests running side by side never race.
    const int server = 200 + int(::getpid() % 2000) * 4 + int(++runs_ % 4);
    const std::string cmd = std::string(wm ? "WM=1 " : "") + "timeout 60 xvfb-run -a -n " + std::to_string(server) +
                            " -s '-screen 0 " + screen + "x24' " + OSTREVIA_SOURCE_DIR +
                            "/tests/window/drive_window.sh " + OSTREVIA_BIN + " " + out_.string() +
                            " " + mode + " -- " + gameArgs + " > " + (out_ / "drive.log").string() +
                            " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::map<std::string, std::string> kv;
    std::ifstream in(out_ / "result.txt");
    for (std::string line; std::getline(in, line);)
      if (auto eq = line.find('='); eq != std::string::npos) kv[line.substr(0, eq)] = line.substr(eq + 1);
    EXPECT_EQ(kv.count("error"), 0u) << kv["error"] << "\n" << log("drive.log");
    return kv;
  }
  std::string log(const std::string& name) const {
    std::ifstream in(out_ / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void needWindowManager() {
    if (!haveTool("openbox") || !haveTool("xprop") || !haveTool("xwininfo"))
      GTEST_SKIP() << "openbox, xprop and xwininfo are needed for the framed window "
                      "(./test.sh installs openbox and x11-utils)";
  }
  // The window on each display of a table: its frame (title bar and borders
  // included) lies inside the usable area, and the window is the largest
  // 16:9 that fits there.
  void opensWholeOnEveryDisplay(bool wm) {
    for (const char* screen : {"1920x1080", "1366x768", "1280x1024", "1024x768", "2560x1080", "800x600"}) {
      SCOPED_TRACE(std::string(screen) + (wm ? " with a window manager" : " without a window manager"));
      auto r = drive("frame", "--start-scene menu", screen, wm);
      const auto client = numbers(r["client"]), frame = numbers(r["frame"]), area = numbers(r["area"]);
      ASSERT_EQ(client.size(), 4u) << r["client"] << "\n" << log("drive.log");
      ASSERT_EQ(frame.size(), 4u) << r["frame"];
      ASSERT_EQ(area.size(), 4u) << r["area"];
      EXPECT_GE(frame[0], area[0]) << "frame " << r["frame"] << ", usable area " << r["area"];
      EXPECT_GE(frame[1], area[1]) << "frame " << r["frame"] << ", usable area " << r["area"];
      EXPECT_LE(frame[0] + frame[2], area[0] + area[2]) << "frame " << r["frame"] << ", usable area " << r["area"];
      EXPECT_LE(frame[1] + frame[3], area[1] + area[3]) << "frame " << r["frame"] << ", usable area " << r["area"];
      if (wm) {
        EXPECT_GT(frame[3], client[3]) << "no title bar: the window manager did not frame the window";
      }
      // 16:9 to the pixel, and touching the usable area on one side or the other.
      EXPECT_LE(std::abs(client[2] * 9 - client[3] * 16), 16) << r["client"];
      const int spareW = area[2] - frame[2], spareH = area[3] - frame[3];
      EXPECT_TRUE(spareW <= 1 || spareH <= 1) << "not as large as fits: " << r["frame"] << " in " << r["area"];
      // Centred in the usable area.
      EXPECT_LE(std::abs((frame[0] - area[0]) - spareW / 2), 1) << r["frame"] << " in " << r["area"];
      EXPECT_LE(std::abs((frame[1] - area[1]) - spareH / 2), 1) << r["frame"] << " in " << r["area"];
      EXPECT_EQ(r["exit"], "0") << log("game.log");
    }
  }
  static std::vector<int> numbers(const std::string& csv) {
    std::vector<int> v;
    std::stringstream in(csv);
    for (std::string n; std::getline(in, n, ',');) v.push_back(std::atoi(n.c_str()));
    return v;
  }
  fs::path out_;
  int runs_ = 0;
};

TEST_F(DesktopWindow, OpensWholeInsideTheUsableAreaOfEveryDisplay) { opensWholeOnEveryDisplay(false); }

TEST_F(DesktopWindow, OpensWholeInsideTheUsableAreaOfEveryDisplayWithAWindowManager) {
  needWindowManager();
  if (IsSkipped()) return;
  opensWholeOnEveryDisplay(true);
}

TEST_F(DesktopWindow, OpensSixteenByNineAsLargeAsTheScreenAllowsWithItsIcon) {
  auto r = drive("geometry", "--start-scene menu");
  EXPECT_EQ(r["size"], "1920,1080") << log("game.log");
  EXPECT_NE(r["icon"].find("64 x 64"), std::string::npos) << r["icon"];
  EXPECT_EQ(r["exit"], "0");
}

TEST_F(DesktopWindow, AClickAfterAResizeReachesTheButtonUnderIt) {
  // Where the menu's exit button is on a 16:9 screen, in content units: at
  // the visible screen's right edge, outside the 560x420 content area.
  boot("menu", 1920, 1080);
  ASSERT_TRUE(stepUntilScene("menu"));
  step(5);
  auto exit = find("exitButton");
  ASSERT_NE(exit, nullptr);
  const auto b = exit->contentBounds();
  const float cx = b.x + b.w / 2, cy = b.y + b.h / 2;
  ASSERT_GT(cx, 560);
  shutdown();
  // 1920x1080 holds the screen 746.67 x 420 units with its left edge at -93.33;
  // a 1000x1000 window shows all of it 1000 px wide, with bars above and below.
  const double screenW = 1920 / (1080.0 / 420), left = -(screenW - 560) / 2;
  const double s = 1000 / screenW, barY = (1000 - 420 * s) / 2;
  const int x = int(std::lround((cx - left) * s)), y = int(std::lround(barY + cy * s));
  const std::string shot = (out_ / "shot.png").string();
  auto r = drive("click 1000 1000 " + std::to_string(x) + " " + std::to_string(y),
                 "--start-scene menu --screenshot " + shot);
  ASSERT_EQ(r["start"], "1920,1080");
  ASSERT_EQ(r["resized"], "1000,1000");
  EXPECT_NE(log("game.log").find("Salimos del juego"), std::string::npos)
      << "the click at " << x << "," << y << " did not reach the exit button\n" << log("game.log");
  EXPECT_EQ(r["exit"], "0");
  // The last frame: drawn at the window's size, the screen between black bars.
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  ASSERT_TRUE(pf::detail::readPngRgba(shot, w, h, px)) << shot;
  ASSERT_EQ(w, 1000);
  ASSERT_EQ(h, 1000);
  auto rgb = [&](int px_, int py_) {
    const unsigned char* p = &px[(std::size_t(py_) * w + px_) * 4];
    return int(p[0]) + p[1] + p[2];
  };
  const int top = int(barY);
  int litInBars = 0, litInScreen = 0;
  for (int i = 0; i < w; i += 10) {
    litInBars += rgb(i, top - 3) > 0;
    litInBars += rgb(i, h - top + 2) > 0;
    litInScreen += rgb(i, h / 2) > 0;
  }
  EXPECT_EQ(litInBars, 0) << "something was drawn into the bars";
  EXPECT_GT(litInScreen, 80);
}

// A sanitized build runs slower throughout and ends its process with checks
// of its own: there the close must still end the game promptly, but the
// 0.3 s is the figure of the game as it ships.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kCloseMs = 1500;
#else
constexpr int kCloseMs = 300;
#endif

// As a window manager's close button does, with a room's sounds playing:
// the process ends in under 0.3 s, through the normal path (the state of the
// last frame is written).
TEST_F(DesktopWindow, ClosingTheWindowEndsTheProcessAtOnce) {
  for (bool wm : {false, true}) {
    SCOPED_TRACE(wm ? "with a window manager" : "without a window manager");
    if (wm && !(haveTool("openbox") && haveTool("xprop"))) {
      std::printf("  openbox or xprop missing: the framed close is not measured\n");
      continue;
    }
    const std::string dump = (out_ / "dump.json").string();
    fs::remove(dump);
    auto r = drive("close", "--start-scene level8 --dump-state " + dump, "1920x1080", wm);
    EXPECT_EQ(r["exit"], "0") << log("game.log");
    ASSERT_FALSE(r["exit_ms"].empty());
    std::printf("  closed in %s ms%s\n", r["exit_ms"].c_str(), wm ? " under a window manager" : "");
    EXPECT_LT(std::stoi(r["exit_ms"]), kCloseMs) << "ms from the close to the end of the process";
    EXPECT_NE(log("dump.json").find("\"scene\""), std::string::npos);
  }
}

// --help needs no display: with a video driver that does not exist, starting
// SDL would fail. It lists every flag of the README's table.
TEST(GameHelp, ListsEveryFlagOfTheReadmeAndExitsZeroWithoutStartingSdl) {
  const fs::path out = fs::temp_directory_path() / ("ostrevia_help_" + std::to_string(::getpid()));
  const std::string cmd = std::string("env -u DISPLAY SDL_VIDEODRIVER=nosuchdriver ") + OSTREVIA_BIN +
                          " --help > " + out.string() + " 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::stringstream help, readme;
  help << std::ifstream(out).rdbuf();
  readme << std::ifstream(fs::path(OSTREVIA_SOURCE_DIR) / "README.md").rdbuf();
  fs::remove(out);
  int flags = 0;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("| `--", 0) != 0) continue;
    const std::string row = line.substr(3, line.find('`', 3) - 3);   // "--flag ARGS"
    ++flags;
    EXPECT_NE(help.str().find("  " + row + " "), std::string::npos) << row << " is not in --help:\n"
                                                                   << help.str();
  }
  EXPECT_GE(flags, 13);
  EXPECT_EQ(std::system((std::string(OSTREVIA_BIN) + " --no-such-flag > /dev/null 2>&1").c_str()) >> 8, 2);
}

}  // namespace
}  // namespace ostrevia
