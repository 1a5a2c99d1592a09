// A window resized by the window manager, played headless: the visible screen
// of the start is letter-boxed whole into every new size, and touches given in
// window pixels land on what is drawn under them.
#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "window.h"

namespace pf {
namespace {

// Started at 640x360 (16:9): scale 6/7, the visible screen is 746.67 x 420
// content units with its origin at (-93.33, 0).
constexpr float kOriginX = -560.0f / 6;
constexpr float kScreenW = 560 + 2 * 560.0f / 6;

struct Resize {
  int w, h;
  float scale, offX, offY;   // content origin in window pixels
  int barX, barY;            // black bars left/right and top/bottom
};
const Resize kResizes[] = {
    {640, 640, 6.0f / 7, 80, 140, 0, 140},     // taller: bars above and below
    {1280, 360, 6.0f / 7, 400, 0, 320, 0},     // wider: bars at the sides
    {1280, 720, 12.0f / 7, 160, 0, 0, 0},      // the same shape, larger: no bars
    {640, 360, 6.0f / 7, 80, 0, 0, 0},         // back to the start
};

class WindowResize : public testing::HeadlessEngine {
 protected:
  void SetUp() override {
    Options o;
    o.windowWidth = 640;
    o.windowHeight = 360;
    start(o);
  }
  static void expectStartScreen(const std::string& when) {
    EXPECT_FLOAT_EQ(Display::screenOriginX(), kOriginX) << when;
    EXPECT_FLOAT_EQ(Display::screenOriginY(), 0) << when;
    EXPECT_FLOAT_EQ(Display::actualContentWidth(), kScreenW) << when;
    EXPECT_FLOAT_EQ(Display::actualContentHeight(), 420) << when;
  }
  // Window pixel of a content point under a resize.
  static int px(const Resize& r, float cx) { return int(std::lround(r.offX + cx * r.scale)); }
  static int py(const Resize& r, float cy) { return int(std::lround(r.offY + cy * r.scale)); }
};

TEST_F(WindowResize, EverySizeLetterBoxesTheStartScreenWithBlackBars) {
  expectStartScreen("at the start");
  Display::setBackground(0, 0, 1);
  // A strip far wider than any screen at the top of the content area, and a marker.
  Display::newRect(280, 5, 4000, 10)->setFillColor(1, 0, 0);
  Display::newRect(105, 105, 10, 10)->setFillColor(0, 1, 0);
  const Rgb black{0, 0, 0}, blue{0, 0, 255}, red{255, 0, 0}, green{0, 255, 0};
  for (const Resize& r : kResizes) {
    const std::string size = std::to_string(r.w) + "x" + std::to_string(r.h);
    Engine::injectResize(r.w, r.h);
    step();
    expectStartScreen(size);
    unsigned char p[4];
    EXPECT_TRUE(detail::pixelAt(r.w - 1, r.h - 1, p)) << size << ": the frame takes the new size";
    EXPECT_FALSE(detail::pixelAt(r.w, r.h - 1, p)) << size;
    EXPECT_EQ(pixel(px(r, 105), py(r, 105)), green) << size;
    const int mid = py(r, 5), below = py(r, 30);
    // Both edges of the visible screen are drawn; the bars beyond them are not.
    EXPECT_EQ(pixel(r.barX + 1, mid), red) << size;
    EXPECT_EQ(pixel(r.w - r.barX - 2, mid), red) << size;
    EXPECT_EQ(pixel(r.barX + 1, below), blue) << size;
    if (r.barX > 0) {
      EXPECT_EQ(pixel(r.barX - 2, mid), black) << size;
      EXPECT_EQ(pixel(r.w - r.barX + 1, mid), black) << size;
    }
    if (r.barY > 0) {
      EXPECT_EQ(pixel(r.w / 2, r.barY - 2), black) << size;
      EXPECT_EQ(pixel(r.w / 2, r.h - r.barY + 1), black) << size;
      EXPECT_EQ(pixel(r.w / 2, r.h - r.barY - 2), blue) << size;
    }
  }
}

TEST_F(WindowResize, WindowPixelTouchesLandOnWhatIsDrawnUnderThem) {
  std::vector<std::string> log;
  auto button = Display::newRect(300, 200, 40, 40);
  button->onTouch([&](const TouchEvent& e) {
    log.push_back(std::string(e.phase == Phase::Began ? "began" : "other") + " " +
                  std::to_string(int(std::lround(e.x))) + "," + std::to_string(int(std::lround(e.y))));
    return true;
  });
  // A HUD piece at the visible screen's left edge, outside the content area.
  bool edgeTouched = false;
  auto edge = Display::newRect(kOriginX + 20, 400, 40, 40);
  edge->onTouch([&](const TouchEvent&) { return edgeTouched = true; });
  for (const Resize& r : kResizes) {
    const std::string size = std::to_string(r.w) + "x" + std::to_string(r.h);
    log.clear();
    edgeTouched = false;
    // Resized and touched in one frame: the touch is read in the new size.
    Engine::injectResize(r.w, r.h);
    Engine::injectWindowTouch(Phase::Began, float(px(r, 310)), float(py(r, 190)));
    Engine::injectWindowTouch(Phase::Ended, float(px(r, 310)), float(py(r, 190)));
    step();
    ASSERT_FALSE(log.empty()) << size << ": the tap missed the button";
    EXPECT_EQ(log.front(), "began 310,190") << size;
    // Just outside the button, and in a bar: nothing under it.
    log.clear();
    Engine::injectWindowTouch(Phase::Began, float(px(r, 330)), float(py(r, 200)));
    Engine::injectWindowTouch(Phase::Ended, float(px(r, 330)), float(py(r, 200)));
    if (r.barY > 0) {
      Engine::injectWindowTouch(Phase::Began, float(r.w / 2), float(r.barY / 2));
      Engine::injectWindowTouch(Phase::Ended, float(r.w / 2), float(r.barY / 2));
    }
    step();
    EXPECT_TRUE(log.empty()) << size << ": " << log.front();
    Engine::injectWindowTouch(Phase::Began, float(px(r, kOriginX + 5)), float(py(r, 415)));
    Engine::injectWindowTouch(Phase::Ended, float(px(r, kOriginX + 5)), float(py(r, 415)));
    step();
    EXPECT_TRUE(edgeTouched) << size << ": the screen's left edge";
  }
}

TEST_F(WindowResize, TextsAreLaidOutAgainAtTheNewScale) {
  TextOptions t;
  t.text = "MMMMMMMM";
  t.x = 280;
  t.y = 210;
  t.fontSize = 20;
  auto text = Display::newText(t);
  text->setFillColor(1, 1, 1);
  // Width in pixels of what is drawn on the text's middle row.
  auto drawnWidth = [&](const Resize& r) {
    int first = -1, last = -1;
    for (int row = py(r, 200); row <= py(r, 220); ++row)
      for (int x = 0; x < r.w; ++x)
        if (pixel(x, row).r > 128) {
          if (first < 0 || x < first) first = x;
          last = std::max(last, x);
        }
    return last - first;
  };
  step();
  const Resize start{640, 360, 6.0f / 7, 80, 0, 0, 0};
  const int small = drawnWidth(start);
  ASSERT_GT(small, 40);
  Engine::injectResize(1280, 720);
  step();
  const int large = drawnWidth(kResizes[2]);
  // Twice the scale: about twice as wide (glyph hinting moves it a little).
  EXPECT_GT(large, 1.8 * small) << "drawn " << small << " px wide at 640x360";
  EXPECT_LT(large, 2.2 * small) << "drawn " << small << " px wide at 640x360";
}

TEST_F(WindowResize, HeadlessDefaultsKeepTheirSizeAndOutOfRangeSizesAreClamped) {
  Engine::shutdown();
  start();   // 560x420
  unsigned char p[4];
  step();
  EXPECT_TRUE(detail::pixelAt(559, 419, p));
  EXPECT_FALSE(detail::pixelAt(560, 0, p));
  EXPECT_FLOAT_EQ(Display::screenOriginX(), 0);
  // Sizes out of range are clamped to the sizes --window accepts.
  Engine::injectResize(0, -5);
  step();
  EXPECT_TRUE(detail::pixelAt(15, 15, p));
  EXPECT_FALSE(detail::pixelAt(16, 0, p));
  EXPECT_FLOAT_EQ(Display::actualContentWidth(), 560);
}

TEST(WindowDefaultSize, LargestSixteenByNineThatFits) {
  struct Case { int usableW, usableH, w, h; };
  const Case cases[] = {
      {1920, 1080, 1920, 1080},   // a bare 1080p screen
      {1920, 1040, 1848, 1040},   // a panel takes 40 rows: the height decides
      {1366, 738, 1312, 738},
      {1080, 1920, 1080, 607},    // a portrait screen: the width decides
      {100, 100, 320, 180},       // never below the smallest window
  };
  for (const auto& c : cases) {
    int w = 0, h = 0;
    detail::defaultWindowSize(c.usableW, c.usableH, w, h);
    EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
    EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
    if (c.usableW >= 320 && c.usableH >= 180) {
      EXPECT_LE(w, c.usableW);
      EXPECT_LE(h, c.usableH);
    }
    EXPECT_NEAR(double(w) / h, 16.0 / 9, 0.01);
  }
}

TEST(WindowOptions, HelpListsEveryOptionOnceAndUnknownOnesStillFail) {
  std::vector<std::string> args = {"ostrevia", "--help"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  std::string err;
  auto o = Options::parse(int(argv.size()), argv.data(), &err);
  ASSERT_TRUE(o) << err;
  EXPECT_TRUE(o->help);
  const std::string usage = Options::usage();
  for (const char* flag : {"--help", "--headless", "--no-draw", "--frames N", "--save-dir DIR", "--seed N",
                           "--start-scene NAME", "--screenshot FILE", "--screenshot-every K DIR",
                           "--dump-state FILE", "--script FILE", "--assets DIR", "--window WxH"}) {
    const auto at = usage.find(std::string("  ") + flag + " ");
    ASSERT_NE(at, std::string::npos) << flag;
    EXPECT_EQ(usage.find(std::string("  ") + flag + " ", at + 1), std::string::npos) << flag;
  }
  args = {"ostrevia", "--halp"};
  argv.clear();
  for (auto& a : args) argv.push_back(a.data());
  EXPECT_FALSE(Options::parse(int(argv.size()), argv.data(), &err));
  EXPECT_NE(err.find("--halp"), std::string::npos) << err;
  EXPECT_NE(err.find("--help"), std::string::npos) << err;
}

}  // namespace
}  // namespace pf
