// The compiled maps as the game loads them: the engine's Tiled loader reads
// every map, finds the game's layers and makes walls exactly where the
// checker sees them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "mapcheck.h"
#include "platform/engine.h"
#include "platform/tilemap.h"

namespace fs = std::filesystem;

namespace {

fs::path assets() {
  const char* a = std::getenv("OSTREVIA_ASSETS");
  return a && *a ? fs::path(a) : fs::path(OSTREVIA_TEST_ASSET_DIR);
}

// Starts the engine without a window for each test and shuts it down afterwards. When init fails,
// the fatal assertion keeps the test body from running, though GoogleTest still calls TearDown.
class EngineMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::Options o;
    o.headless = true;
    o.assetDir = assets().string();
    std::string err;
    ASSERT_TRUE(pf::Engine::init(o, &err)) << err;
  }
  void TearDown() override { pf::Engine::shutdown(); }
};

}  // namespace

// Loads each map through both the engine and the checker and compares them tile by tile, because
// the checker's verdicts are worth something only if the game sees the same walls.
TEST_F(EngineMaps, LoadEveryCompiledMapWithWallsWhereTheCheckerSeesThem) {
  int maps = 0;
  for (const auto& e : fs::directory_iterator(OSTREVIA_MAPSRC)) {
    if (e.path().extension() != ".txt") continue;
    ++maps;
    const std::string file = "maps/" + e.path().stem().string() + ".json";
    std::string error;
    // The engine gets the path relative to its asset folder, while the checker below needs the
    // full one.
    auto map = pf::TileMap::load(file, &error);
    ASSERT_TRUE(map) << error;
    auto grid = ostrevia::mapcheck::MapGrid::load((assets() / file).string(), &error);
    ASSERT_TRUE(grid) << error;
    ASSERT_EQ(map->widthTiles(), grid->width());
    ASSERT_EQ(map->heightTiles(), grid->height());
    for (const char* layer : {"terreno", "paredes", "objetos", "objetosSuperioresHeroe"})
      EXPECT_NE(map->layer(layer), nullptr) << file << " lacks " << layer;
    int walls = 0;
    // Tile coordinates are 1-based, so both loops include the far edge.
    for (int y = 1; y <= grid->height(); ++y)
      for (int x = 1; x <= grid->width(); ++x) {
        EXPECT_EQ(map->isWall(x, y), grid->wall(x, y)) << file << " tile " << x << ", " << y;
        walls += grid->wall(x, y);
      }
    // Two loaders that both found no walls at all would agree on every tile; this rules that out.
    EXPECT_GT(walls, 0) << file;
    map->destroy();
  }
  // Keeps the test from passing on an empty or nearly empty source folder.
  EXPECT_GE(maps, 2);
}
