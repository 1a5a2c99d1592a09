// A throw-away asset tree with the fixture map and a generated tileset image.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/storage.h"
#include "platform/tilemap.h"

namespace tilemap_test {

namespace fs = std::filesystem;

inline fs::path fixtureDir() { return fs::path(__FILE__).parent_path() / "fixtures"; }

inline std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A 24-bit BMP of w by h pixels, each 32-pixel tile a different grey.
inline void writeTilesetBmp(const fs::path& p, int w, int h) {
  const int rowBytes = (w * 3 + 3) & ~3;
  const std::uint32_t size = 54 + std::uint32_t(rowBytes * h);
  std::string b(size, '\0');
  auto put32 = [&](int at, std::uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i)); };
  auto put16 = [&](int at, std::uint16_t v) { b[at] = char(v); b[at + 1] = char(v >> 8); };
  b[0] = 'B'; b[1] = 'M';
  put32(2, size); put32(10, 54); put32(14, 40); put32(18, std::uint32_t(w)); put32(22, std::uint32_t(h));
  put16(26, 1); put16(28, 24); put32(34, std::uint32_t(rowBytes * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const char grey = char(40 + 50 * ((x / 32) + 2 * (y / 32)));
      const int at = 54 + (h - 1 - y) * rowBytes + x * 3;
      b[at] = b[at + 1] = b[at + 2] = grey;
    }
  writeText(p, b);
}

// The engine headless at one target pixel per content unit.
inline ::testing::AssertionResult startHeadlessEngine() {
  pf::Options opts;
  opts.headless = true;
  opts.windowWidth = 560;
  opts.windowHeight = 420;
  std::string error;
  if (pf::Engine::init(opts, &error)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << error;
}

// Engine running headless with an asset folder of our own:
//   ROOT/maps/room.json (the fixture), ROOT/tilesets/tiles.bmp.
class MapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("ostrevia-map-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    writeText(root_ / "maps/room.json", readText(fixtureDir() / "room.json"));
    writeTilesetBmp(root_ / "tilesets/tiles.bmp", 64, 64);
    ASSERT_TRUE(startHeadlessEngine());
    previousAssets_ = pf::System::assetDir();
    pf::System::setAssetDir(root_.string());
  }
  void TearDown() override {
    pf::Physics::destroyWorld(pf::kAppOwner);
    pf::System::setAssetDir(previousAssets_);
    pf::Engine::shutdown();
    fs::remove_all(root_);
  }
  // The fixture map with one piece of its text replaced.
  std::string writeVariant(const std::string& name, const std::string& from, const std::string& to) {
    std::string text = readText(fixtureDir() / "room.json");
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    writeText(root_ / "maps" / name, text);
    return "maps/" + name;
  }
  fs::path root_;
  std::string previousAssets_;
};

}  // namespace tilemap_test
