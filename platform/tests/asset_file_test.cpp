// Every reader of an asset file (maps, tilesets, images, fonts, sounds)
// opens only regular files within a size cap: a named pipe, a link to a
// device, a folder or a huge file in place of an asset is refused at once,
// with what it is, and nothing waits or fills memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "platform/audio.h"
#include "platform/display.h"
#include "storage_pipe_unblocker.h"
#include "tilemap_fixture.h"

namespace pf::detail {   // platform/src/internal.h, which needs SDL's headers
std::shared_ptr<Texture> loadTexture(const std::string& assetRelativePath, std::string* error);
void clearMapCache();
}

namespace {

using tilemap_test::MapTest;
namespace fs = std::filesystem;

bool consoleHas(const std::string& line) {
  const auto& lines = pf::consoleLines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// One reader: where its file goes in the asset folder ("images/bad" and
// an ending), its size cap in MB, and what it says when it refuses `file`
// for `reason`.
struct Reader {
  const char* kind;
  const char* stem;
  const char* ending;
  std::uintmax_t capMb;
  std::function<void(const std::string& file, const std::string& reason)> expectRefused;
};

TEST_F(MapTest, AssetsThatAreNotPlainFilesOrAreHugeAreRefusedAtOnce) {
  const Reader readers[] = {
      {"map", "maps/bad", ".json", 64,
       [](const std::string& file, const std::string& reason) {
         std::string error;
         EXPECT_EQ(pf::TileMap::load(file, &error), nullptr);
         EXPECT_EQ(error, file + ": " + reason);
       }},
      {"tileset", "tilesets/bad", ".tsx", 8,
       [this](const std::string& file, const std::string& reason) {
         tilemap_test::writeText(root_ / "maps/withtsx.json",
                                 R"({"width": 1, "height": 1, "tilewidth": 32, "tileheight": 32, "tilesets": [
                                      {"firstgid": 1, "source": "../)" + file + R"("}], "layers": []})");
         std::string error;
         EXPECT_EQ(pf::TileMap::load("maps/withtsx.json", &error), nullptr);
         EXPECT_EQ(error, "maps/withtsx.json: tileset " + file + " " + reason);
       }},
      {"image", "images/bad", ".png", 64,
       [](const std::string& file, const std::string& reason) {
         std::string error;
         EXPECT_EQ(pf::detail::loadTexture(file, &error), nullptr);
         EXPECT_EQ(error, file + ": " + reason);
       }},
      {"font", "fonts/bad", ".ttf", 32,
       [this](const std::string& file, const std::string& reason) {
         pf::TextOptions o;
         o.text = "Ostrevia";
         o.font = pf::Font::File;
         o.fontFile = file;
         pf::Text text(o);
         EXPECT_GT(text.width(), 0) << "the system font stands in";
         EXPECT_TRUE(consoleHas("font not loaded: " + file + " (" + (root_ / file).string() + "): " + reason +
                                ": using the system font"));
       }},
      {"sound", "audio/bad", ".mp3", 128,
       [](const std::string& file, const std::string& reason) {
         pf::Audio::loadSound(file);
         EXPECT_TRUE(consoleHas("audio: cannot load " + file + " (" + reason + ")"));
       }},
  };
  struct Kind {
    const char* name;
    std::function<void(const fs::path&, std::uintmax_t capMb)> make;
    std::function<std::string(std::uintmax_t capMb, const std::string& kind)> reason;
  };
  const Kind kinds[] = {
      {"named pipe", [](const fs::path& p, std::uintmax_t) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       [](std::uintmax_t, const std::string&) { return std::string("is not a regular file"); }},
      {"link to /dev/zero", [](const fs::path& p, std::uintmax_t) { fs::create_symlink("/dev/zero", p); },
       [](std::uintmax_t, const std::string&) { return std::string("is not a regular file"); }},
      {"folder", [](const fs::path& p, std::uintmax_t) { fs::create_directory(p); },
       [](std::uintmax_t, const std::string&) { return std::string("is a folder"); }},
      // Sparse: a byte past the cap, taking no room on the disk.
      {"file past the cap",
       [](const fs::path& p, std::uintmax_t capMb) {
         std::ofstream{p};
         fs::resize_file(p, (capMb << 20) + 1);
       },
       [](std::uintmax_t capMb, const std::string& kind) {
         return "is " + std::to_string(capMb + 1) + " MB, larger than any " + kind + " (" + std::to_string(capMb) +
                " MB at most)";
       }},
  };
  for (const Reader& r : readers) {
    int n = 0;
    for (const Kind& k : kinds) {
      SCOPED_TRACE(std::string(r.kind) + " as a " + k.name);
      const std::string relative = r.stem + std::to_string(++n) + r.ending;   // each its own: lines are said once
      const fs::path file = root_ / relative;
      fs::create_directories(file.parent_path());
      fs::remove_all(file);
      k.make(file, r.capMb);
      const std::string reason = k.reason(r.capMb, r.kind);
      pf::detail::clearMapCache();
      pf::clearConsole();
      // A reader that opens the pipe anyway ends by its time, not by a hang.
      storage_test::PipeUnblocker unblock(file.string(), std::chrono::milliseconds(1500));
      const auto start = std::chrono::steady_clock::now();
      r.expectRefused(relative, reason);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000)) << "the read waited";
      fs::remove_all(file);
    }
  }
}

// The same readers still read a plain file, also through a link.
TEST_F(MapTest, AssetsThatArePlainFilesStillLoadThroughLinks) {
  fs::create_symlink(root_ / "maps/room.json", root_ / "maps/linked.json");
  std::string error;
  EXPECT_NE(pf::TileMap::load("maps/linked.json", &error), nullptr) << error;
  fs::create_symlink(root_ / "tilesets/tiles.bmp", root_ / "tilesets/linked.bmp");
  EXPECT_NE(pf::detail::loadTexture("tilesets/linked.bmp", &error), nullptr) << error;
}

}  // namespace
