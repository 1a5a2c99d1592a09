// The maps the build compiled: Tiled JSON with the game's layers and the
// collision property on solid tiles, opened by the Tiled editor itself, the
// same bytes from a second compile, and the fixtures' own promises.
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <set>

#include "map_fixture.h"
#include "mapcheck.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The environment variable wins when it is set and not empty; otherwise the folder fixed at build
// time is used.
fs::path assets() {
  const char* a = std::getenv("OSTREVIA_ASSETS");
  return a && *a ? fs::path(a) : fs::path(OSTREVIA_TEST_ASSET_DIR);
}

// Names without extension. Directory order is unspecified, so the sort keeps the order of checks
// and of the compiler's arguments stable.
std::vector<std::string> sourceNames() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(OSTREVIA_MAPSRC))
    if (e.path().extension() == ".txt") out.push_back(e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

// With exceptions turned off, bad JSON comes back as a discarded value, which is not an object.
// Callers therefore test is_object() before they look inside.
json load(const fs::path& p) {
  return json::parse(maptest::slurp(p), nullptr, false);
}

}  // namespace

// Compares whole sets, so a source that the manifest forgets fails just as an entry without a
// source does.
TEST(CompiledMaps, ManifestListsEveryMapSource) {
  std::set<std::string> listed;
  std::ifstream m(OSTREVIA_MAP_MANIFEST);
  ASSERT_TRUE(m) << OSTREVIA_MAP_MANIFEST;
  for (std::string line; std::getline(m, line);) {
    // Without a '#', find gives npos and substr keeps the whole line. Lines with fewer than two
    // words are skipped below.
    std::istringstream w(line.substr(0, line.find('#')));
    std::string file, source;
    if (!(w >> file >> source)) continue;
    const std::string name = fs::path(file).stem().string();
    EXPECT_EQ(file, "maps/" + name + ".json");
    EXPECT_EQ(source, "mapsrc/" + name + ".txt");
    listed.insert(name);
  }
  const auto names = sourceNames();
  EXPECT_EQ(listed, std::set<std::string>(names.begin(), names.end()))
      << "tools/manifest/maps.txt and mapsrc/ disagree";
}

TEST(CompiledMaps, AreTiledMapsWithTheGameLayersAndWallProperties) {
  for (const auto& name : sourceNames()) {
    const fs::path p = assets() / "maps" / (name + ".json");
    ASSERT_TRUE(fs::exists(p)) << p << " is missing: build the target assets_maps";
    const json m = load(p);
    ASSERT_TRUE(m.is_object()) << p << " is not JSON";
    EXPECT_EQ(m["orientation"], "orthogonal");
    EXPECT_EQ(m["infinite"], false);
    EXPECT_EQ(m["tilewidth"], 32);
    EXPECT_EQ(m["tileheight"], 32);
    // Tile layers are flat arrays, so each must hold exactly width times height entries: a 12 by 3
    // map needs 36.
    const size_t cells = m["width"].get<size_t>() * m["height"].get<size_t>();
    std::set<std::string> layers;
    for (const auto& l : m["layers"]) {
      layers.insert(l["name"].get<std::string>());
      if (l["type"] == "tilelayer") {
        EXPECT_EQ(l["data"].size(), cells) << name << " " << l["name"];
      }
    }
    // Only the presence of the game's layers is required; a map may carry further decoration
    // layers.
    for (const char* need : ostrevia::maps::kGameLayers) EXPECT_TRUE(layers.count(need)) << name << " lacks " << need;
    ASSERT_EQ(m["tilesets"].size(), 1u);
    const json& ts = m["tilesets"][0];
    EXPECT_EQ(ts["firstgid"], 1);
    EXPECT_EQ(ts["image"].get<std::string>().rfind("../tilesets/", 0), 0u) << ts["image"];
    EXPECT_EQ(ts["imagewidth"].get<int>(), ts["columns"].get<int>() * 32);
    // Multiplies before dividing: 8 columns and an image 256 px high give 8 * 256 / 32 = 64 tiles.
    EXPECT_EQ(ts["tilecount"].get<int>(), ts["columns"].get<int>() * ts["imageheight"].get<int>() / 32);
    std::set<int> solid;
    for (const auto& t : ts["tiles"])
      for (const auto& prop : t["properties"])
        if (prop["name"] == "collision" && prop["type"] == "bool" && prop["value"] == true) solid.insert(t["id"].get<int>());
    const auto& table = maptest::table();
    // Checked in both directions: a solid kind without the collision property fails, and so does
    // an open or overlay kind that has it.
    for (const auto& t : table.tiles) EXPECT_EQ(solid.count(t.id) > 0, t.use == ostrevia::maps::TileUse::Solid) << t.kind;
  }
}

// Sends every map through Tiled's own reader and writer and compares the result with the input. A
// missing editor fails the test instead of skipping it, so the check cannot drop out unnoticed.
TEST(CompiledMaps, OpenInTheTiledEditor) {
  if (std::system("command -v tiled >/dev/null 2>&1") != 0)
    FAIL() << "Debian's tiled is not installed (apt-get install tiled); ./test.sh installs it";
  maptest::TempDir dir("tiled");
  for (const auto& name : sourceNames()) {
    const fs::path in = assets() / "maps" / (name + ".json");
    const fs::path out = dir.path / (name + ".json");
    // The offscreen platform lets Qt start without a display. The quotes keep paths with spaces
    // whole, and the log is kept so that a failure can show what Tiled printed.
    const std::string cmd = "QT_QPA_PLATFORM=offscreen tiled --export-map json '" + in.string() + "' '" +
                            out.string() + "' >'" + (dir.path / "log").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "tiled could not open " << in << ":\n" << maptest::slurp(dir.path / "log");
    // Tiled read what we wrote: the same layers with the same tiles.
    const json a = load(in), b = load(out);
    ASSERT_TRUE(b.is_object()) << out;
    // Must be fatal, since the loop below indexes both layer arrays with the same i.
    ASSERT_EQ(a["layers"].size(), b["layers"].size()) << name;
    for (size_t i = 0; i < a["layers"].size(); ++i) {
      EXPECT_EQ(a["layers"][i]["name"], b["layers"][i]["name"]) << name;
      if (a["layers"][i]["type"] == "tilelayer") {
        EXPECT_EQ(a["layers"][i]["data"], b["layers"][i]["data"]) << name;
      }
    }
    EXPECT_EQ(b["tilesets"][0]["tiles"].size(), a["tilesets"][0]["tiles"].size()) << name;
  }
}

// Runs the compiler twice into separate folders and compares the bytes, which catches output that
// depends on anything but the sources and the table. The comparison with the build's copy then
// catches assets that were not rebuilt after a change.
TEST(CompiledMaps, TwoCompilesGiveByteIdenticalFilesMatchingTheBuild) {
  maptest::TempDir dir("again");
  std::string sources;
  // Every source goes into a single command, each path quoted and led by a space, so the list can
  // be appended directly after the output folder.
  for (const auto& name : sourceNames()) sources += " '" + std::string(OSTREVIA_MAPSRC) + "/" + name + ".txt'";
  for (const char* sub : {"a", "b"}) {
    const std::string cmd = std::string("'") + OSTREVIA_MAPC + "' --tilesets '" + OSTREVIA_TILESETS + "' --out '" +
                            (dir.path / sub).string() + "'" + sources;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  for (const auto& name : sourceNames()) {
    const std::string a = maptest::slurp(dir.path / "a" / (name + ".json"));
    // slurp gives an empty string for a file it cannot open, so without this line two missing
    // files would compare as equal.
    EXPECT_FALSE(a.empty()) << name;
    EXPECT_EQ(a, maptest::slurp(dir.path / "b" / (name + ".json"))) << name;
    EXPECT_EQ(a, maptest::slurp(assets() / "maps" / (name + ".json"))) << name << ": the build's copy is stale";
  }
}

// Each fixture must have exactly one spot S, from which a 32 by 32 px walker has to reach every
// spot of the listed names. A name may occur several times in a map, and then each place becomes a
// target.
TEST(CompiledMaps, FixturesKeepTheirPromises) {
  using namespace ostrevia::mapcheck;
  const struct { const char* map; std::vector<const char*> targets; } cases[] = {
    {"fixture_small", {"C"}},
    {"fixture_room", {"C", "T", "K", "D", "W", "L", "crystal"}},
  };
  for (const auto& c : cases) {
    std::string error;
    auto m = MapGrid::load((assets() / "maps" / (std::string(c.map) + ".json")).string(), &error);
    ASSERT_TRUE(m) << error;
    Requirements req;
    ASSERT_EQ(m->spots("S").size(), 1u) << c.map;
    req.start = m->spots("S")[0];
    for (const char* t : c.targets) {
      ASSERT_FALSE(m->spots(t).empty()) << c.map << " has no spot " << t;
      for (const auto& p : m->spots(t)) req.targets.push_back(p);
    }
    // The targets are also checked as open tiles, separately from whether a route leads to them.
    req.open = req.targets;
    req.walker = {32, 32, 4};
    Result r = check(*m, req);
    EXPECT_TRUE(r.ok) << r.message();
  }
}

// Needs neither start nor targets, only the open list, so it holds for any map whatever its spots
// are for.
TEST(CompiledMaps, EverySpotLiesOnOpenGround) {
  using namespace ostrevia::mapcheck;
  for (const auto& name : sourceNames()) {
    const fs::path p = assets() / "maps" / (name + ".json");
    const json m = load(p);
    ASSERT_TRUE(m.is_object()) << p;
    Requirements req;
    // Object positions are in pixels, and the checker wants tile coordinates, so this inverts
    // pixel = (t - 0.5) * 32: 64 px becomes 64 / 32 + 0.5 = 2.5.
    for (const auto& l : m["layers"])
      if (l["name"] == "spots")
        for (const auto& o : l["objects"])
          req.open.push_back({o["x"].get<double>() / 32 + 0.5, o["y"].get<double>() / 32 + 0.5});
    Result r = checkFile(p.string(), req);
    EXPECT_TRUE(r.ok) << r.message();
  }
}
