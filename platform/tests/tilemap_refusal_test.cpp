// Maps the loader refuses, and what it says: layer data it cannot read,
// broken .tsx tilesets, walls it cannot build as drawn, sizes beyond any
// room (refused before anything is allocated for them).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "tilemap_fixture.h"

namespace {

using tilemap_test::MapTest;

// The fixture room's "terreno" data array, the first in the file.
constexpr const char* kTerrenoData = "\"data\": [\n    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,";

// 1 MiB of zeros in zlib: far more than a 10 by 8 layer's 320 bytes.
std::string zlibBomb() { return "eNrtwTEBAAAAwqD1T20IX6" + std::string(1355, 'A') + "D4DAPAAAQ=="; }

// The layer's data as base64 text; what is left of the CSV array is cut off.
std::string base64Data(const std::string& compression, const std::string& text) {
  // The replaced text stops after the array's first row, so the new text ends by opening an array
  // called "unused". The remaining rows and their closing bracket fall into that array, and the
  // file is still valid JSON. An empty compression string stands for plain base64.
  return "\"encoding\": \"base64\", \"compression\": \"" + compression + "\", \"data\": \"" + text +
         "\", \"unused\": [1,";
}

// Each case is the fixture room with one piece of text swapped, so the swapped piece is the only
// cause of the refusal. The three .tsx files must be on disk before the loop, because the variants
// refer to them by path.
TEST_F(MapTest, UnreadableDataAndTilesetsAreRefusedWithTheirReason) {
  // The tile element opened on the fourth line is never closed, so the parser trips over the
  // closing tileset tag on the fifth. That is the line number the expected message gives.
  tilemap_test::writeText(root_ / "tilesets/broken.tsx",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<tileset version=\"1.8\" name=\"t\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"4\" columns=\"2\">\n"
                          " <image source=\"tiles.bmp\" width=\"64\" height=\"64\"/>\n"
                          " <tile id=\"1\">\n"
                          "</tileset>\n");
  // The document type declaration stands on the second line, as the expected message says.
  tilemap_test::writeText(root_ / "tilesets/doctype.tsx",
                          "<?xml version=\"1.0\"?>\n<!DOCTYPE tileset [<!ENTITY a \"aaaa\">]>\n<tileset/>\n");
  // Well-formed XML, so the refusal has to come from looking at the root element and not from the
  // parser.
  tilemap_test::writeText(root_ / "tilesets/notset.tsx", "<?xml version=\"1.0\"?>\n<map/>\n");
  // The start of the room's inline tileset entry. A case puts an external reference with first gid
  // 1 in its place, then opens a second entry with first gid 99, which takes over the fields left
  // from the inline one. The braces still balance and the external tileset comes first.
  const std::string tileset = "{\"firstgid\": 1, \"name\": \"fixture\"";
  // The texts to swap are strings because some are built at run time. The reason is what follows
  // the file name and colon in the error.
  struct Case { const char* name; std::string from, to; const char* why; };
  // The layer needs 10 x 8 cells of 4 bytes each, which gives the 320 in the messages. Data that
  // unpacks to too much is reported without its real size, only as more than the layer needs. The
  // broken gzip case carries the same text as the short zlib case under the other label, so it
  // fails at the header check.
  const Case cases[] = {
      {"zstd.json", kTerrenoData, base64Data("zstd", "KLUv/SAEIQAAAQAAAA=="),
       "layer \"terreno\" is compressed with zstd, which this game cannot read (save the map with zlib, gzip or CSV "
       "layer data)"},
      {"notbase64.json", kTerrenoData, base64Data("", "AQAA*AEAAA=="), "layer \"terreno\" has data that is not base64"},
      {"plainshort.json", kTerrenoData, base64Data("", "AQAAAA=="),
       "layer \"terreno\" has 4 bytes of tile data, the layer needs 320"},
      {"zlibshort.json", kTerrenoData, base64Data("zlib", "eJxjZGBgYETCAAA4AAU="),
       "layer \"terreno\" has zlib data that unpacks to 16 bytes, the layer needs 320"},
      {"zlibbomb.json", kTerrenoData, base64Data("zlib", zlibBomb()),
       "layer \"terreno\" has zlib data that unpacks to more than the 320 bytes the layer needs"},
      {"gzipbroken.json", kTerrenoData, base64Data("gzip", "eJxjZGBgYETCAAA4AAU="), "layer \"terreno\" has broken gzip data (incorrect header check)"},
      {"infinite.json", "\"infinite\": false", "\"infinite\": true",
       "infinite maps are not supported (untick \"Infinite\" in the map properties)"},
      {"brokentsx.json", tileset, "{\"firstgid\": 1, \"source\": \"../tilesets/broken.tsx\"}, {\"firstgid\": 99, \"name\": \"x\"",
       "tileset tilesets/broken.tsx is not well-formed XML (mismatched tag) at line 5"},
      {"doctype.json", tileset, "{\"firstgid\": 1, \"source\": \"../tilesets/doctype.tsx\"}, {\"firstgid\": 99, \"name\": \"x\"",
       "tileset tilesets/doctype.tsx has a DOCTYPE declaration, which Tiled never writes at line 2"},
      {"notset.json", tileset, "{\"firstgid\": 1, \"source\": \"../tilesets/notset.tsx\"}, {\"firstgid\": 99, \"name\": \"x\"",
       "tileset tilesets/notset.tsx is not a tileset (its first element is <map>) at line 2"},
  };
  for (const Case& c : cases) {
    // The returned name is both what is loaded and the prefix expected on the error.
    const std::string file = writeVariant(c.name, c.from, c.to);
    // Without this, a line left by an earlier case could satisfy the console check below.
    pf::clearConsole();
    std::string error;
    EXPECT_EQ(pf::TileMap::load(file, &error), nullptr) << c.name;
    EXPECT_EQ(error, file + ": " + c.why);
    // Calling back() on an empty list is undefined behaviour, so the test must stop here if
    // nothing was printed.
    ASSERT_FALSE(pf::consoleLines().empty());
    EXPECT_EQ(pf::consoleLines().back(), error);
  }
  // The same data, whole, loads.
  std::string error;
  // A control for the refusals above: it goes through the same helper and the same replacement, so
  // those maps are refused for their data and not for the way the variant is put together.
  auto map = pf::TileMap::load(
      writeVariant("gzip.json", kTerrenoData, base64Data("gzip", "H4sIAAAAAAACA2NkYGBgHMVkYwD9+/chQAEAAA==")), &error);
  ASSERT_TRUE(map) << error;
  // Tiles count from 1, so (10, 8) is the last cell of the layer: the data was unpacked to its
  // very end.
  EXPECT_EQ(map->tileAt("terreno", 10, 8), 1);
}

// A wall object of another shape than a rectangle (or turned by other than
// quarter turns) is named on the console and gets no body: never a box of
// another shape than the one drawn.
TEST_F(MapTest, WallsThatCannotBeBuiltAsDrawnAreNamedAndLeftOut) {
  // The fields are the JSON that gives the object its shape. A null in the last member means the
  // wall is built and nothing is said.
  struct Case { const char* shape; const char* fields; const char* said; };
  const Case cases[] = {
      {"ellipse", R"("ellipse": true, "width": 64, "height": 32)", "(ellipse)"},
      {"polygon", R"("polygon": [{"x": 0, "y": 0}, {"x": 32, "y": 0}, {"x": 0, "y": 32}])", "(polygon)"},
      {"polyline", R"("polyline": [{"x": 0, "y": 0}, {"x": 32, "y": 32}])", "(polyline)"},
      {"point", R"("point": true)", "(point)"},
      {"turned", R"("width": 64, "height": 32, "rotation": 30)", "(rotated 30 degrees)"},
      {"empty", R"("width": 0, "height": 0)", "(no size)"},
      {"quarter", R"("width": 64, "height": 32, "rotation": 90)", nullptr},   // still a box: built
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    // The world must exist before the map is loaded, since a map loaded without one makes no wall
    // bodies and the counts below would be 0.
    pf::Physics::start();
    // The room's empty object list is replaced by a single object at (64, 64). Its "collision"
    // property set to true is what makes it a wall.
    const std::string file = writeVariant(
        std::string(c.shape) + ".json", "\"objects\": []",
        std::string(R"("objects": [{"id": 2, "name": "w", "x": 64, "y": 64, )") + c.fields +
            R"(, "properties": [{"name": "collision", "type": "bool", "value": true}]}])");
    pf::clearConsole();
    std::string error;
    auto map = pf::TileMap::load(file, &error);
    // A wall that is left out does not refuse the map; the rest of the room still loads.
    ASSERT_TRUE(map) << error;
    if (c.said) {
      // The whole console is compared, so a second line about the same object would fail as well.
      EXPECT_EQ(pf::consoleLines(), (std::vector<std::string>{file + ": wall object \"w\" " + c.said +
                                                              " is not built: walls are unrotated rectangles or tiles"}));
      // Rows 1 and 8 of the room are one run each and rows 2 to 7 have three walls each: 2 + 6 x 3
      // = 20. A wall object that is built adds one, giving 21.
      EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 20);   // the wall tiles' runs only
    } else {
      EXPECT_TRUE(pf::consoleLines().empty());
      EXPECT_EQ(pf::Physics::bodyCount(pf::kAppOwner), 21);
    }
    // Map and world both go at the end of each turn, so the next case counts bodies from nothing.
    map->destroy();
    pf::Physics::destroyWorld(pf::kAppOwner);
  }
}

// What a map holds that is not drawn is named once, in one line per map.
TEST_F(MapTest, FeaturesNotDrawnAreNamedOnceInOneLine) {
  // Each layer carries one feature, except that "sky" and "sky2" both have parallax, one on each
  // axis. The expected line names parallax for "sky" alone, which shows that a feature is reported
  // at its first layer only. The cell 268435458 is 268435456 + 2: bit 28, the hexagonal turn flag,
  // on top of tile 2.
  tilemap_test::writeText(root_ / "maps/extras.json", R"({
   "width": 2, "height": 1, "tilewidth": 32, "tileheight": 32, "orientation": "orthogonal", "infinite": false,
   "tilesets": [{"firstgid": 1, "name": "fx", "image": "../tilesets/tiles.bmp", "tilewidth": 32, "tileheight": 32,
                 "columns": 2, "tilecount": 4, "tileoffset": {"x": 0, "y": 4},
                 "tiles": [{"id": 0, "animation": [{"tileid": 1, "duration": 100}]}]}],
   "layers": [
    {"type": "tilelayer", "name": "sky", "parallaxx": 0.5, "data": [1, 2]},
    {"type": "tilelayer", "name": "sky2", "parallaxy": 0.5, "data": [1, 268435458]},
    {"type": "tilelayer", "name": "fog", "tintcolor": "#80ff0000", "data": [0, 1]},
    {"type": "imagelayer", "name": "back", "image": "../tilesets/tiles.bmp", "repeatx": true},
    {"type": "objectgroup", "name": "notes", "objects": [
      {"id": 1, "name": "sign", "x": 0, "y": 0, "width": 64, "height": 20, "text": {"text": "Hello", "wrap": true}}]}
   ]})");
  pf::clearConsole();
  std::string error;
  auto map = pf::TileMap::load("maps/extras.json", &error);
  ASSERT_TRUE(map) << error;
  // Comparing with a list of one string checks the wording, the order (tileset features first,
  // then layers in map order) and that everything is in a single line.
  EXPECT_EQ(pf::consoleLines(),
            (std::vector<std::string>{
                "maps/extras.json: not drawn: tile offset (tileset \"fx\"): its tiles are drawn at their cells, not "
                "shifted; tile animation (tileset \"fx\"): its tiles show their own frame only; parallax (layer "
                "\"sky\"): the layer scrolls with the map; hexagonal 120-degree turn (layer \"sky2\"): its tiles are "
                "drawn unturned; tint colour (layer \"fog\"): the layer is drawn untinted; image repeat (layer "
                "\"back\"): the image is drawn once; text objects (layer \"notes\")"}));
  // The tiles those lines speak of are there, as the lines say.
  EXPECT_EQ(map->tileAt("sky2", 2, 1), 2);
  EXPECT_EQ(map->tileAt("sky", 1, 1), 1);
  EXPECT_NE(map->layer("back"), nullptr);
  // The text object is named as not drawn but stays in the object list, where game code can still
  // read it. at() throws if the list is empty, which fails the test instead of reading past the
  // end.
  EXPECT_EQ(map->objects("notes").at(0).shape, pf::MapShape::Text);
}

// A one-tile map with one tileset, given whole.
std::string mapWith(const std::string& tileset, const std::string& orientation = "orthogonal") {
  // The tileset is pasted in as raw JSON. The single cell holds gid 1, so a tileset meant to load
  // has to start at first gid 1.
  return R"({"width": 1, "height": 1, "tilewidth": 32, "tileheight": 32, "orientation": ")" + orientation +
         R"(", "tilesets": [)" + tileset + R"(], "layers": [{"type": "tilelayer", "name": "terreno", "data": [1]}]})";
}

// A tileset the game does not take is named by its name, with what it is;
// and the map is told apart as unsupported rather than damaged.
TEST_F(MapTest, TilesetsThatCannotBeDrawnAreNamedWithWhatIsWrong) {
  // A collection has no image of its own and "columns" is 0; each tile brings a separate image.
  // The same kind of tileset is also given inline below, so both ways of reading one must reach
  // the same refusal.
  tilemap_test::writeText(root_ / "tilesets/props.tsx",
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<tileset version=\"1.10\" name=\"props\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"2\" columns=\"0\">\n"
                          " <grid orientation=\"orthogonal\" width=\"1\" height=\"1\"/>\n"
                          " <tile id=\"0\"><image source=\"barrel.png\" width=\"32\" height=\"32\"/></tile>\n"
                          " <tile id=\"1\"><image source=\"crate.png\" width=\"32\" height=\"32\"/></tile>\n"
                          "</tileset>\n");
  // Builds a tileset cut from one image, with square tiles: the one size serves as width and
  // height.
  auto sheet = [](const std::string& name, int tile, int count, int columns, const std::string& image) {
    const std::string t = std::to_string(tile);
    return R"({"firstgid": 1, "name": ")" + name + R"(", "image": ")" + image + R"(", "tilewidth": )" + t +
           R"(, "tileheight": )" + t + R"(, "tilecount": )" + std::to_string(count) + R"(, "columns": )" +
           std::to_string(columns) + "}";
  };
  const std::string collection = "is an image collection (a separate image for each tile): the game draws only "
                                 "tilesets cut from one image";
  // The fault is checked apart from the text, since a caller can act on it without reading the
  // message.
  struct Case { const char* name; std::string map, why; pf::MapFault fault; };
  // The two cases with gone.png differ in the tile count. With 0 tiles the message blames the
  // save, with 4 the image is looked for and reported as not found. The last map is cut after 60
  // characters, just behind the comma that follows the tile height, so its outer object is never
  // closed.
  const Case cases[] = {
      {"collection.json",
       mapWith(R"({"firstgid": 1, "name": "props", "columns": 0, "tilecount": 2, "tilewidth": 32, "tileheight": 32,
           "tiles": [{"id": 0, "image": "../tilesets/barrel.png", "imagewidth": 32, "imageheight": 32},
                     {"id": 1, "image": "../tilesets/crate.png", "imagewidth": 32, "imageheight": 32}]})"),
       "tileset \"props\" " + collection, pf::MapFault::Unsupported},
      {"collectiontsx.json", mapWith(R"({"firstgid": 1, "source": "../tilesets/props.tsx"})"),
       "tileset \"props\" (tilesets/props.tsx) " + collection, pf::MapFault::Unsupported},
      {"big.json", mapWith(sheet("big", 64, 1, 1, "../tilesets/tiles.bmp")),
       "tileset \"big\" has tiles of 64x64: the game takes only tiles of 32x32", pf::MapFault::Unsupported},
      // As Tiled saves a tileset whose image it did not find.
      {"lost.json", mapWith(sheet("lost", 32, 0, 0, "../tilesets/gone.png")),
       "tileset \"lost\" has no tiles: its image \"../tilesets/gone.png\" was missing when the map was saved (Tiled "
       "saved it with tilecount 0)",
       pf::MapFault::Damaged},
      {"missing.json", mapWith(sheet("there", 32, 4, 2, "../tilesets/gone.png")),
       "tileset \"there\" image tilesets/gone.png: file not found", pf::MapFault::Damaged},
      {"isometric.json", mapWith(sheet("iso", 32, 4, 2, "../tilesets/tiles.bmp"), "isometric"),
       "orientation \"isometric\" (only orthogonal maps)", pf::MapFault::Unsupported},
      {"damaged.json", mapWith(sheet("cut", 32, 4, 2, "../tilesets/tiles.bmp")).substr(0, 60), "is not valid JSON",
       pf::MapFault::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tilemap_test::writeText(root_ / "maps" / c.name, c.map);
    std::string error;
    // Starts as None, so a refusal that forgets to set the fault fails the check.
    pf::MapFault fault = pf::MapFault::None;
    EXPECT_EQ(pf::TileMap::load(std::string("maps/") + c.name, &error, &fault), nullptr);
    EXPECT_EQ(error, std::string("maps/") + c.name + ": " + c.why);
    EXPECT_EQ(fault, c.fault);
  }
  tilemap_test::writeText(root_ / "maps/fine.json", mapWith(sheet("fine", 32, 4, 2, "../tilesets/tiles.bmp")));
  std::string error;
  // Starts as Damaged, so the last check proves that a successful load sets the fault back to
  // None.
  pf::MapFault fault = pf::MapFault::Damaged;
  EXPECT_NE(pf::TileMap::load("maps/fine.json", &error, &fault), nullptr) << error;
  EXPECT_EQ(fault, pf::MapFault::None);
}

// Peak resident memory in kB; the peak is reset first where the kernel allows.
long peakKb(bool reset) {
  // Writing 5 to clear_refs sets the peak back to the current use. The temporary stream is flushed
  // and closed at the end of the statement, before the status is read. If the file cannot be
  // opened the write is lost silently and the peak remains that of the whole run.
  if (reset) std::ofstream("/proc/self/clear_refs") << "5";
  std::ifstream in("/proc/self/status");
  // The label is six characters long. stol skips the blanks after it and stops at the unit.
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  // Where there is no such entry both readings are -1, so the growth comes out as 0 and the memory
  // check passes without measuring.
  return -1;
}

// A tiny map of w by h tiles and `layers` tile layers (the last ones in a
// group), whose tileset claims `tilecount` tiles. The data arrays are left
// empty: the sizes must be refused before any data is looked at.
std::string capsMap(long long w, long long h, int layers, long long tilecount) {
  auto tiles = [](const std::string& name) { return R"({"type": "tilelayer", "name": ")" + name + R"(", "data": []})"; };
  std::string ls = tiles("top"), grouped;
  // Counts from 1 because "top" is already the first layer. With 3 layers, l1 and l2 go into the
  // group, so a count that looks only at the outer list would find 1.
  for (int i = 1; i < layers; ++i) {
    if (i > 1) grouped += ",";
    std::string name = "l";
    name += std::to_string(i);
    grouped += tiles(name);
  }
  if (layers > 1) ls += R"(, {"type": "group", "name": "g", "layers": [)" + grouped + "]}";
  // The image and its 2 columns stay the same whatever tile count is claimed, so the count has to
  // be refused for its size alone.
  return R"({"width": )" + std::to_string(w) + R"(, "height": )" + std::to_string(h) +
         R"(, "tilewidth": 32, "tileheight": 32, "orientation": "orthogonal",
   "tilesets": [{"firstgid": 1, "image": "../tilesets/tiles.bmp", "tilewidth": 32, "tileheight": 32,
                 "columns": 2, "tilecount": )" + std::to_string(tilecount) + R"(}], "layers": [)" + ls + "]}";
}

TEST_F(MapTest, SizesBeyondAnyRoomAreRefusedAtOnceWithLittleMemory) {
  // The sizes are wider than int needs so that a case can claim any number a JSON file might hold.
  struct Case { const char* name; long long w, h; int layers; long long tiles; const char* why; };
  // The limits are 65536 tiles in a set, 4096 tiles a side and 2097152 cells over all tile layers.
  // 65537 and 4097 are one step beyond. The 4096 x 4096 map passes the side limit and fails on
  // cells. With three layers of 1024 x 1024 there are 3145728 cells, too many only if the two in
  // the group are counted.
  const Case cases[] = {
      {"tilecount.json", 10, 8, 1, 2147483647, "tileset with first gid 1 \"tilecount\" 2147483647 is too large (65536 at most)"},
      {"tilecount1.json", 10, 8, 1, 65537, "tileset with first gid 1 \"tilecount\" 65537 is too large (65536 at most)"},
      {"wide.json", 4097, 8, 1, 4, "map width 4097 tiles is too large (4096 at most)"},
      {"tall.json", 8, 100000, 1, 4, "map height 100000 tiles is too large (4096 at most)"},
      {"huge.json", 4096, 4096, 1, 4,
       "map of 4096x4096 tiles in 1 tile layer has 16777216 cells, too many (2097152 at most)"},
      {"layers.json", 2000, 2000, 2, 4,
       "map of 2000x2000 tiles in 2 tile layers has 8000000 cells, too many (2097152 at most)"},
      {"grouped.json", 1024, 1024, 3, 4,   // two of the three inside a group layer
       "map of 1024x1024 tiles in 3 tile layers has 3145728 cells, too many (2097152 at most)"},
  };
  const long before = peakKb(true);
  for (const Case& c : cases) {
    tilemap_test::writeText(root_ / "maps" / c.name, capsMap(c.w, c.h, c.layers, c.tiles));
    // Taken after the file is written, so the time limit covers the load and its checks but not
    // the writing.
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    EXPECT_EQ(pf::TileMap::load(std::string("maps/") + c.name, &error), nullptr) << c.name;
    EXPECT_EQ(error, std::string("maps/") + c.name + ": " + c.why);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100)) << c.name;
  }
  // Read without a reset, which would throw away the very peak being measured.
  const long grown = peakKb(false) - before;
  std::cout << "[ caps     ] peak memory grew by " << grown << " kB over the refused maps\n";
  // 20 MiB. At four bytes a cell the 4096 x 4096 layer alone would take 64 MiB, so allocating
  // before the check would show here.
  EXPECT_LT(grown, 20 * 1024);
  // At the cap itself a map still loads (its data is checked as usual).
  tilemap_test::writeText(root_ / "maps/cap.json", capsMap(1024, 1024, 2, 4));
  std::string error;
  EXPECT_EQ(pf::TileMap::load("maps/cap.json", &error), nullptr);
  // Two layers of 1024 x 1024 are exactly 2097152 cells, which the limit allows. The load
  // therefore gets as far as the empty data of the first layer and fails there, with the 1048576
  // cells of one layer as the number needed; a size message here would mean the limit is off by
  // one.
  EXPECT_EQ(error, "maps/cap.json: layer \"top\" has 0 tiles, the map needs 1048576");
}

}  // namespace
