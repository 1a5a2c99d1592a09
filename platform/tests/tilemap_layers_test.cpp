// What the game does with a map saved by the editor: layers found by name
// inside group layers, sprites there carried by the groups' offsets, and
// wall bodies on the pixels that are drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display.h"
#include "tiled_fixture.h"
#include "tilemap_fixture.h"

namespace {

using tiled_test::TiledMapTest;
using tilemap_test::MapTest;

TEST_F(TiledMapTest, LayersInsideGroupsAreFoundByNameAndCarryTheGroupsOffsets) {
  const auto json = exportMap("group");
  ASSERT_FALSE(json.empty());
  std::string error;
  auto map = pf::TileMap::loadPath(json.string(), &error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->layerNames(), (std::vector<std::string>{"exterior", "terreno", "interior", "paredes", "objetos"}));
  EXPECT_EQ(map->group()->numChildren(), 1);   // the one top-level layer
  pf::Group* paredes = map->layer("paredes");
  ASSERT_NE(paredes, nullptr);
  EXPECT_EQ(paredes->parent(), map->layer("interior"));
  EXPECT_EQ(map->layer("interior")->parent(), map->layer("exterior"));
  EXPECT_EQ(map->tileAt("paredes", 5, 1), 8);
  EXPECT_TRUE(map->isWall(5, 1));
  ASSERT_EQ(map->objects("objetos").size(), 1u);
  EXPECT_EQ(map->objects("objetos")[0].gid, 6u);
  EXPECT_FLOAT_EQ(map->objects("objetos")[0].x, 160);   // as Tiled wrote it
  // A sprite the game puts on "paredes" at a tile's pixel stands where that
  // tile is drawn: 16 + 8 right and 8 + 16 down of the map's corner.
  map->group()->x = map->group()->y = 0;
  auto crystal = pf::Display::newRect(0, 0, 32, 32, paredes);
  std::tie(crystal->x, crystal->y) = pf::TileMap::tilesToPixels(5, 1);
  auto [cx, cy] = crystal->parentToContent(crystal->x, crystal->y);
  EXPECT_FLOAT_EQ(cx, 4 * 32 + 16 + 24);
  EXPECT_FLOAT_EQ(cy, 16 + 24);
  // The camera moves the whole map, groups and all.
  auto hero = pf::Display::newRect(0, 0, 24, 24, map->layer("terreno"));
  hero->x = 400;
  hero->y = 300;
  map->setCameraFocus(hero);
  auto [mx, my] = crystal->parentToContent(crystal->x, crystal->y);
  EXPECT_FLOAT_EQ(mx - cx, map->viewX());
  EXPECT_FLOAT_EQ(my - cy, map->viewY());
  EXPECT_NE(map->viewX(), 0);
  map->destroy();
}

// Walks a 24-unit hero from (x, y) by (dx, dy) a frame into what is there;
// returns how far his leading edge got.
float reach(pf::TileMap& map, float x, float y, float dx, float dy) {
  auto hero = pf::Display::newRect(0, 0, 24, 24, map.layer("objetos"));
  hero->x = x;
  hero->y = y;
  EXPECT_TRUE(pf::Physics::addBody(hero, {.type = pf::BodyType::Dynamic, .fixedRotation = true}));
  float edge = -1e9f;
  for (int f = 0; f < 60; ++f) {
    hero->x += dx;
    hero->y += dy;
    pf::Physics::step();
    edge = dx > 0 ? std::max(edge, hero->x + 12) : std::max(edge, hero->y + 12);
  }
  hero->removeSelf();
  return edge;
}

// A 12 by 8 map whose one wall is an object of "muros" (in a group, both
// offset: 10, 10 in all) or a tile of the offset layer "paredes"; the hero
// walks on "objetos", which is not offset.
std::string wallMap(const std::string& objects, const std::string& wallTiles) {
  return R"({"width": 12, "height": 8, "tilewidth": 32, "tileheight": 32, "orientation": "orthogonal",
   "tilesets": [{"firstgid": 1, "image": "../tilesets/tiles.bmp", "tilewidth": 32, "tileheight": 32,
                 "columns": 2, "tilecount": 4,
                 "tiles": [{"id": 1, "properties": [{"name": "collision", "type": "bool", "value": true}]}]}],
   "layers": [{"type": "group", "name": "g", "offsetx": 8, "offsety": 4, "layers": [
                {"type": "objectgroup", "name": "muros", "offsetx": 2, "offsety": 6, "objects": )" + objects + R"(}]},
              {"type": "tilelayer", "name": "paredes", "offsetx": 10, "offsety": 5, "data": )" + wallTiles + R"(},
              {"type": "objectgroup", "name": "objetos", "objects": []}]})";
}

std::string wallTiles(int at) {
  std::string out = "[";
  for (int i = 0; i < 96; ++i) out += std::string(i ? "," : "") + (i == at ? "2" : "0");
  return out + "]";
}

TEST_F(MapTest, WallBodiesAreWhereTheWallsAreDrawn) {
  const std::string none = wallTiles(-1);
  // left, top: the wall's drawn corner in the map's pixels.
  struct Case { const char* name; std::string objects, tiles; float left, top; };
  const Case cases[] = {
      {"tile object, bottom-left anchor", R"([{"id": 1, "gid": 2, "x": 150, "y": 150, "width": 32, "height": 32}])", none,
       160, 128},
      {"wall tile object turned a quarter", R"([{"id": 1, "gid": 2, "x": 150, "y": 150, "width": 64, "height": 32,
          "rotation": 90}])", none, 160, 160},
      {"flipped tile object with its own property", R"([{"id": 1, "gid": 2147483649, "x": 150, "y": 150, "width": 32,
          "height": 32, "properties": [{"name": "bodyType", "type": "string", "value": "static"}]}])", none, 160, 128},
      {"rectangle, top-left anchor", R"([{"id": 1, "x": 150, "y": 118, "width": 32, "height": 32,
          "properties": [{"name": "collision", "type": "bool", "value": true}]}])", none, 160, 128},
      {"wall tile in an offset layer", "[]", wallTiles(4 * 12 + 6), 6 * 32 + 10, 4 * 32 + 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pf::Physics::start();
    tilemap_test::writeText(root_ / "maps/wall.json", wallMap(c.objects, c.tiles));
    std::string error;
    auto map = pf::TileMap::load("maps/wall.json", &error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 1);
    EXPECT_NEAR(reach(*map, c.left - 60, c.top + 10, 4, 0), c.left, 0.6f);   // from the left
    EXPECT_NEAR(reach(*map, c.left + 10, c.top - 60, 0, 4), c.top, 0.6f);    // from above
    map->destroy();
    pf::Physics::destroyWorld(pf::kAppOwner);
  }
}

}  // namespace
