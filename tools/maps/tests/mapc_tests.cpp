// The map compiler: source grids become the game's tile layers with the look
// rules (floor variants, wall tops and faces, shadows, pit rims) and clear
// errors that point at the line and column.
#include <set>

#include "map_fixture.h"

using namespace ostrevia::maps;
using maptest::compile;
using maptest::table;

namespace {

// A missing layer is recorded as a failure, and the static empty layer gives the returned
// reference something that outlives the call.
const BuiltLayer& layer(const BuiltMap& m, const std::string& name) {
  for (const auto& l : m.layers)
    if (l.name == name) return l;
  static BuiltLayer none;
  ADD_FAILURE() << "no layer " << name;
  return none;
}

// Rows are stored one after another: on a map 8 wide, (3, 2) is index 1 * 8 + 2 = 10. Taking 1 off
// turns the stored number into a tile id, so an empty cell, stored as 0, becomes -1.
int tileAt(const BuiltMap& m, const std::string& name, int x, int y) {  // 1-based; local tile id, -1 none
  return layer(m, name).gids[size_t((y - 1) * m.width + (x - 1))] - 1;
}

// One small room that holds a case for each look rule: water at columns 3 and 4, a pit two cells
// high at column 6, and a crate at (7, 4) through the extra legend character ';'. The letter S and
// the spot line give the two kinds of spot, and the moss lies on S's own tile in a second layer.
const char* kRoom =
    "map t\ntileset castle\nsize 8 6\nseed 5\n"
    "// a comment\n"
    "legend ; crate\n"
    "spot exit 6 4.5\n"
    "layer terreno\n"
    "########\n"
    "#S.....#\n"
    "#.~~.o.#\n"
    "#.~~.o;#\n"
    "#......#\n"
    "########\n"
    "layer moho\n"
    "........\n"
    ".m......\n"
    "........\n"
    "........\n"
    "........\n"
    "........\n";

}  // namespace

// The source has only terreno and moho; the build adds the other three. The extra layer must land
// after paredes and before objetos, and its moss must not leak into objetos.
TEST(MapCompiler, WritesTheGameLayersAroundTheDecorationInDrawingOrder) {
  BuiltMap m;
  std::vector<std::string> errors;
  ASSERT_TRUE(compile(kRoom, m, &errors)) << (errors.empty() ? "" : errors[0]);
  std::vector<std::string> names;
  for (const auto& l : m.layers) names.push_back(l.name);
  EXPECT_EQ(names, (std::vector<std::string>{"terreno", "paredes", "moho", "objetos", "objetosSuperioresHeroe"}));
  EXPECT_EQ(tileAt(m, "moho", 2, 2), table().id("moss"));
  EXPECT_EQ(tileAt(m, "objetos", 2, 2), -1);
}

// What a wall cell shows depends on the cell below it: floor below gives a face, while another
// wall or the map's edge gives a top. Both have two variants, so the checks accept either one.
TEST(MapCompiler, WallsShowTheirFaceAboveFloorAndFloorsTakeTheirShadow) {
  BuiltMap m;
  ASSERT_TRUE(compile(kRoom, m));
  const std::set<int> faces{table().id("wall_face"), table().id("wall_face2")};
  const std::set<int> tops{table().id("wall_top"), table().id("wall_top2")};
  EXPECT_TRUE(faces.count(tileAt(m, "paredes", 3, 1)));   // top wall over the floor
  EXPECT_TRUE(tops.count(tileAt(m, "paredes", 1, 3)));    // the side wall, wall below it
  EXPECT_TRUE(tops.count(tileAt(m, "paredes", 3, 6)));    // the bottom edge
  // (3, 2) lies directly under the top wall, so it takes the shadow tile instead of a floor
  // variant.
  EXPECT_EQ(tileAt(m, "terreno", 3, 2), table().id("floor_shadow"));
  EXPECT_EQ(tileAt(m, "paredes", 3, 2), -1);
  // Water and pits are ground; the pit's top cell is its rim; props stand in paredes.
  EXPECT_TRUE(tileAt(m, "terreno", 3, 3) == table().id("water") || tileAt(m, "terreno", 3, 3) == table().id("water2"));
  // The pit fills rows 3 and 4 of column 6, and only the upper cell becomes the rim.
  EXPECT_EQ(tileAt(m, "terreno", 6, 3), table().id("pit_edge"));
  EXPECT_EQ(tileAt(m, "terreno", 6, 4), table().id("pit"));
  EXPECT_EQ(tileAt(m, "paredes", 7, 4), table().id("crate"));
  const std::set<int> floors{table().id("floor1"), table().id("floor2"), table().id("floor3")};
  EXPECT_TRUE(floors.count(tileAt(m, "terreno", 7, 4))) << "floor under the crate";
}

// The grid is all floor, with no wall to cast a shadow, so the ground layer can hold nothing but
// floor variants. Its 400 cells leave ample room for all three to turn up.
TEST(MapCompiler, FloorsVaryBySeedAndTheSameSeedGivesTheSameMap) {
  std::string big = "map t\ntileset castle\nsize 20 20\nseed 9\nlayer terreno\n";
  for (int i = 0; i < 20; ++i) big += std::string(20, '.') + "\n";
  BuiltMap a, b, c;
  ASSERT_TRUE(compile(big, a));
  ASSERT_TRUE(compile(big, b));
  std::string other = big;
  // Only the seed differs between the two sources, so a changed floor can come from nothing else.
  other.replace(other.find("seed 9"), 6, "seed 8");
  ASSERT_TRUE(compile(other, c));
  std::set<int> kinds(a.layers[0].gids.begin(), a.layers[0].gids.end());
  EXPECT_EQ(kinds.size(), 3u) << "floors use the three variants";
  EXPECT_EQ(a.layers[0].gids, b.layers[0].gids);
  EXPECT_NE(a.layers[0].gids, c.layers[0].gids);
  EXPECT_EQ(toTiledJson(a, table()), toTiledJson(b, table()));
}

// Spots from spot lines come first, then those found in the grid. A letter stands for the middle
// of its cell, so S in column 2 of row 2 is (2.0, 2.0), while a spot line may give fractions such
// as 4.5.
TEST(MapCompiler, SpotsComeFromGridLettersAndSpotLines) {
  BuiltMap m;
  ASSERT_TRUE(compile(kRoom, m));
  ASSERT_EQ(m.spots.size(), 2u);
  EXPECT_EQ(m.spots[0].name, "exit");
  EXPECT_DOUBLE_EQ(m.spots[0].y, 4.5);
  EXPECT_EQ(m.spots[1].name, "S");
  EXPECT_DOUBLE_EQ(m.spots[1].x, 2.0);
  EXPECT_DOUBLE_EQ(m.spots[1].y, 2.0);
  EXPECT_NE(tileAt(m, "terreno", 2, 2), -1) << "a spot's tile is floor";
}

TEST(MapCompiler, BadSourcesSayWhereAndWhat) {
  const std::string head = "map t\ntileset castle\nsize 3 2\n";
  const struct { std::string text; const char* says; } cases[] = {
    {head + "layer terreno\n...\n..\n", "t.txt:6: layer terreno row 2 is 2 characters wide, the size says 3"},
    {head + "layer terreno\n...\n.?.\n", "t.txt:6: column 2: unknown legend character '?' in layer terreno"},
    {head + "layer terreno\n...\n", "has 1 rows, the size says 2"},
    {head + "layer moho\n...\n...\n", "t.txt: no terreno layer"},
    {"map t\ntileset marble\nsize 1 1\nlayer terreno\n.\n", "unknown tileset \"marble\" (known: castle"},
    {head + "legend ; lava\nlayer terreno\n...\n...\n", "legend ';': unknown tile kind \"lava\""},
    {head + "spot far 9 9\nlayer terreno\n...\n...\n", "spot far (9"},
    {head + "colour red\nlayer terreno\n...\n...\n", "t.txt:4: unknown line \"colour\""},
    {"map t\nsize 3 0\n", "size <width> <height>"},
    {head + "layer terreno\n...\n...\nlayer terreno\n...\n...\n", "layer terreno given twice"},
  };
  for (const auto& c : cases) {
    BuiltMap m;
    std::vector<std::string> errors;
    EXPECT_FALSE(compile(c.text, m, &errors)) << c.text;
    // One source can give several errors, so the wanted text may be in any of them: "size 3 0"
    // also brings complaints about the absent tileset line and terreno layer.
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    EXPECT_NE(all.find(c.says), std::string::npos) << "wanted: " << c.says << "\ngot: " << all;
  }
}
