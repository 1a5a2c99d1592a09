// The map checker: layers, tiles on open floor, reachability and the length
// of the shortest walk, on maps compiled from small sources.
#include "map_fixture.h"
#include "mapcheck.h"

using namespace ostrevia::mapcheck;

namespace {

// Compiles a source into a JSON file in `dir` and returns its path.
std::string build(const maptest::TempDir& dir, const std::string& name, const std::string& source) {
  ostrevia::maps::BuiltMap m;
  std::vector<std::string> errors;
  EXPECT_TRUE(maptest::compile(source, m, &errors)) << (errors.empty() ? "" : errors[0]);
  return dir.write(name + ".json", ostrevia::maps::toTiledJson(m, maptest::table()));
}

// A corridor 1 tile high from x 2 to 9 at y 2, and a sealed cell at (11, 2).
const char* kCorridor =
    "map t\ntileset castle\nsize 12 3\n"
    "layer terreno\n"
    "############\n"
    "#........#.#\n"
    "############\n";

}  // namespace

TEST(MapCheck, TileCoordinatesFollowTheGamesRule) {
  EXPECT_DOUBLE_EQ(pixelOf(2.5), 64);
  EXPECT_DOUBLE_EQ(pixelOf(22), 688);
  EXPECT_EQ(tileOf(1), 1);
  EXPECT_EQ(tileOf(2.5), 3);   // pixel 64 is the left edge of tile 3
  EXPECT_EQ(tileOf(2.49), 2);
  EXPECT_EQ(tileOf(0.4), 0);   // outside
}

TEST(MapCheck, MeasuresTheShortestWalkOnTilesAndWithAHeroBox) {
  maptest::TempDir dir("walk");
  const auto path = build(dir, "corridor", kCorridor);
  Requirements req;
  req.start = TilePos{2, 2};
  req.targets = {{9, 2}, {5, 2}};
  Result tiles = checkFile(path, req);
  ASSERT_TRUE(tiles.ok) << tiles.message();
  EXPECT_DOUBLE_EQ(tiles.routes[0].tiles, 7);
  EXPECT_DOUBLE_EQ(tiles.routes[0].pixels, 224);
  EXPECT_DOUBLE_EQ(tiles.routes[1].tiles, 3);
  // A 32 px hero fits the corridor exactly; he reaches (9, 2) once his box
  // covers its pixel, 16 px before its centre.
  req.walker = {32, 32, 4};
  Result box = checkFile(path, req);
  ASSERT_TRUE(box.ok) << box.message();
  EXPECT_DOUBLE_EQ(box.routes[0].pixels, 224 - 16);
  // A taller hero does not fit.
  req.walker = {20, 40, 4};
  Result tall = checkFile(path, req);
  EXPECT_FALSE(tall.ok);
  EXPECT_NE(tall.message().find("start (2, 2): a 20 by 40 px hero there overlaps a wall"), std::string::npos)
      << tall.message();
}

TEST(MapCheck, ABlockedTargetFailsNamingTargetAndStart) {
  maptest::TempDir dir("blocked");
  const auto path = build(dir, "corridor", kCorridor);
  Requirements req;
  req.start = TilePos{2.5, 2};
  req.targets = {{11, 2}};
  Result r = checkFile(path, req);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.routes.at(0).reachable);
  EXPECT_NE(r.message().find("corridor.json: target (11, 2) cannot be reached from start (2.5, 2) on foot"),
            std::string::npos)
      << r.message();
}

TEST(MapCheck, TilesMustLieInsideAndOffWalls) {
  maptest::TempDir dir("open");
  const auto path = build(dir, "corridor", kCorridor);
  const struct { TilePos p; const char* says; } cases[] = {
    {{1, 2}, "tile (1, 2) is on a wall (tile 1, 2)"},
    {{9.5, 2}, "tile (9.5, 2) is on a wall (tile 10, 2)"},   // pixel 288 lies in tile 10
    {{13, 2}, "tile (13, 2) lies outside the map (12 by 3 tiles)"},
    {{2, 0.4}, "lies outside the map"},
  };
  for (const auto& c : cases) {
    Requirements req;
    req.open = {c.p};
    Result r = checkFile(path, req);
    EXPECT_FALSE(r.ok) << text(c.p);
    EXPECT_NE(r.message().find(c.says), std::string::npos) << r.message();
  }
  Requirements fine;
  fine.open = {{2, 2}, {9.49, 2}, {6.5, 2.4}};
  EXPECT_TRUE(checkFile(path, fine).ok);
}

// A door or a rock the room places at run time closes the corridor only when
// the check is told of it; a tile outside the map is ignored.
TEST(MapCheck, RunTimeBodiesWallTheirTilesForTheCheck) {
  maptest::TempDir dir("solid");
  const auto path = build(dir, "corridor", kCorridor);
  for (const Walker& walker : {Walker{}, Walker{32, 32, 4}}) {
    Requirements req;
    req.walker = walker;
    req.start = TilePos{2, 2};
    req.targets = {{9, 2}};
    req.solid = {{5.6, 2}, {30, 30}};   // (5.6, 2) lies in tile 6
    Result shut = checkFile(path, req);
    EXPECT_FALSE(shut.ok);
    EXPECT_FALSE(shut.routes.at(0).reachable);
    // (4.4, 2) lies in tile 4, behind a start on tile 5: the way east stays open.
    req.start = TilePos{5, 2};
    req.solid = {{4.4, 2}};
    Result open = checkFile(path, req);
    EXPECT_TRUE(open.ok) << open.message();
  }
  Requirements req;
  // A target on a walled tile is reported as on a wall.
  req.start = TilePos{2, 2};
  req.targets = {{9, 2}};
  req.solid = {{9, 2}};
  EXPECT_NE(checkFile(path, req).message().find("target (9, 2) is on a wall (tile 9, 2)"), std::string::npos);
  // The map itself is left as it was.
  std::string error;
  auto grid = MapGrid::load(path, &error);
  ASSERT_TRUE(grid) << error;
  EXPECT_TRUE(grid->withWalls({{6, 2}}).wall(6, 2));
  EXPECT_FALSE(grid->wall(6, 2));
}

TEST(MapCheck, TellsWhichLayersDrawOnATile) {
  maptest::TempDir dir("drawn");
  const auto path = build(dir, "room",
                          "map room\ntileset castle\nsize 5 3\nlayer terreno\n#####\n#.i.#\n#####\n"
                          "layer decoracion\n.....\n.c...\n.....\n");
  std::string error;
  auto grid = MapGrid::load(path, &error);
  ASSERT_TRUE(grid) << error;
  EXPECT_EQ(grid->tileLayersAt(2, 2), (std::vector<std::string>{"terreno", "decoracion"}));
  EXPECT_EQ(grid->tileLayersAt(3, 2), (std::vector<std::string>{"terreno", "paredes"}));   // a pillar on floor
  EXPECT_EQ(grid->tileLayersAt(4, 2), (std::vector<std::string>{"terreno"}));
  EXPECT_TRUE(grid->tileLayersAt(6, 2).empty());
}

TEST(MapCheck, MissingLayersAndUnreadableMapsAreReported) {
  maptest::TempDir dir("bad");
  Requirements req;
  req.layers.push_back("skill");
  Result r = checkFile(build(dir, "corridor", kCorridor), req);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message().find("no layer \"skill\""), std::string::npos);
  const struct { const char* text; const char* says; } cases[] = {
    {"{not json", "not a JSON map"},
    {R"({"width":2,"height":1,"tilewidth":16,"tileheight":16})", "tiles must be 32 by 32"},
    {R"({"width":2,"height":1,"tilewidth":32,"tileheight":32,"tilesets":[],"layers":[{"name":"terreno","type":"tilelayer","data":[1]}]})",
     "layer terreno has 1 tiles, the map needs 2"},
  };
  for (const auto& c : cases) {
    Result bad = checkFile(dir.write("bad.json", c.text), Requirements{});
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.message().find(c.says), std::string::npos) << bad.message();
  }
  EXPECT_NE(checkFile((dir.path / "none.json").string(), {}).message().find("none.json: cannot open the map"),
            std::string::npos);
}

TEST(MapCheck, CommandLineTakesSpotsAndExitsNonZeroOnFailure) {
  maptest::TempDir dir("cli");
  const auto path = build(dir, "room", "map room\ntileset castle\nsize 6 3\nlayer terreno\n######\n#S.#C#\n######\n");
  auto run = [&](const std::string& args) {
    const std::string cmd = std::string("'") + OSTREVIA_MAPCHECK + "' '" + path + "' " + args + " >'" +
                            (dir.path / "log").string() + "' 2>&1";
    return std::system(cmd.c_str());
  };
  EXPECT_EQ(run("--start S --target 3,2"), 0) << maptest::slurp(dir.path / "log");
  EXPECT_NE(maptest::slurp(dir.path / "log").find("target (3, 2): 32 px (1 tiles)"), std::string::npos);
  EXPECT_NE(run("--start S --target C"), 0);
  EXPECT_NE(maptest::slurp(dir.path / "log").find("target (5, 2) cannot be reached"), std::string::npos);
  EXPECT_NE(run("--start S --target 3,2 --solid 3,2"), 0);
  EXPECT_NE(maptest::slurp(dir.path / "log").find("target (3, 2) is on a wall"), std::string::npos);
  EXPECT_NE(run("--start S --target Q"), 0);
  EXPECT_NE(maptest::slurp(dir.path / "log").find("no spot named \"Q\""), std::string::npos);
}
