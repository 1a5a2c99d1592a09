// Images decoded ahead on the background thread: the same pixels as a load
// of the game's own, no waiting for files the thread has not begun, a prompt
// stop at shutdown, and failures reported only when the game asks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine_fixture.h"
#include "texture_preload.h"

namespace pf::detail {   // platform/src/internal.h, which needs SDL's headers
std::shared_ptr<Texture> loadTexture(const std::string& assetRelativePath, std::string* error);
}

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using pf::detail::texturePixels;

// Enough that a worker cannot get through them all while a loaded machine
// keeps the test's own thread waiting for its first file.
constexpr int kManyCopies = 400;

// Screens of coloured, half-transparent rectangles saved as PNGs, once per
// test binary: pics/a.png, b.png, c.png, sub/d.png, a broken pics/broken.png
// and many/0..399.png (copies of a, for a worker kept busy).
const fs::path& preloadTemplate() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("ostrevia-preload-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d / "pics/sub");
    fs::create_directories(d / "many");
    pf::Options o;
    o.headless = true;
    o.windowWidth = 1600;   // large enough that a decode takes a few ms
    o.windowHeight = 1200;
    EXPECT_TRUE(pf::Engine::init(o));
    const char* names[] = {"pics/a.png", "pics/b.png", "pics/c.png", "pics/sub/d.png"};
    for (int n = 0; n < 4; ++n) {
      for (int i = 0; i < 40; ++i) {
        auto r = pf::Display::newRect(float((i * 37 + n * 11) % 560), float((i * 53 + n * 29) % 420),
                                      float(20 + i * 3 % 70), float(15 + i * 7 % 60));
        r->setFillColor(float(i % 5) / 4, float((i + n) % 3) / 2, float(i % 7) / 6);
        r->alpha = 0.3f + float(i % 4) * 0.2f;
      }
      pf::Engine::step();
      EXPECT_TRUE(pf::Engine::screenshot((d / names[n]).string()));
      for (auto& c : std::vector<pf::ObjectPtr>(pf::Display::stage().children())) c->removeSelf();
    }
    pf::Engine::shutdown();
    std::ofstream(d / "pics/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not really a picture";
    for (int i = 0; i < kManyCopies; ++i) fs::copy_file(d / "pics/a.png", d / "many" / (std::to_string(i) + ".png"));
    return d;
  }();
  return dir;
}

class TexturePreload : public pf::testing::HeadlessEngine {
 protected:
  void SetUp() override {
    root_ = preloadTemplate().string() + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root_);
    fs::copy(preloadTemplate(), root_, fs::copy_options::recursive);
    startHere();
  }
  void TearDown() override {
    pf::detail::holdPreload(false);
    HeadlessEngine::TearDown();
    fs::remove_all(root_);
  }
  void startHere() {
    pf::Options o;
    o.assetDir = root_.string();
    start(o);
  }
  static pf::detail::TexturePixels direct(const std::string& file) {
    std::string err;
    auto t = pf::detail::loadTexture(file, &err);
    EXPECT_TRUE(t) << err;
    return texturePixels(t);
  }
  static int linesWith(const std::string& part) {
    const auto& lines = pf::consoleLines();
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
  fs::path root_;
};

TEST_F(TexturePreload, PreloadedImagesHaveTheDirectlyLoadedPixels) {
  struct Want {
    std::string file;
    pf::detail::TexturePixels pixels;
  };
  std::vector<Want> wants;
  for (const char* f : {"pics/a.png", "pics/b.png", "pics/sub/d.png"}) wants.push_back({f, direct(f)});
  pf::Display::preloadImages({"pics/"});
  ASSERT_TRUE(pf::detail::waitPreloadIdle(60000));
  EXPECT_EQ(pf::detail::preloadDecoded(), 5);   // a, b, c, sub/d and the broken one
  // Gone from the disk: only what the worker decoded can give them now.
  fs::remove_all(root_ / "pics");
  for (const auto& w : wants) {
    auto t = pf::Display::texture(w.file);
    ASSERT_TRUE(t) << w.file;
    const auto got = texturePixels(t);
    EXPECT_EQ(got.w, 1600) << w.file;
    EXPECT_EQ(got.h, 1200) << w.file;
    EXPECT_TRUE(got.rgba == w.pixels.rgba) << w.file << ": pixels differ from a direct load";
    EXPECT_EQ(pf::Display::texture(w.file), t) << w.file << ": kept in the texture cache";
  }
  EXPECT_TRUE(pf::Display::loadErrors().empty());
}

TEST_F(TexturePreload, AFileNotReachedYetIsLoadedAtOnceAndNotDecodedAgain) {
  const auto want = direct("pics/c.png");
  pf::detail::holdPreload(true);   // the worker has not begun anything
  pf::Display::preloadImages({"pics"});
  auto t = pf::Display::texture("pics/c.png");   // would never return if it waited
  ASSERT_TRUE(t);
  EXPECT_TRUE(texturePixels(t).rgba == want.rgba);
  pf::detail::holdPreload(false);
  ASSERT_TRUE(pf::detail::waitPreloadIdle(60000));
  EXPECT_EQ(pf::detail::preloadDecoded(), 4) << "the worker skips the file the game loaded itself";
  EXPECT_EQ(pf::Display::texture("pics/c.png"), t);
  EXPECT_TRUE(pf::Display::loadErrors().empty());
}

TEST_F(TexturePreload, ShutdownStopsABusyWorkerAtOnceAndANewRunPreloadsAgain) {
  // "At once" means no later than the file in hand: measured against one
  // decode on this machine as it is loaded now, since a busy or sanitized
  // build can take far longer for a file than an idle one.
  const auto d0 = Clock::now();
  direct("many/0.png");
  const double oneFileMs = std::chrono::duration<double, std::milli>(Clock::now() - d0).count();
  pf::Display::preloadImages({"many"});
  const auto until = Clock::now() + std::chrono::seconds(60);
  while (pf::detail::preloadDecoded() < 1 && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(pf::detail::preloadRunning()) << "finished before the test could stop it";

  const auto t0 = Clock::now();
  pf::Engine::shutdown();
  const auto ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  EXPECT_LT(ms, std::max(500.0, 3 * oneFileMs)) << "one file's decode took " << oneFileMs << " ms";
  EXPECT_FALSE(pf::detail::preloadRunning());
  EXPECT_LT(pf::detail::preloadDecoded(), kManyCopies) << "stopped between two files, not after all";

  startHere();
  pf::Display::preloadImages({"pics"});
  ASSERT_TRUE(pf::detail::waitPreloadIdle(60000));
  fs::remove(root_ / "pics/b.png");
  EXPECT_TRUE(pf::Display::texture("pics/b.png")) << "the new run's preload is used";
}

TEST_F(TexturePreload, ABrokenFileIsReportedOnceByTheGamesOwnLoad) {
  pf::Display::preloadImages({"pics", "nowhere"});   // a missing folder is skipped
  ASSERT_TRUE(pf::detail::waitPreloadIdle(60000));
  EXPECT_EQ(linesWith("broken.png"), 0) << "the worker says nothing";
  EXPECT_EQ(linesWith("nowhere"), 0);

  EXPECT_EQ(pf::Display::texture("pics/broken.png"), nullptr);
  EXPECT_EQ(pf::Display::texture("pics/broken.png"), nullptr);
  EXPECT_EQ(linesWith("image not loaded: pics/broken.png"), 1);
  ASSERT_EQ(pf::Display::loadErrors().size(), 1u);
  EXPECT_EQ(pf::Display::loadErrors()[0].rfind("pics/broken.png: ", 0), 0u) << pf::Display::loadErrors()[0];
  // A file that is not there at all is reported as it always was.
  EXPECT_EQ(pf::Display::texture("pics/none.png"), nullptr);
  EXPECT_EQ(linesWith("image not loaded: pics/none.png"), 1);
}

}  // namespace

namespace {

// Fonts opened ahead and widths remembered: texts are laid out exactly as
// without them, however many lines were measured in between.
class FontPreload : public pf::testing::HeadlessEngine {
 protected:
  struct Laid {
    float w, h;
    std::vector<std::string> lines;
    friend bool operator==(const Laid&, const Laid&) = default;
  };
  static std::vector<Laid> layOut() {
    struct Case {
      const char* text;
      pf::Font font;
      float size, box;
    };
    const Case cases[] = {{"Restart ?", pf::Font::File, 45, 0},
                          {"Restart ?", pf::Font::System, 13, 0},   // the same line in another font
                          {"HP: 50 / 50", pf::Font::System, 13, 0},
                          {"level2", pf::Font::SystemBold, 12, 0},
                          {"a line long enough to wrap in a narrow box : twice", pf::Font::System, 17, 120}};
    std::vector<Laid> out;
    for (const auto& c : cases) {
      pf::TextOptions o;
      o.text = c.text;
      o.font = c.font;
      o.fontSize = c.size;
      o.width = c.box;
      auto t = pf::Display::newText(o);
      out.push_back({t->width(), t->height(), t->lines()});
      t->removeSelf();
    }
    return out;
  }
};

TEST_F(FontPreload, TextsAreLaidOutAsWithoutIt) {
  const auto plain = layOut();
  ASSERT_GT(plain[4].lines.size(), 1u);
  ASSERT_NE(plain[0].w, plain[1].w);
  pf::Engine::shutdown();
  start();
  pf::TextOptions big, small;
  big.font = pf::Font::File;
  big.fontSize = 45;
  small.fontSize = 13;
  pf::Display::preloadFonts({big, small});
  EXPECT_EQ(pf::Display::stage().numChildren(), 0) << "nothing is shown";
  EXPECT_EQ(layOut(), plain);

  // More lines than are remembered: the widths are forgotten and measured again.
  auto t = pf::Display::newText({});
  for (int i = 0; i < 5000; ++i) t->setText(std::to_string(i));
  EXPECT_EQ(layOut(), plain);
  EXPECT_EQ(layOut(), plain);
}

}  // namespace
