// A long run keeps its memory flat: 100,000 frames of sounds and scene
// changes, the resident size measured after a warm-up and at the end.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine_fixture.h"
#include "wav_fixture.h"

namespace {

namespace fs = std::filesystem;

// VmRSS of this process in KiB (0 where /proc has none).
long residentKiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// A room of sorts: a few drawn objects with bodies, a timer that plays a
// sound, a listener and a tween, all of which go when it is removed.
class BusyScene : public pf::Scene {
 public:
  void create() override {
    pf::Physics::start();
    for (int i = 0; i < 4; ++i) {
      auto r = pf::Display::newRect(0, 0, 24, 24, &view());
      r->x = 40.0f * float(i + 1);
      r->y = 100;
      pf::Physics::addBody(r, {.type = i ? pf::BodyType::Static : pf::BodyType::Dynamic});
      if (i == 0) {
        pf::TweenTo to;
        to.x = 300;
        to.time = 300;
        pf::Tweens::to(r, to);
      }
    }
    auto thud = pf::Audio::loadSound("audio/SE/Thud.wav");
    pf::Timers::forever(33, [thud](int) { pf::Audio::play(thud); });
    pf::Runtime::onFrame([this](const pf::FrameEvent&) { ++frames_; });
  }

 private:
  int frames_ = 0;
};

class MemoryTest : public pf::testing::HeadlessEngine {
 protected:
  void SetUp() override {
    HeadlessEngine::SetUp();
    root_ = fs::temp_directory_path() / ("ostrevia-memory-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "audio/SE");
    wav_test::writeSilentWav(root_ / "audio/SE/Thud.wav", 100);
    wav_test::writeSilentWav(root_ / "audio/SE/Step.wav", 100);
    previousAssets_ = pf::System::assetDir();
    pf::System::setAssetDir(root_.string());
  }
  void TearDown() override {
    pf::SceneManager::removeAll();
    pf::System::setAssetDir(previousAssets_);
    HeadlessEngine::TearDown();
    fs::remove_all(root_);
  }
  fs::path root_;
  std::string previousAssets_;
};

TEST_F(MemoryTest, ResidentSizeStaysFlatOverAHundredThousandFramesOfSoundsAndSceneChanges) {
  for (const char* name : {"a", "b"})
    pf::SceneManager::registerScene(name, [] { return std::make_unique<BusyScene>(); });
  auto step = pf::Audio::loadSound("audio/SE/Step.wav");
  ASSERT_TRUE(step.valid());
  int changes = 0;
  // Every frame a sound; every third frame the other room, the one left removed.
  auto run = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      pf::Audio::play(step);
      if (f % 3 == 0) {
        const std::string from = pf::SceneManager::currentName();
        pf::SceneManager::gotoScene(++changes % 2 ? "a" : "b");
        if (!from.empty()) pf::SceneManager::removeScene(from);
      }
      pf::Engine::step();
    }
  };
  run(15000);   // the logs fill up to their caps, the allocator settles
  const long warm = residentKiB();
  run(85000);
  const long end = residentKiB();
  if (warm == 0) GTEST_SKIP() << "no /proc/self/status here";
  std::printf("resident size: %ld KiB after the warm-up, %ld KiB after 100,000 frames\n", warm, end);
  EXPECT_LT(end - warm, 2048) << warm << " KiB then " << end << " KiB";
  // The run did what it says: every sound and every change went through.
  EXPECT_EQ(pf::SceneManager::requestTotal(), std::size_t(changes));
  EXPECT_GE(pf::Audio::logTotal(), 100000u);
  EXPECT_LE(pf::Audio::log().size(), pf::Audio::kLogCap);
  EXPECT_GE(pf::Audio::log().size(), pf::Audio::kLogCap * 3 / 4);
  EXPECT_LE(pf::SceneManager::requests().size(), pf::SceneManager::kRequestCap);
}

}  // namespace
