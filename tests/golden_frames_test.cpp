// Reference frames: a few drawn frames of the real game compared byte for
// byte with the PNGs kept in tests/golden/. The software renderer draws the
// same pixels on every run, so a difference is a change somebody made to the
// art, the layout or the drawing. The new frame is written to
// build/screenshots/golden_<name>.png: look at it, and if it is right, accept
// it with
//   OSTREVIA_UPDATE_GOLDEN=1 ctest -R GoldenFrames
// which writes it over the reference in the source tree.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "level_support.h"

namespace ostrevia::testing {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GoldenFrames;

struct Frame {
  const char* name;
  std::function<void(GoldenFrames&)> play;
};
void PrintTo(const Frame& f, std::ostream* os) { *os << f.name; }

// Each case plays the game into the frame it keeps, through these steps.
class GoldenFrames : public LevelFixture, public ::testing::WithParamInterface<Frame> {
 public:
  using LevelFixture::boot;
  using LevelFixture::bootRoom;
  using LevelFixture::fingerOn;
  using LevelFixture::lift;
  using LevelFixture::presetSave;
  using LevelFixture::step;
  using LevelFixture::stepUntilScene;
};

TEST_P(GoldenFrames, MatchTheirReference) {
  const Frame& f = GetParam();
  f.play(*this);
  ASSERT_FALSE(HasFatalFailure());
  const fs::path actual = screenshot(std::string("golden_") + f.name);
  const fs::path reference = fs::path(OSTREVIA_SOURCE_DIR) / "tests" / "golden" / (std::string(f.name) + ".png");

  const char* update = std::getenv("OSTREVIA_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    fs::create_directories(reference.parent_path());
    fs::copy_file(actual, reference, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "reference written: " << reference;
  }
  ASSERT_TRUE(fs::exists(reference)) << reference << " is missing; OSTREVIA_UPDATE_GOLDEN=1 writes it";
  EXPECT_TRUE(bytesOf(actual) == bytesOf(reference))
      << "the frame " << actual << " differs from " << reference
      << "; look at it, and if it is right: OSTREVIA_UPDATE_GOLDEN=1 ctest -R GoldenFrames";
}

INSTANTIATE_TEST_SUITE_P(
    Game, GoldenFrames,
    ::testing::Values(
        // The menu on a later launch: title, buttons, gold marker.
        Frame{"menu_en",
              [](GoldenFrames& g) {
                g.presetSave("W.txt", "9");
                g.presetSave("G.txt", "1234");
                g.boot();
                ASSERT_TRUE(g.stepUntilScene("menu"));
                g.step(45);
              }},
        // The world map in French at the end of stage one: node texts and arrows.
        Frame{"worldMap_fr",
              [](GoldenFrames& g) {
                g.presetSave("W.txt", "10");
                g.presetSave("I.txt", "fr");
                g.boot("worldMap");
                ASSERT_TRUE(g.stepUntilScene("worldMap"));
                g.step(45);
              }},
        // The first room a second into a walk to the right: map, HUD, clock, pad, hero.
        Frame{"level0_walking",
              [](GoldenFrames& g) {
                g.bootRoom("level0");
                g.step(35);
                g.fingerOn("flechaDerecha");
                g.step(30);
              }}),
    [](const ::testing::TestParamInfo<Frame>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ostrevia::testing
