// Maps as the Tiled editor saves them: the .tmx fixtures of fixtures/tiled,
// exported to JSON by the editor itself, with tileset art made here.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/storage.h"
#include "platform/tilemap.h"
#include "tilemap_fixture.h"

namespace pf::detail {   // engine hooks (render.cpp, tilemap_pixels.cpp)
bool pixelAt(int x, int y, unsigned char out[4]);
bool readPngRgba(const std::string& file, int& w, int& h, std::vector<unsigned char>& rgba);
bool writePngRgba(const std::string& file, int w, int h, const std::vector<unsigned char>& rgba);
}  // namespace pf::detail

namespace tiled_test {

namespace fs = std::filesystem;

struct Rgba {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  const unsigned char* at(int x, int y) const { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; }
};

inline fs::path tiledFixtures() { return fs::path(__FILE__).parent_path() / "fixtures" / "tiled"; }


// The tileset: 4 by 2 tiles of 32 pixels, each its own colour with a light
// mark in its top-left corner (so every flip and turn shows); tiles 5 to 8
// have a see-through hole, tile 7 a magenta square, tile 8 is the wall.
inline Rgba tiledTilesetArt() {
  static const unsigned char colours[8][3] = {{200, 60, 50},  {60, 170, 70},  {60, 80, 200},  {210, 190, 60},
                                              {150, 70, 170}, {60, 180, 180}, {230, 130, 40}, {90, 90, 100}};
  Rgba im{128, 64, std::vector<unsigned char>(128 * 64 * 4)};
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const int t = x / 32 + 4 * (y / 32), lx = x % 32, ly = y % 32;
      unsigned char* p = &im.px[(std::size_t(y) * 128 + std::size_t(x)) * 4];
      const unsigned char* c = colours[t];
      int r = c[0] - ly, g = c[1] + lx, b = c[2], a = 255;   // a slope so that a turned tile differs
      if ((lx < 10 && ly < 4) || (lx < 4 && ly < 14)) r = g = b = 245;
      if (t >= 4 && lx >= 12 && lx < 22 && ly >= 16 && ly < 26) a = 0, r = g = b = 0;
      if (t == 6 && lx >= 20 && ly < 12) r = 255, g = 0, b = 255;
      p[0] = (unsigned char)r, p[1] = (unsigned char)g, p[2] = (unsigned char)b, p[3] = (unsigned char)a;
    }
  return im;
}

// The image layers' picture: 96 by 64 stripes with a magenta corner.
inline Rgba tiledBackdropArt() {
  Rgba im{96, 64, std::vector<unsigned char>(96 * 64 * 4)};
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      unsigned char* p = &im.px[(std::size_t(y) * 96 + std::size_t(x)) * 4];
      const bool magenta = x < 24 && y < 20;
      p[0] = magenta ? 255 : (unsigned char)(40 + 2 * x);
      p[1] = magenta ? 0 : (unsigned char)((y / 8) % 2 ? 200 : 90);
      p[2] = magenta ? 255 : (unsigned char)(60 + 3 * y);
      p[3] = 255;
    }
  return im;
}

inline bool tiledInstalled() {
  return std::system("command -v tiled >/dev/null 2>&1 && command -v tmxrasterizer >/dev/null 2>&1") == 0;
}

// Runs one of the editor's command-line tools; its output goes to `log`.
inline bool tiledRun(const std::string& args, const fs::path& log) {
  const std::string cmd = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp " + args + " >'" + log.string() + "' 2>&1";
  return std::system(cmd.c_str()) == 0;
}

// A headless engine and an asset tree ROOT/maps (the fixtures' .tmx) and
// ROOT/tilesets (the art, tiles.tsx and the editor's JSON copy tiles.tsj).
class TiledMapTest : public ::testing::Test {
 protected:
  static constexpr float kBg[3] = {0.2f, 0.1f, 0.3f};

  void SetUp() override {
    root_ = fs::temp_directory_path() / ("ostrevia-tiled-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(tiledFixtures(), root_, fs::copy_options::recursive);
    const Rgba tiles = tiledTilesetArt(), backdrop = tiledBackdropArt();
    ASSERT_TRUE(pf::detail::writePngRgba((root_ / "tilesets/tiles.png").string(), tiles.w, tiles.h, tiles.px));
    ASSERT_TRUE(pf::detail::writePngRgba((root_ / "tilesets/backdrop.png").string(), backdrop.w, backdrop.h, backdrop.px));
    ASSERT_TRUE(tilemap_test::startHeadlessEngine());
    pf::Display::setBackground(kBg[0], kBg[1], kBg[2]);
    pf::clearConsole();
  }
  void TearDown() override {
    pf::Physics::destroyWorld(pf::kAppOwner);
    pf::Engine::shutdown();
    fs::remove_all(root_);
  }

  // The editor's JSON export of maps/NAME.tmx (tiles.tsj exported first, as
  // a map may use it). Fails the test when the editor is not installed.
  fs::path exportMap(const std::string& name) {
    if (!tiledInstalled()) {
      ADD_FAILURE() << "Debian's tiled is not installed (apt-get install tiled); ./test.sh installs it";
      return {};
    }
    const fs::path log = root_ / "tiled.log";
    if (!fs::exists(root_ / "tilesets/tiles.tsj") &&
        !tiledRun("tiled --export-tileset json '" + (root_ / "tilesets/tiles.tsx").string() + "' '" +
                      (root_ / "tilesets/tiles.tsj").string() + "'",
                  log)) {
      ADD_FAILURE() << "tiled could not export tiles.tsx:\n" << tilemap_test::readText(log);
      return {};
    }
    const fs::path in = root_ / "maps" / (name + ".tmx"), out = root_ / "maps" / (name + ".json");
    if (!tiledRun("tiled --export-map json '" + in.string() + "' '" + out.string() + "'", log)) {
      ADD_FAILURE() << "tiled could not export " << in << ":\n" << tilemap_test::readText(log);
      return {};
    }
    return out;
  }

  // Tiled's own picture of maps/NAME.tmx, laid over the engine's background.
  Rgba tiledPicture(const std::string& name) {
    const fs::path png = root_ / (name + ".tiled.png"), log = root_ / "raster.log";
    Rgba im;
    if (!tiledRun("tmxrasterizer --no-smoothing '" + (root_ / "maps" / (name + ".tmx")).string() + "' '" +
                      png.string() + "'",
                  log) ||
        !pf::detail::readPngRgba(png.string(), im.w, im.h, im.px)) {
      ADD_FAILURE() << "tmxrasterizer could not draw " << name << ":\n" << tilemap_test::readText(log);
      return {};
    }
    for (std::size_t i = 0; i < im.px.size(); i += 4) {
      const int a = im.px[i + 3];
      for (int c = 0; c < 3; ++c)
        im.px[i + c] = (unsigned char)((im.px[i + c] * a + int(kBg[c] * 255 + 0.5f) * (255 - a) + 127) / 255);
      im.px[i + 3] = 255;
    }
    return im;
  }

  // The engine's frame with the map drawn at the screen's top-left corner.
  Rgba enginePicture(const pf::TileMapPtr& map, int w, int h) {
    pf::Display::stage().insert(map->group());
    pf::Engine::stepFrames(1);
    Rgba im{w, h, std::vector<unsigned char>(std::size_t(w) * std::size_t(h) * 4)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pf::detail::pixelAt(x, y, &im.px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]);
    return im;
  }

  fs::path root_;
};

}  // namespace tiled_test
