// Maps and their tileset images are read once per run while their files are
// unchanged, and a map built again from what was kept is the same map.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine_internal.h"
#include "platform/display.h"
#include "platform/physics.h"
#include "tilemap_cache.h"
#include "tilemap_fixture.h"

namespace pf::detail {
bool pixelAt(int x, int y, unsigned char out[4]);
}

namespace {

namespace fs = std::filesystem;
using tilemap_test::MapTest;

// Puts a file's time an hour back (or `back` back): a file the game ships,
// long unchanged, as opposed to one written a moment ago.
void age(const fs::path& p, std::chrono::minutes back = std::chrono::minutes(60)) {
  fs::last_write_time(p, fs::file_time_type::clock::now() - back);
}

// Loads `file` and destroys it again, as a room's build and teardown do.
void loadAndDrop(const std::string& file) {
  std::string error;
  auto map = pf::TileMap::load(file, &error);
  ASSERT_TRUE(map) << error;
  map->destroy();
}

class MapCacheTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // The fixture map with its tileset in a file of its own.
    tilemap_test::writeText(root_ / "tilesets/fixture.tsj",
                            R"({"name": "fixture", "image": "tiles.bmp", "tilewidth": 32, "tileheight": 32,
                                "columns": 2, "tilecount": 4})");
    std::string text = tilemap_test::readText(tilemap_test::fixtureDir() / "room.json");
    const auto from = text.find("{\"firstgid\": 1"), to = text.find("\n ],", from);
    ASSERT_NE(to, std::string::npos);
    text.replace(from, to - from, R"({"firstgid": 1, "source": "../tilesets/fixture.tsj"})");
    tilemap_test::writeText(root_ / "maps/external.json", text);
    for (const char* f : {"maps/room.json", "maps/external.json", "tilesets/fixture.tsj", "tilesets/tiles.bmp"})
      age(root_ / f);
  }
  int parses(const char* map) const { return pf::detail::mapParses((root_ / map).string()); }
  int decodes() const { return pf::detail::imageDecodes((root_ / "tilesets/tiles.bmp").string()); }
};

TEST_F(MapCacheTest, EachFileIsReadOncePerRunWhileUnchanged) {
  for (int i = 0; i < 3; ++i) {
    loadAndDrop("maps/room.json");
    loadAndDrop("maps/external.json");
  }
  EXPECT_EQ(parses("maps/room.json"), 1);
  EXPECT_EQ(parses("maps/external.json"), 1);
  EXPECT_EQ(decodes(), 1);   // both maps draw from the one decoded image

  // A new run reads everything again.
  pf::Engine::shutdown();
  EXPECT_EQ(parses("maps/room.json"), 0);
  ASSERT_TRUE(tilemap_test::startHeadlessEngine());
  pf::System::setAssetDir(root_.string());
  loadAndDrop("maps/room.json");
  EXPECT_EQ(parses("maps/room.json"), 1);
  EXPECT_EQ(decodes(), 1);
}

// Any file a map is made of, changed between two loads, is read again; the
// others are not.
TEST_F(MapCacheTest, AChangedFileIsReadAgain) {
  struct Case {
    const char* file;
    int mapParses, imageDecodes;
  };
  const Case cases[] = {
      {"maps/external.json", 2, 1},
      {"tilesets/fixture.tsj", 2, 1},
      {"tilesets/tiles.bmp", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    pf::Engine::shutdown();
    ASSERT_TRUE(tilemap_test::startHeadlessEngine());
    pf::System::setAssetDir(root_.string());
    loadAndDrop("maps/external.json");
    const fs::path p = root_ / c.file;
    tilemap_test::writeText(p, tilemap_test::readText(p) + " ");   // one more byte, still valid
    age(p, std::chrono::minutes(30));
    loadAndDrop("maps/external.json");
    loadAndDrop("maps/external.json");
    EXPECT_EQ(parses("maps/external.json"), c.mapParses);
    EXPECT_EQ(decodes(), c.imageDecodes);
  }
}

// A map rewritten a moment after it was loaded, at the same size, and on
// a file system whose clock is too coarse to move its time: the new map is
// the one built.
TEST_F(MapCacheTest, AMapRewrittenAtOnceIsSeen) {
  const std::string file = writeVariant("quick.json", "\"name\": \"terreno\"", "\"name\": \"terreno\"");
  const auto written = fs::last_write_time(root_ / file);
  auto first = pf::TileMap::load(file);
  ASSERT_TRUE(first);
  const int tile = first->tileAt("terreno", 1, 1);
  ASSERT_TRUE(tile == 1 || tile == 2);
  first->destroy();
  std::string after = tilemap_test::readText(root_ / file);
  const auto at = after.find_first_of("12", after.find("\"data\": ["));
  after[at] = tile == 1 ? '2' : '1';   // the first tile of the first layer, same size
  tilemap_test::writeText(root_ / file, after);
  fs::last_write_time(root_ / file, written);
  auto second = pf::TileMap::load(file);
  ASSERT_TRUE(second);
  EXPECT_NE(second->tileAt("terreno", 1, 1), tile);
}

// What a built map shows and holds, to compare two builds.
struct Built {
  std::vector<std::string> layers;
  std::vector<int> tiles;
  std::vector<bool> walls;
  std::size_t objects = 0;
  int bodies = 0;
  std::vector<unsigned char> pixels;
};

Built build(const std::string& file) {
  Built b;
  std::string error;
  auto map = pf::TileMap::load(file, &error);
  EXPECT_TRUE(map) << error;
  if (!map) return b;
  b.layers = map->layerNames();
  for (const auto& layer : b.layers) {
    b.objects += map->objects(layer).size() * 1000 + map->layer(layer)->children().size();
    for (int ty = 1; ty <= map->heightTiles(); ++ty)
      for (int tx = 1; tx <= map->widthTiles(); ++tx) b.tiles.push_back(map->tileAt(layer, tx, ty));
  }
  for (int ty = 1; ty <= map->heightTiles(); ++ty)
    for (int tx = 1; tx <= map->widthTiles(); ++tx) b.walls.push_back(map->isWall(tx, ty));
  b.bodies = pf::Physics::bodyCount(pf::kAppOwner);
  pf::detail::drawFrame();
  for (int y = 0; y < 420; y += 3)
    for (int x = 0; x < 560; x += 3) {
      unsigned char px[4];
      EXPECT_TRUE(pf::detail::pixelAt(x, y, px));
      b.pixels.insert(b.pixels.end(), px, px + 4);
    }
  map->destroy();
  return b;
}

TEST_F(MapCacheTest, AMapBuiltAgainIsTheSameMap) {
  pf::Physics::start();
  // A tileset drawn with a transparent colour: the kept image is the keyed copy.
  const std::string file = writeVariant("keyed.json", "\"image\": \"../tilesets/tiles.bmp\"",
                                        "\"image\": \"../tilesets/tiles.bmp\", \"transparentcolor\": \"#5a5a5a\"");
  age(root_ / file);
  std::vector<std::vector<unsigned char>> pictures;
  for (const std::string& f : {std::string("maps/room.json"), file}) {
    SCOPED_TRACE(f);
    const Built a = build(f);
    pictures.push_back(a.pixels);
    EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 0);   // the first build's walls went with it
    const Built b = build(f);
    EXPECT_EQ(pf::detail::mapParses((root_ / f).string()), 1);
    EXPECT_EQ(a.layers, b.layers);
    EXPECT_EQ(a.tiles, b.tiles);
    EXPECT_EQ(a.walls, b.walls);
    EXPECT_EQ(a.objects, b.objects);
    EXPECT_GT(a.bodies, 0);
    EXPECT_EQ(a.bodies, b.bodies);
    EXPECT_EQ(a.pixels, b.pixels);
  }
  EXPECT_NE(pictures[0], pictures[1]);   // the keyed image is kept apart from the plain one
}

}  // namespace
