// Every file the game loads is listed in tools/manifest/; the build must have
// produced each one, and the engine layer must load each without an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Returns the first word of each line and ignores the rest, skipping blank lines and those whose
// first word starts with #. A list that cannot be opened comes back empty.
std::vector<std::string> manifest(const std::string& name) {
  std::vector<std::string> files;
  std::ifstream in(fs::path(OSTREVIA_SOURCE_DIR) / "tools" / "manifest" / name);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    files.push_back(first);
  }
  return files;
}

// Returns at most n bytes: the string is cut to what was read, so a shorter file gives a shorter
// string and a missing one an empty string.
std::string head(const fs::path& p, size_t n) {
  std::ifstream in(p, std::ios::binary);
  std::string s(n, '\0');
  in.read(s.data(), std::streamsize(n));
  s.resize(size_t(in.gcount()));
  return s;
}

class AssetManifest : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::Options opts;
    opts.headless = true;
    opts.draw = false;
    opts.saveDir = (fs::temp_directory_path() / "ostrevia-manifest-test").string();
    std::string error;
    ASSERT_TRUE(pf::Engine::init(opts, &error)) << error;
  }
  // GoogleTest calls this even when SetUp fails, so the shutdown also follows a failed init.
  void TearDown() override { pf::Engine::shutdown(); }
  fs::path asset(const std::string& f) { return pf::System::assetPath(f); }
};

}  // namespace

// The other tests loop over these lists and would pass on an empty one without checking a file.
TEST_F(AssetManifest, ListsAreNotEmpty) {
  EXPECT_GT(manifest("images.txt").size(), 100u);
  EXPECT_GT(manifest("sounds.txt").size(), 50u);
  EXPECT_FALSE(manifest("maps.txt").empty());
  EXPECT_FALSE(manifest("fonts.txt").empty());
}

TEST_F(AssetManifest, EveryImageLoads) {
  for (const auto& f : manifest("images.txt")) {
    ASSERT_TRUE(fs::exists(asset(f))) << f << " was not built";
    EXPECT_NE(pf::Display::texture(f), nullptr) << f;
  }
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(pf::Display::loadErrors().empty()) << pf::Display::loadErrors().front();
}

TEST_F(AssetManifest, EverySoundIsAnEncodedFileThatLoads) {
  for (const auto& f : manifest("sounds.txt")) {
    ASSERT_TRUE(fs::exists(asset(f))) << f << " was not built";
    // Besides ruling out a stub, this makes sure the four bytes read next exist, as the MP3 branch
    // indexes them.
    ASSERT_GT(fs::file_size(asset(f)), 256u) << f;
    std::string magic = head(asset(f), 4);
    if (f.ends_with(".ogg")) {
      EXPECT_EQ(magic, "OggS") << f;
    } else {
      ASSERT_TRUE(f.ends_with(".mp3")) << f;
      bool id3 = magic.substr(0, 3) == "ID3";
      // An MPEG audio frame opens with eleven set bits: all of the first byte and the top three of
      // the second. FF FB passes, since FB & E0 is E0; FF 1F does not.
      bool sync = uint8_t(magic[0]) == 0xFF && (uint8_t(magic[1]) & 0xE0) == 0xE0;
      EXPECT_TRUE(id3 || sync) << f << " is not an MP3 stream";
    }
    EXPECT_TRUE(pf::Audio::loadSound(f).valid()) << f;
  }
}

TEST_F(AssetManifest, EveryMapLoadsWithItsLayers) {
  for (const auto& f : manifest("maps.txt")) {
    std::string error;
    auto map = pf::TileMap::load(f, &error);
    ASSERT_NE(map, nullptr) << error;
    // Maps with these words in their names need only load; the others must also have the four
    // layers.
    if (f.find("fixture") != std::string::npos || f.find("worldMap") != std::string::npos) continue;
    for (const char* layer : {"objetos", "objetosSuperioresHeroe", "paredes", "terreno"})
      EXPECT_NE(map->layer(layer), nullptr) << f << " has no layer " << layer;
  }
}

TEST_F(AssetManifest, TheFontAndItsLicenceAreInstalled) {
  for (const auto& f : manifest("fonts.txt")) {
    // A missing file ends the test here, before file_size could throw on it.
    ASSERT_TRUE(fs::exists(asset(f))) << f;
    EXPECT_GT(fs::file_size(asset(f)), 1000u) << f;
  }
}
