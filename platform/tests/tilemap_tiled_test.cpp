// Maps saved by the Tiled editor, one per feature, drawn by the engine and
// compared pixel by pixel with Tiled's own rendering (tmxrasterizer).
#include <algorithm>
#include <cstdlib>

#include "platform/display.h"
#include "tiled_fixture.h"

namespace {

using tiled_test::Rgba;
using tiled_test::TiledMapTest;

// Blending rounds differently in the two renderers: a channel may differ by this much.
constexpr int kTolerance = 2;

// What a fixture shows; (left, top) is where Tiled's picture starts on the
// map when a layer is offset up or left of it.
struct Drawn {
  const char* map;
  const char* shows;
  int left = 0, top = 0;
};

const Drawn kDrawn[] = {
    {"csv", "CSV tile data with every flip and diagonal flip"},
    {"base64", "base64 tile data"},
    {"zlib", "base64 tile data compressed with zlib"},
    {"gzip", "base64 tile data compressed with gzip"},
    {"external_json", "a tileset in its own JSON file"},
    {"external_tsx", "a tileset in its own .tsx file"},
    {"tile_objects", "tile objects: bottom-left anchor, flips, quarter turns, stretching, y order"},
    {"group", "group layers two deep, their offsets and opacities multiplied"},
    {"offsets", "offsets and opacity of tile and object layers", -6, 0},
    {"transparent", "a tileset's transparent colour"},
    {"imagelayer", "image layers with offset, opacity and transparent colour"},
};

// Saves both pictures beside the build's screenshots, to look at.
void keep(const std::string& name, const Rgba& engine, const Rgba& tiled) {
  const std::filesystem::path dir = std::filesystem::current_path() / "screenshots" / "tiled";
  std::filesystem::create_directories(dir);
  pf::detail::writePngRgba((dir / (name + ".engine.png")).string(), engine.w, engine.h, engine.px);
  pf::detail::writePngRgba((dir / (name + ".tiled.png")).string(), tiled.w, tiled.h, tiled.px);
}

TEST_F(TiledMapTest, EachFeatureIsDrawnAsTiledDrawsIt) {
  for (const Drawn& d : kDrawn) {
    SCOPED_TRACE(std::string(d.map) + ": " + d.shows);
    const auto json = exportMap(d.map);
    ASSERT_FALSE(json.empty());
    pf::clearConsole();
    std::string error;
    auto map = pf::TileMap::loadPath(json.string(), &error);
    ASSERT_TRUE(map) << error;
    EXPECT_TRUE(pf::consoleLines().empty()) << "a feature Tiled draws is named as not drawn: "
                                            << pf::consoleLines().front();
    const Rgba tiled = tiledPicture(d.map);
    ASSERT_GT(tiled.w, 0);
    ASSERT_LE(tiled.w, 560);
    ASSERT_LE(tiled.h, 420);
    map->group()->x -= float(d.left);
    map->group()->y -= float(d.top);
    const Rgba engine = enginePicture(map, tiled.w, tiled.h);
    keep(d.map, engine, tiled);
    int worst = 0, wx = 0, wy = 0;
    for (int y = 0; y < tiled.h; ++y)
      for (int x = 0; x < tiled.w; ++x)
        for (int c = 0; c < 3; ++c) {
          const int diff = std::abs(int(engine.at(x, y)[c]) - int(tiled.at(x, y)[c]));
          if (diff > worst) worst = diff, wx = x, wy = y;
        }
    std::cout << "[ tiled    ] " << d.map << ": largest difference " << worst << "\n";
    EXPECT_LE(worst, kTolerance) << "at " << wx << "," << wy << ": engine (" << int(engine.at(wx, wy)[0]) << ","
                                 << int(engine.at(wx, wy)[1]) << "," << int(engine.at(wx, wy)[2]) << "), Tiled ("
                                 << int(tiled.at(wx, wy)[0]) << "," << int(tiled.at(wx, wy)[1]) << ","
                                 << int(tiled.at(wx, wy)[2]) << ")";
    map->destroy();
  }
}

}  // namespace
