// Tile maps: loading, layers, culled drawing, errors, wall bodies, camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "tilemap_fixture.h"

namespace pf::detail {   // the last headless frame, RGBA (render.cpp)
bool pixelAt(int x, int y, unsigned char out[4]);
}  // namespace pf::detail

namespace {

using tilemap_test::MapTest;

TEST(TileCoordinates, TilesToPixelsAndBack) {
  struct Case { float tx, ty, px, py; };
  for (const Case& c : {Case{2.5f, 8.5f, 64, 256}, Case{22, 10.5f, 688, 320}, Case{1, 1, 16, 16},
                        Case{0.5f, 0.5f, 0, 0}}) {
    auto [px, py] = pf::TileMap::tilesToPixels(c.tx, c.ty);
    EXPECT_FLOAT_EQ(px, c.px) << c.tx;
    EXPECT_FLOAT_EQ(py, c.py) << c.ty;
    auto [tx, ty] = pf::TileMap::pixelsToTiles(c.px, c.py);
    EXPECT_FLOAT_EQ(tx, c.tx);
    EXPECT_FLOAT_EQ(ty, c.ty);
  }
}

TEST_F(MapTest, LayersObjectsAndTiles) {
  std::string error;
  auto map = pf::TileMap::load("maps/room.json", &error);
  ASSERT_TRUE(map) << error;
  EXPECT_EQ(map->layerNames(),
            (std::vector<std::string>{"terreno", "paredes", "objetos", "objetosSuperioresHeroe"}));
  EXPECT_EQ(map->widthTiles(), 10);
  EXPECT_EQ(map->heightTiles(), 8);
  EXPECT_FLOAT_EQ(map->width(), 320);
  EXPECT_FLOAT_EQ(map->height(), 256);
  // One group per layer, in map order; object layers start empty.
  ASSERT_EQ(map->group()->numChildren(), 4);
  EXPECT_EQ(map->group()->children()[2].get(), map->layer("objetos"));
  EXPECT_EQ(map->layer("objetos")->numChildren(), 0);
  EXPECT_EQ(map->layer("skill"), nullptr);
  EXPECT_FLOAT_EQ(map->group()->x, pf::Display::screenOriginX());
  EXPECT_FLOAT_EQ(map->group()->y, pf::Display::screenOriginY());
  const auto& objs = map->objects("objetos");
  ASSERT_EQ(objs.size(), 1u);
  EXPECT_EQ(objs[0].name, "start");
  EXPECT_EQ(objs[0].type, "spawn");
  EXPECT_FLOAT_EQ(objs[0].y, 96);
  EXPECT_EQ(objs[0].properties.at("facing"), "down");
  EXPECT_EQ(objs[0].properties.at("speed"), "3");
  EXPECT_TRUE(map->objects("nope").empty());
  // Tiles are 1-based; flip flags are not part of the id.
  EXPECT_EQ(map->tileAt("paredes", 1, 1), 2);
  EXPECT_EQ(map->tileAt("paredes", 2, 2), 0);
  EXPECT_EQ(map->tileAt("terreno", 3, 3), 1);
  EXPECT_EQ(map->tileAt("terreno", 11, 1), 0);
  EXPECT_TRUE(map->isWall(6, 4));
  EXPECT_FALSE(map->isWall(5, 4));
  EXPECT_FALSE(map->isWall(6, 8 + 1));
}

// Records what a layer draws.
class RecordingContext : public pf::DrawContext {
 public:
  pf::Object::Bounds view{0, 0, 0, 0};
  struct Blit { float x, y; Src src; bool fx, fy, fd; };
  std::vector<Blit> blits;
  void blit(const std::shared_ptr<pf::Texture>&, Src src, float x, float y, float, float, bool fx,
            bool fy, bool fd) override {
    blits.push_back({x, y, src, fx, fy, fd});
  }
  pf::Object::Bounds visibleLocal() const override { return view; }
};

TEST_F(MapTest, DrawsOnlyTilesInViewWithTheirFlips) {
  auto map = pf::TileMap::load("maps/room.json");
  ASSERT_TRUE(map);
  auto* layer = dynamic_cast<pf::CustomDraw*>(map->layer("terreno")->children().at(0).get());
  ASSERT_NE(layer, nullptr);
  RecordingContext all;
  all.view = {-1000, -1000, 5000, 5000};
  layer->draw(all);
  EXPECT_EQ(all.blits.size(), 80u);   // every tile, nothing outside the map
  RecordingContext part;
  part.view = {64, 64, 40, 40};       // tiles 3..4 on each axis, and one tile of margin
  layer->draw(part);
  EXPECT_EQ(part.blits.size(), 16u);
  auto flipped = std::find_if(part.blits.begin(), part.blits.end(),
                              [](const auto& b) { return b.x == 64 && b.y == 64; });
  ASSERT_NE(flipped, part.blits.end());
  EXPECT_TRUE(flipped->fx && flipped->fy && !flipped->fd);
  RecordingContext walls;
  walls.view = {-1000, -1000, 5000, 5000};
  dynamic_cast<pf::CustomDraw*>(map->layer("paredes")->children().at(0).get())->draw(walls);
  ASSERT_FALSE(walls.blits.empty());
  EXPECT_EQ(walls.blits[0].src.x, 32);   // tile 2 sits right of tile 1 in the sheet
  EXPECT_EQ(walls.blits[0].src.y, 0);
}

TEST_F(MapTest, BadMapsGiveAnErrorNamingTheFile) {
  struct Case { const char* name; const char* from; const char* to; const char* why; };
  const Case cases[] = {
      {"badjson.json", "\"layers\": [", "\"layers\": [[", "not valid JSON"},
      {"nolayers.json", "\"layers\"", "\"capas\"", "no \"layers\" array"},
      {"tiles16.json", "\"width\": 10, \"height\": 8, \"tilewidth\": 32", "\"width\": 10, \"height\": 8, \"tilewidth\": 16",
       "tiles must be 32x32"},
      {"short.json", "1, 1, 1, 1, 1, 1, 1, 1, 1, 1\n", "1\n", "has 71 tiles, the map needs 80"},
      {"noimage.json", "tilesets/tiles.bmp", "tilesets/missing.png", "tileset \"fixture\" image tilesets/missing.png: file not found"},
      {"escape.json", "../tilesets/tiles.bmp", "../../../etc/tiles.bmp", "outside the asset folder"},
      {"badgid.json", "3221225473", "77", "tile 77, which is in no tileset"},
      {"small.json", "tilesets/tiles.bmp", "tilesets/small.bmp", "is 32x32, too small for 4 tiles in 2 columns"},
  };
  tilemap_test::writeTilesetBmp(root_ / "tilesets/small.bmp", 32, 32);
  for (const Case& c : cases) {
    const std::string file = writeVariant(c.name, c.from, c.to);
    pf::clearConsole();
    std::string error;
    EXPECT_EQ(pf::TileMap::load(file, &error), nullptr) << c.name;
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    ASSERT_FALSE(pf::consoleLines().empty());
    EXPECT_EQ(pf::consoleLines().back(), error);
  }
  std::string error;
  EXPECT_EQ(pf::TileMap::load("maps/none.json", &error), nullptr);
  EXPECT_EQ(error, "maps/none.json: file not found");
  EXPECT_EQ(pf::TileMap::load("../maps/room.json", &error), nullptr);
  EXPECT_NE(error.find("not a path inside the asset folder"), std::string::npos);
}

TEST_F(MapTest, ExternalTilesetAndLoadPath) {
  tilemap_test::writeText(root_ / "tilesets/fixture.tsj",
                          R"({"name": "fixture", "image": "tiles.bmp", "tilewidth": 32, "tileheight": 32,
                              "columns": 2, "tilecount": 4,
                              "tiles": [{"id": 1, "properties": [{"name": "bodyType", "type": "string", "value": "static"}]}]})");
  std::string text = tilemap_test::readText(tilemap_test::fixtureDir() / "room.json");
  const auto from = text.find("{\"firstgid\": 1"), to = text.find("\n ],", from);
  ASSERT_NE(to, std::string::npos);
  text.replace(from, to - from, R"({"firstgid": 1, "source": "../tilesets/fixture.tsj"})");
  tilemap_test::writeText(root_ / "maps/external.json", text);
  std::string error;
  auto map = pf::TileMap::loadPath((root_ / "maps/external.json").string(), &error);
  ASSERT_TRUE(map) << error;
  EXPECT_TRUE(map->isWall(1, 1));
  EXPECT_FALSE(map->isWall(2, 2));
}

TEST_F(MapTest, WallRunsBecomeStaticBodiesThatStopTheHero) {
  pf::Physics::start();
  auto map = pf::TileMap::load("maps/room.json");
  ASSERT_TRUE(map);
  // Rows 1 and 8 are one run each; rows 2..7 have three walls each.
  EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 20);
  for (float speed : {7.0f, 20.0f}) {
    auto hero = pf::Display::newRect(0, 0, 24, 24, map->layer("objetos"));
    std::tie(hero->x, hero->y) = pf::TileMap::tilesToPixels(3, 4);
    ASSERT_TRUE(pf::Physics::addBody(hero, {.type = pf::BodyType::Dynamic, .fixedRotation = true}));
    float maxRight = 0;
    for (int f = 0; f < 100; ++f) {
      hero->x += speed;   // the game's movement: straight at the wall of column 6 (x 160..192)
      pf::Physics::step();
      maxRight = std::max(maxRight, hero->x + 12);
    }
    EXPECT_LE(maxRight, 160.5f) << speed;
    EXPECT_GT(maxRight, 159.0f) << speed;   // it did reach the wall
    hero->removeSelf();
  }
  map->destroy();
  EXPECT_TRUE(map->destroyed());
  EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 0);
  EXPECT_EQ(map->group()->parent(), nullptr);
}

TEST_F(MapTest, NoWorldMeansNoWallBodies) {
  auto map = pf::TileMap::load("maps/room.json");
  ASSERT_TRUE(map);
  EXPECT_TRUE(map->isWall(1, 1));
  EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 0);
}

// A plain map of w by h floor tiles with an "objetos" layer.
std::string plainMap(int w, int h) {
  std::string data;
  for (int i = 0; i < w * h; ++i) data += i ? ",1" : "1";
  return R"({"width": )" + std::to_string(w) + R"(, "height": )" + std::to_string(h) +
         R"(, "tilewidth": 32, "tileheight": 32, "orientation": "orthogonal",
   "tilesets": [{"firstgid": 1, "image": "../tilesets/tiles.bmp", "tilewidth": 32, "tileheight": 32,
                 "columns": 2, "tilecount": 4}],
   "layers": [{"type": "tilelayer", "name": "terreno", "data": [)" + data + R"(]},
              {"type": "objectgroup", "name": "objetos", "objects": []}]})";
}

// The camera as level0 sets it up: W 560, H 420, (A, B, C, D) = (-192, 0, -9.6, 6.4).
TEST_F(MapTest, CameraHonoursLevel0Bounds) {
  tilemap_test::writeText(root_ / "maps/wide.json", plainMap(40, 20));
  std::string error;
  auto map = pf::TileMap::load("maps/wide.json", &error);
  ASSERT_TRUE(map) << error;
  map->group()->x = 0;
  map->group()->y = 0;
  const float W = 560, H = 420, ox = pf::Display::screenOriginX();
  ASSERT_FLOAT_EQ(ox, 0);   // a screen of the content's shape
  const float A = -192, B = 0, C = -9.6f, D = 6.4f;
  map->setCameraBounds((W - ox) * 0.5f + A, map->width() - (W - ox) * 0.5f + B, H * 0.5f + C,
                       map->height() - H * 0.5f + D);
  auto hero = pf::Display::newRect(0, 0, 24, 24, map->layer("objetos"));
  std::tie(hero->x, hero->y) = pf::TileMap::tilesToPixels(2.5f, 8.5f);
  map->updateView();
  EXPECT_FLOAT_EQ(map->viewX(), 0);   // no focus yet: the layers stay where they are
  map->setTrackingLevel(1);
  // Where the map's corners land on the screen.
  auto left = [&] { return hero->parentToContent(0, 0).first; };
  auto top = [&] { return hero->parentToContent(0, 0).second; };
  auto right = [&] { return hero->parentToContent(map->width(), 0).first; };
  auto bottom = [&] { return hero->parentToContent(0, map->height()).second; };
  map->setCameraFocus(hero);   // the start of level0, near the left edge
  EXPECT_FLOAT_EQ(left(), 192);   // up to 192 units of empty space left of the map
  EXPECT_FLOAT_EQ(map->viewY(), std::round(H * 0.5f - 256));
  EXPECT_FLOAT_EQ(map->layer("terreno")->x, map->viewX());   // every layer moves together
  EXPECT_FLOAT_EQ(map->layer("terreno")->y, map->viewY());
  hero->x = 2000;
  hero->y = -50;
  map->updateView();
  EXPECT_FLOAT_EQ(right(), W);   // none right of it
  EXPECT_FLOAT_EQ(top(), 10);    // 9.6 above, to whole units
  hero->y = 5000;
  map->updateView();
  EXPECT_FLOAT_EQ(bottom(), H - 6);   // 6.4 below, to whole units
}

// A room narrower than its horizontal margins gives the pair crossed
// (level23: xMin = 280 + 480, xMax = width - 280 - 480): the camera then
// ranges from the smaller to the larger value instead of pinning the view.
TEST_F(MapTest, CrossedCameraBoundsAreTakenPairwise) {
  tilemap_test::writeText(root_ / "maps/narrow.json", plainMap(17, 40));
  auto map = pf::TileMap::load("maps/narrow.json");
  ASSERT_TRUE(map);
  map->setCameraBounds(280 + 480, map->width() - 280 - 480, 210 - 9.6f, map->height() - 210 + 102.4f);
  map->setTrackingLevel(1);
  auto hero = pf::Display::newRect(0, 0, 24, 24, map->layer("objetos"));
  const auto left = [&] { return hero->parentToContent(0, 0).first; };
  for (const auto& [x, mapLeft] : {std::pair{300.f, -20.f}, {-500.f, 280.f + 216.f}, {900.f, 280.f - 760.f}}) {
    hero->x = x;
    hero->y = 600;
    map->setCameraFocus(hero);
    EXPECT_FLOAT_EQ(left(), mapLeft) << "hero at x " << x;
  }
  map->destroy();
}

TEST_F(MapTest, TrackingTrailsThenSettles) {
  tilemap_test::writeText(root_ / "maps/wide.json", plainMap(40, 20));
  auto map = pf::TileMap::load("maps/wide.json");
  ASSERT_TRUE(map);
  auto hero = pf::Display::newRect(0, 0, 24, 24, map->layer("objetos"));
  hero->x = 400;
  hero->y = 300;
  map->setTrackingLevel(0.1f);
  map->setCameraFocus(hero);   // jumps once, whatever the tracking level
  const float cx = pf::Display::screenOriginX() + pf::Display::actualContentWidth() * 0.5f;
  EXPECT_FLOAT_EQ(map->viewX(), cx - 400);
  hero->x += 100;
  map->updateView();
  EXPECT_FLOAT_EQ(map->viewX(), cx - 400 - 10);   // a tenth of the way
  int frames = 1;
  while (map->viewX() != cx - 500 && frames < 200) {
    map->updateView();
    ++frames;
  }
  EXPECT_GT(frames, 15);
  EXPECT_LT(frames, 60);
  map->updateView();
  EXPECT_FLOAT_EQ(map->viewX(), cx - 500);   // and stays, exactly
  EXPECT_FLOAT_EQ(map->viewX(), std::round(map->viewX()));
  map->setTrackingLevel(1);
  hero->x -= 37;
  map->updateView();
  EXPECT_FLOAT_EQ(map->viewX(), cx - 463);   // 1 jumps
  map->destroy();
  map->updateView();   // harmless after destroy
}

// A room as the level scenes build one: paused world, map, hero, resume;
// a frame listener walks the hero into a wall and the camera follows.
class RoomScene : public pf::Scene {
 public:
  pf::TileMapPtr map;
  pf::RectPtr hero;
  bool walking = true;
  RoomScene() {
    pf::Physics::start();
    pf::Physics::pause();
    map = pf::TileMap::load("maps/room.json");
    if (!map) return;
    view().insert(map->group());
    map->group()->x = 0;
    map->group()->y = 0;
    hero = pf::Display::newRect(0, 0, 24, 24, map->layer("objetos"));
    hero->title = "heroe";
    std::tie(hero->x, hero->y) = pf::TileMap::tilesToPixels(2.5f, 4);
    pf::Physics::addBody(hero, {.type = pf::BodyType::Dynamic, .fixedRotation = true});
    map->setCameraFocus(hero);
    map->setTrackingLevel(0.1f);
    pf::Runtime::onFrame([this](const pf::FrameEvent&) {
      if (walking) hero->x += 20;
      map->updateView();
    });
    pf::Physics::resume();
  }
};

TEST_F(MapTest, RoomSceneOnTheRealEngine) {
  pf::SceneManager::registerScene("room", [] { return std::make_unique<RoomScene>(); });
  pf::SceneManager::registerScene("elsewhere", [] { return std::make_unique<pf::Scene>(); });
  pf::SceneManager::gotoScene("room");
  auto* room = static_cast<RoomScene*>(pf::SceneManager::loaded("room"));
  ASSERT_TRUE(room && room->map);
  const pf::OwnerId owner = room->ownerId();
  EXPECT_EQ(pf::Physics::bodyCount(owner), 21);   // 20 wall runs and the hero
  pf::Engine::stepFrames(60);
  EXPECT_LE(room->hero->x + 12, 160.5f);   // held by the wall of column 6
  EXPECT_GT(room->hero->x + 12, 159.0f);
  room->walking = false;
  pf::Engine::stepFrames(60);
  // The camera came to rest on him; what is drawn under him is floor, the wall is right of him.
  auto [hx, hy] = room->hero->parentToContent(room->hero->x, room->hero->y);
  EXPECT_NEAR(hx, 280, 1);
  EXPECT_NEAR(hy, 210, 1);
  auto [wx, wy] = room->hero->parentToContent(176, 112);   // middle of tile (6, 4)
  unsigned char px[4];
  ASSERT_TRUE(pf::detail::pixelAt(int(wx), int(wy), px));
  EXPECT_EQ(int(px[0]), 90);   // the wall tile's grey
  auto [fx, fy] = room->hero->parentToContent(48, 48);   // tile (2, 2): floor
  ASSERT_TRUE(pf::detail::pixelAt(int(fx), int(fy), px));
  EXPECT_EQ(int(px[0]), 40);
  pf::GroupPtr mapGroup = room->map->group();
  pf::SceneManager::gotoScene("elsewhere");
  pf::SceneManager::removeScene("room");
  pf::Engine::stepFrames(2);
  EXPECT_EQ(pf::Physics::bodyCount(owner), 0);   // the world died with its scene
  EXPECT_EQ(mapGroup->parent(), nullptr);
}

}  // namespace

namespace {

// Numbers in a tileset that no real tileset has: each is refused with a
// reason, before a tile is cut from outside the image.
TEST_F(MapTest, HostileTilesetNumbersAreRefused) {
  struct Case { const char* name; const char* from; const char* to; const char* why; };
  const Case cases[] = {
      {"margin.json", "\"margin\": 0", "\"margin\": -32", "\"margin\" is negative"},
      {"spacing.json", "\"spacing\": 0", "\"spacing\": -32", "\"spacing\" is negative"},
      {"columns.json", "\"columns\": 2, \"tilecount\": 4", "\"columns\": 100000000, \"tilecount\": 4",
       "too small for 4 tiles in 100000000 columns"},
      {"tilecount.json", "\"columns\": 2, \"tilecount\": 4", "\"columns\": 2, \"tilecount\": 2147483647",
       "\"tilecount\" 2147483647 is too large (65536 at most)"},
      {"wide.json", "\"columns\": 2, \"tilecount\": 4", "\"columns\": 2, \"tilecount\": 4294967300",
       "\"tilecount\" is out of range"},
  };
  for (const Case& c : cases) {
    const std::string file = writeVariant(c.name, c.from, c.to);
    std::string error;
    auto map = pf::TileMap::load(file, &error);
    EXPECT_EQ(map, nullptr) << c.name;
    if (map) pf::Engine::step();   // draws it: a tile cut from outside the image shows here
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace

namespace {

// A wall object becomes a Box2D body: numbers beyond any map are refused with
// a reason rather than handed to Box2D, which aborts the game on them.
TEST_F(MapTest, WallObjectsBeyondAnyMapAreRefused) {
  struct Case { const char* name; const char* geometry; const char* why; };
  const Case cases[] = {
      {"inf.json", R"("x": 1e300, "y": 0, "width": 32, "height": 32)", "object \"w\" has \"x\" out of range"},
      {"farout.json", R"("x": 3e38, "y": 0, "width": 3e38, "height": 32)", "wall object \"w\" is too far out"},
      {"vast.json", R"("x": 0, "y": 0, "width": 1e37, "height": 1e37)", "wall object \"w\" is too far out"},
  };
  pf::Physics::start();
  for (const Case& c : cases) {
    const std::string file = writeVariant(
        c.name, "\"objects\": []",
        std::string(R"("objects": [{"id": 2, "name": "w", )") + c.geometry +
            R"(, "properties": [{"name": "collision", "type": "bool", "value": true}]}])");
    std::string error;
    auto map = pf::TileMap::load(file, &error);
    EXPECT_EQ(map, nullptr) << c.name;
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
    if (!map) continue;
    auto hero = pf::Display::newRect(100, 100, 20, 20, map->layer("objetos"));
    pf::Physics::addBody(hero, {pf::BodyType::Dynamic, true});
    for (int i = 0; i < 5; ++i) {
      hero->x += 5;
      pf::Physics::step();
    }
    map->destroy();
  }
  // A wall the size of a large room still loads.
  const std::string file = writeVariant(
      "large.json", "\"objects\": []",
      R"("objects": [{"id": 2, "name": "w", "x": 0, "y": 0, "width": 131072, "height": 32,
          "properties": [{"name": "collision", "type": "bool", "value": true}]}])");
  std::string error;
  EXPECT_NE(pf::TileMap::load(file, &error), nullptr) << error;
}

}  // namespace
