// Tilesets: five looks that put the same terrain kind at the same tile id
// (tools/manifest/tilesets.txt), and the outdoor sheet "Outside_B".
#include <cmath>
#include <map>
#include <stdexcept>

#include "painters.h"

namespace art {

namespace {

// Draws 32 x 32 terrain tiles from a theme and lays them out on tilesets. paintTileset looks the
// theme up by name, then asks tile() for each entry of the layout and places the result by id.
// tile() seeds a generator and passes the kind on to a ground, wall, water, prop or overlay
// routine, which takes its colours mostly from the theme's ramps. paintOutsideB must call
// paintTileset first, since it then draws over the cells from id 32 on. Unknown looks and kinds
// end in an exception instead of a blank tile.
enum class Floor { Slabs, Grass, Cobbles, Dirt, Marble };
// Selects the pattern wallFace draws between the lit top edge and the dark base. Bricks and
// Sandstone share one pattern and differ by their ramps alone, and wallTop does not look at this
// value.
enum class Wall { Bricks, Rock, Planks, Hedge, Sandstone };

// The table in themes() fills these fields by position, and the last three are ramps of the same
// type. Swapping two of them would still compile and would, for example, paint water in grass
// colours.
struct Theme {
  Floor floor;
  Ramp floorR;
  Wall wall;
  Ramp wallR;
  Ramp pathR, grassR, waterR;
};

// The map is built on the first call and then kept, so references into it stay valid and iterators
// from separate calls can be compared, as paintTileset does with find and end.
const std::map<std::string, Theme>& themes() {
  static const std::map<std::string, Theme> t = {
      {"castle",
       {Floor::Slabs, {Slate, DimGrey, Ash, Grey, Night}, Wall::Bricks, {Night, Slate, Ash, Steel, Black},
        {Plum, Red, Rose, Pink, Night}, {OliveDark, Olive, Moss, Lime, Night}, {Night, Navy, Blue, Sky, Black}}},
      {"valley",
       {Floor::Grass, {Olive, Green, Lime, Lime, OliveDark}, Wall::Rock, {Umber, Brown, Ochre, Tan, Night},
        {Ochre, Tan, Skin, White, Umber}, {Olive, Green, Lime, Lime, OliveDark}, {Night, Navy, Blue, Cyan, Black}}},
      {"town",
       {Floor::Cobbles, {Slate, DimGrey, Grey, Steel, Night}, Wall::Bricks, {Plum, Umber, Brown, Tan, Night},
        {Umber, Brown, Tan, Skin, Night}, {Olive, Green, Lime, Lime, OliveDark}, {Night, Navy, Blue, Sky, Black}}},
      {"farm",
       {Floor::Dirt, {Umber, Ochre, Tan, Skin, Night}, Wall::Planks, {Night, Umber, Brown, Tan, Black},
        {Ochre, Tan, Skin, White, Umber}, {Olive, Green, Lime, Lime, OliveDark}, {Night, Navy, Blue, Cyan, Black}}},
      {"temple",
       {Floor::Marble, {Steel, Ice, White, White, Grey}, Wall::Sandstone, {Ochre, Tan, Skin, White, Umber},
        {Indigo, Blue, Sky, Ice, Night}, {Olive, Green, Lime, Lime, OliveDark}, {Night, Navy, Teal, Cyan, Black}}},
  };
  return t;
}

// Sparse low-contrast speckle: floors vary from tile to tile without edges.
void speckle(Image& t, Rng& rng, Pal a, Pal b, int count) {
  // Dots stay between 1 and 30, so the outermost pixels keep the pattern that has to meet the next
  // tile. The two colours alternate, beginning with b. Each dot uses two random draws, so a new
  // count also changes what is drawn after it.
  for (int i = 0; i < count; ++i) t.put(rng.range(1, 30), rng.range(1, 30), i % 2 ? a : b);
}

// Variants 0 to 2 keep the floor's pattern and colours and change details such as a joint, the
// number of dots or a flower, so they can be mixed freely in a room.
void floorTile(Image& t, const Theme& th, Rng& rng, int variant) {
  const Ramp& r = th.floorR;
  fillRect(t, 0, 0, 32, 32, r.base);
  switch (th.floor) {
    case Floor::Slabs:
    case Floor::Marble:
      // Four slabs with grout on the top and left edges only, so repeats meet.
      for (int i = 0; i < 32; ++i) t.put(i, 0, r.shadow), t.put(0, i, r.shadow), t.put(i, 16, r.shadow);
      // The upright joint fills half the tile's height: the upper half normally, the lower half in
      // variant 1.
      for (int j = 0; j < 16; ++j) t.put(16, j + (variant == 1 ? 16 : 0), r.shadow);
      // The highlight under each joint starts at x = 1, which leaves the grout on the left edge
      // unbroken.
      for (int i = 1; i < 32; ++i) t.put(i, 1, r.light), t.put(i, 17, r.light);
      speckle(t, rng, r.light, r.shadow, 10 + variant * 4);
      if (th.floor == Floor::Marble && variant == 2) line(t, 4, 6, 12, 12, pal(r.light)), line(t, 12, 12, 14, 20, pal(r.light));
      break;
    case Floor::Grass:
      speckle(t, rng, r.light, r.shadow, 18);
      // The variants grow 3, 5 and 7 tufts. A tuft is two pixels high, and y starts at 3, so its
      // tip stays inside the tile.
      for (int i = 0; i < 3 + variant * 2; ++i) {
        int x = rng.range(2, 29), y = rng.range(3, 29);
        t.put(x, y, r.light), t.put(x, y - 1, r.high);
      }
      if (variant == 2) t.put(rng.range(4, 27), rng.range(4, 27), Yellow);
      break;
    case Floor::Cobbles:
      // Stones sit on an 8-pixel grid, and odd rows are shifted by 4. The shifted row's last stone
      // starts at x = 28 and reaches over the right edge.
      for (int y = 0; y < 32; y += 8)
        for (int x = ((y / 8) % 2) * 4; x < 36; x += 8) {
          fillEllipse(t, x + 3.5, y + 3.5, 3.5, 3.2, pal(rng.range(0, 3) == 0 ? r.light : r.base));
          if (rng.range(0, 2) == 0) t.put(x + 2, y + 2, r.light);
        }
      // Pixels still in the exact base colour get a shadow on the diagonals where x + y leaves 7
      // after division by 8, such as (3, 4). Lighter stones and flecks are skipped. As 32 is a
      // multiple of 8, the diagonals run on into the next tile.
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (t.get(x, y) == pal(r.base) && ((x + y) % 8 == 7)) t.put(x, y, r.shadow);
      speckle(t, rng, r.shadow, r.light, 6 + variant * 3);
      break;
    case Floor::Dirt:
      speckle(t, rng, r.light, r.shadow, 50 + variant * 10);
      if (variant == 1) for (int k = 0; k < 3; ++k) fillEllipse(t, rng.range(5, 26), rng.range(5, 26), 1.5, 1, pal(r.shadow));
      break;
  }
}

void wallTop(Image& t, const Theme& th, Rng& rng, bool alt) {
  const Ramp& r = th.wallR;
  // The top of a wall mass: capstones lit on their top and left edges, so a
  // run of walls reads as one raised, solid block (never as a hole).
  fillRect(t, 0, 0, 32, 32, r.base);
  for (int y = 0; y < 32; y += 16)
    for (int x = (y / 16) % 2 ? -8 : 0; x < 32; x += 16) {
      fillRect(t, x, y, 16, 1, r.light);
      fillRect(t, x, y, 1, 16, r.light);
      fillRect(t, x, y + 15, 16, 1, r.shadow);
      fillRect(t, x + 15, y, 1, 16, r.shadow);
    }
  speckle(t, rng, r.light, r.shadow, alt ? 24 : 10);
  if (alt) fillRect(t, 12, 12, 8, 8, r.shadow), frameRect(t, 12, 12, 8, 8, r.light);
}

void wallFace(Image& t, const Theme& th, Rng& rng, bool alt) {
  const Ramp& r = th.wallR;
  fillRect(t, 0, 0, 32, 32, r.base);
  // A lit top edge, and a dark base where the wall meets the floor.
  fillRect(t, 0, 0, 32, 3, r.high);
  fillRect(t, 0, 3, 32, 1, r.light);
  switch (th.wall) {
    case Wall::Bricks:
    case Wall::Sandstone:
      // Three courses start at y = 4, 12 and 20, each 7 rows high with a mortar row under it. The
      // middle course is shifted by 8 pixels, half a brick.
      for (int y = 4; y < 28; y += 8) {
        fillRect(t, 0, y + 7, 32, 1, r.shadow);
        int off = ((y - 4) / 8) % 2 ? 8 : 0;
        for (int x = off; x < 32; x += 16) fillRect(t, x, y, 1, 7, r.shadow), fillRect(t, x + 1, y, 14, 1, r.light);
      }
      break;
    case Wall::Rock:
      // Stones may reach down to about y = 29 and so into the base. The dark band at the end of
      // the method covers that part again.
      for (int k = 0; k < 5; ++k) {
        double x = rng.range(4, 28), y = rng.range(8, 24);
        shadedEllipse(t, x, y, rng.range(4, 7), rng.range(3, 5), r);
      }
      break;
    case Wall::Planks:
      for (int x = 0; x < 32; x += 8) fillRect(t, x, 4, 1, 24, r.shadow), fillRect(t, x + 1, 4, 1, 24, r.light);
      fillRect(t, 0, 12, 32, 2, r.outline), fillRect(t, 0, 22, 32, 2, r.outline);
      break;
    case Wall::Hedge:
      break;
  }
  if (alt) line(t, 6, 6, 12, 18, pal(r.outline)), line(t, 12, 18, 9, 26, pal(r.outline));
  speckle(t, rng, r.light, r.shadow, 8);
  // The base comes last because stones and speckle can spill into rows 28 to 31. Its first row is
  // then repainted in the shadow colour as a softer step.
  fillRect(t, 0, 28, 32, 4, r.outline);
  fillRect(t, 0, 28, 32, 1, r.shadow);
}

void waterTile(Image& t, const Theme& th, Rng& rng, int phase) {
  const Ramp& r = th.waterR;
  fillRect(t, 0, 0, 32, 32, r.base);
  for (int k = 0; k < 4; ++k) {
    // Phase 1 moves the waves 2 pixels down and 5 sideways, so the first goes from (0, 4) to (5,
    // 6). The remainders by 24 and 26 keep the ends of the 6- and 4-pixel strokes inside the
    // tile's width.
    int y = 4 + k * 8 + (phase ? 2 : 0), x = (k * 11 + phase * 5) % 24;
    fillRect(t, x, y, 6, 1, r.light);
    fillRect(t, (x + 16) % 26, y + 4, 4, 1, r.shadow);
  }
  speckle(t, rng, r.shadow, r.shadow, 6);
}

void pitTile(Image& t, bool edge) {
  fillRect(t, 0, 0, 32, 32, Black);
  if (edge) {
    // Three bands, 6, 4 and 3 rows high, darken downwards from the rim into the black. Neither
    // theme nor random numbers are used, so pits look alike in all five looks.
    fillRect(t, 0, 0, 32, 6, Umber);
    fillRect(t, 0, 6, 32, 4, Plum);
    fillRect(t, 0, 10, 32, 3, Night);
  }
}

void bridgeTile(Image& t, bool vertical) {
  Ramp wood{Umber, Brown, Tan, Skin, Night};
  // The bridge is built in its own image, with planks across and rails at the left and right, as
  // for crossing it up or down. Turning that image makes the horizontal one, so both directions
  // share one drawing.
  Image b(32, 32);
  for (int k = 0; k < 4; ++k) {
    // Planks are 7 rows high on a pitch of 8, so a row stays unpainted below each one.
    shadedRect(b, 0, k * 8, 32, 7, wood);
    b.put(4 + k * 5, k * 8 + 3, Umber);
  }
  fillRect(b, 0, 0, 32, 1, Umber);
  for (int k = 0; k < 4; ++k) b.put(2, k * 8 + 3, Steel), b.put(29, k * 8 + 3, Steel);
  fillRect(b, 0, 0, 2, 32, Night), fillRect(b, 30, 0, 2, 32, Night);
  if (!vertical) b = rotate90cw(b);
  blit(t, b, 0, 0);
}

// Takes its colours from the theme's grass ramp, not its floor ramp, so looks with stone floors
// have green grass too. The second form has nine tufts instead of five.
void grassTile(Image& t, const Theme& th, Rng& rng, bool alt) {
  const Ramp& r = th.grassR;
  fillRect(t, 0, 0, 32, 32, r.base);
  speckle(t, rng, r.light, r.shadow, 16);
  for (int i = 0; i < (alt ? 9 : 5); ++i) {
    int x = rng.range(2, 29), y = rng.range(3, 29);
    t.put(x, y, r.light), t.put(x, y - 1, r.high), t.put(x + 1, y, r.shadow);
  }
}

void pathTile(Image& t, const Theme& th, Rng& rng) {
  const Ramp& r = th.pathR;
  fillRect(t, 0, 0, 32, 32, r.base);
  // Slabs and marble mark an indoor look, so the path becomes a carpet. Its pattern repeats every
  // 8 rows, and four repeats fill the tile, so carpet tiles join from top to bottom.
  if (th.floor == Floor::Slabs || th.floor == Floor::Marble) {
    // A carpet: border stripes on its left and right.
    fillRect(t, 0, 0, 3, 32, r.light), fillRect(t, 29, 0, 3, 32, r.shadow);
    for (int y = 4; y < 32; y += 8) t.put(16, y, r.high), t.put(15, y + 1, r.light), t.put(17, y + 1, r.light);
  } else {
    speckle(t, rng, r.light, r.shadow, 30);
  }
}

void shadowRows(Image& t) {
  // Rows 0 to 5 are covered fully, and rows 6 to 9 on alternate pixels, which softens the lower
  // edge without half-transparent colours. It overwrites what it covers, so the floor or path must
  // be drawn first.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 32; ++x)
      if (y < 6 || (x + y) % 2 == 0) t.put(x, y, y < 3 ? pal(Night) : pal(Black, 255));
}

// Draws decoration on an empty tile and paints no ground behind it. tile() sends every kind it
// does not recognise here, so the exception at the end is also what reports a misspelt kind.
void overlay(Image& t, const std::string& kind, const Theme& th, Rng& rng) {
  if (kind == "crack") {
    line(t, 6, 8, 14, 15, pal(Night)), line(t, 14, 15, 12, 24, pal(Night)), line(t, 14, 15, 22, 18, pal(Night));
    line(t, 22, 18, 26, 25, pal(Night));
  } else if (kind == "moss") {
    for (int k = 0; k < 7; ++k) fillEllipse(t, rng.range(4, 27), rng.range(4, 27), rng.range(2, 4), rng.range(1, 3), pal(k % 2 ? Olive : Moss));
  } else if (kind == "rubble") {
    for (int k = 0; k < 6; ++k) shadedEllipse(t, rng.range(5, 26), rng.range(10, 27), rng.range(2, 4), rng.range(2, 3), th.wallR);
    outline(t, Night);
  } else if (kind == "torch") {
    fillRect(t, 14, 14, 4, 10, Brown);
    fillRect(t, 12, 12, 8, 3, Ash);
    fillEllipse(t, 16, 8, 4, 6, pal(Orange));
    fillEllipse(t, 16, 9, 2, 3, pal(Yellow));
    t.put(16, 10, White);
    outline(t, Night);
    // The glow is added after outline(), so the dark rim follows the torch and not the ring of
    // light.
    ring(t, 16, 9, 8, 10, pal(Yellow, 50));
  } else if (kind == "bones") {
    fillEllipse(t, 12, 14, 4, 3.5, pal(Ice));
    t.put(11, 14, Night), t.put(13, 14, Night);
    thickLine(t, 16, 20, 26, 24, 1, pal(Ice));
    thickLine(t, 18, 26, 25, 19, 1, pal(Ice));
    outline(t, Slate);
  } else if (kind == "flowers") {
    for (int k = 0; k < 5; ++k) {
      int x = rng.range(5, 26), y = rng.range(5, 26);
      Pal p = k % 3 == 0 ? Yellow : k % 3 == 1 ? Pink : White;
      // Four pixels in the petal colour surround nothing but the flower's own centre; below it
      // come an Ochre pixel and a green one as the stem.
      t.put(x, y, p), t.put(x - 1, y, p), t.put(x + 1, y, p), t.put(x, y - 1, p), t.put(x, y + 1, Ochre);
      t.put(x, y + 2, Green);
    }
  } else if (kind == "banner") {
    fillRect(t, 8, 4, 16, 22, th.pathR.base);
    fillRect(t, 8, 4, 16, 2, Ochre);
    // Clearing a triangle from the lower edge up to y = 21 gives the cloth two points. It has to
    // happen before the outline is drawn.
    fillPolygon(t, {{8, 26}, {16, 21}, {24, 26}}, Rgba{});
    fillCircle(t, 16, 14, 3, Yellow);
    outline(t, Night);
  } else if (kind == "puddle") {
    fillEllipse(t, 16, 18, 10, 5, pal(th.waterR.base, 200));
    fillRect(t, 11, 16, 5, 1, th.waterR.light);
  } else {
    throw std::runtime_error("no drawing for overlay tile kind " + kind);
  }
}

// The generator is taken but not used, so a prop looks the same for each seed. Pillar and statue
// base follow the wall ramp, while crate and fence have fixed wood colours. A new solid kind needs
// a branch here and its name in tile(), or it goes to overlay() and throws there.
void prop(Image& t, const std::string& kind, const Theme& th, Rng&) {
  const Ramp& r = th.wallR;
  if (kind == "pillar") {
    fillEllipse(t, 16, 28, 11, 3, pal(Night, 150));
    shadedRect(t, 9, 4, 14, 24, r);
    fillRect(t, 7, 2, 18, 4, r.light), fillRect(t, 7, 26, 18, 3, r.shadow);
    fillRect(t, 12, 6, 1, 20, r.high);
  } else if (kind == "crate") {
    Ramp wood{Umber, Brown, Tan, Skin, Night};
    shadedRect(t, 4, 6, 24, 22, wood);
    line(t, 5, 7, 26, 26, pal(Umber)), line(t, 26, 7, 5, 26, pal(Umber));
    frameRect(t, 4, 6, 24, 22, Umber);
  } else if (kind == "statue") {
    shadedRect(t, 6, 22, 20, 8, r);
    shadedEllipse(t, 16, 9, 5, 5, Ramp{Slate, Grey, Steel, Ice, Night});
    shadedRect(t, 11, 13, 10, 10, Ramp{Slate, Grey, Steel, Ice, Night});
  } else if (kind == "fence") {
    Ramp wood{Umber, Brown, Tan, Skin, Night};
    for (int x = 2; x < 32; x += 10) shadedRect(t, x, 8, 4, 20, wood);
    // The rails span the full 32 pixels, so they join the rails of a fence tile on either side,
    // and they cross in front of the posts.
    shadedRect(t, 0, 12, 32, 3, wood), shadedRect(t, 0, 21, 32, 3, wood);
  } else {
    throw std::runtime_error("no drawing for solid prop kind " + kind);
  }
  outline(t, Night);
}

// The result depends on kind, theme and seed alone. Where a kind takes two calls, the ground or
// water comes first and the shadow or bridge is laid over it.
Image tile(const std::string& kind, const Theme& th, uint64_t seed) {
  Image t(32, 32);
  Rng rng(seed);
  if (kind == "floor1") floorTile(t, th, rng, 0);
  else if (kind == "floor2") floorTile(t, th, rng, 1);
  else if (kind == "floor3") floorTile(t, th, rng, 2);
  else if (kind == "floor_shadow") floorTile(t, th, rng, 0), shadowRows(t);
  else if (kind == "path") pathTile(t, th, rng);
  else if (kind == "path_shadow") pathTile(t, th, rng), shadowRows(t);
  else if (kind == "grass") grassTile(t, th, rng, false);
  else if (kind == "grass2") grassTile(t, th, rng, true);
  else if (kind == "wall_top") wallTop(t, th, rng, false);
  else if (kind == "wall_top2") wallTop(t, th, rng, true);
  else if (kind == "wall_face") wallFace(t, th, rng, false);
  else if (kind == "wall_face2") wallFace(t, th, rng, true);
  else if (kind == "water" || kind == "water_open") waterTile(t, th, rng, 0);
  else if (kind == "water2") waterTile(t, th, rng, 1);
  else if (kind == "pit") pitTile(t, false);
  else if (kind == "pit_edge") pitTile(t, true);
  else if (kind == "bridge_h") waterTile(t, th, rng, 0), bridgeTile(t, false);
  else if (kind == "bridge_v") waterTile(t, th, rng, 0), bridgeTile(t, true);
  else if (kind == "stairs") {
    // Four steps of 8 rows use the floor's shades, but with Night as outline, so their edges stay
    // dark even in a look whose floor has a pale outline.
    for (int k = 0; k < 4; ++k) shadedRect(t, 0, k * 8, 32, 8, Ramp{th.floorR.shadow, th.floorR.base, th.floorR.light, th.floorR.high, Night});
  } else if (kind == "pillar" || kind == "crate" || kind == "statue" || kind == "fence") prop(t, kind, th, rng);
  else overlay(t, kind, th, rng);
  return t;
}

// Ids count from 0, row by row: on a sheet 8 tiles wide, id 35 goes to column 3, row 4, at pixel
// (96, 128). cols must not be 0, so a sheet has to be at least 32 pixels wide.
void putTile(Image& im, const Image& t, int id, int cols) { blit(im, t, (id % cols) * 32, (id / cols) * 32); }

}  // namespace

void paintTileset(Image& im, const std::string& look, const TileLayout& layout) {
  auto th = themes().find(look);
  if (th == themes().end()) throw std::runtime_error("no theme for tileset look " + look);
  Rng seeds = Rng::fromName(look);
  int cols = im.w() / 32;
  // Each entry takes the next seed, whether or not its drawing uses it. Appending to the layout
  // keeps the tiles before it as they were, while inserting an entry changes the random detail of
  // those after it.
  for (auto& k : layout.tiles) putTile(im, tile(k.kind, th->second, seeds.next()), k.id, cols);
}

void paintOutsideB(Image& im, const TileLayout& layout) {
  const Theme& th = themes().at("valley");
  paintTileset(im, "valley", layout);
  int cols = im.w() / 32, count = cols * (im.h() / 32);
  Rng seeds = Rng::fromName("Outside_B");
  // The rest of the sheet: more outdoor ground, flowers, stones and props.
  static const char* fill[] = {"grass", "grass2", "flowers", "floor1", "floor2", "floor3", "rubble",
                               "path", "fence", "crate", "puddle", "moss"};
  for (int id = 32; id < count; ++id) {
    Image t(32, 32);
    // The layout numbers these frames from 1 and the sheet from 0, hence id + 1: cell 32 is looked
    // up as frame 33. A cell without an entry takes its kind from its row, so on a sheet 16 tiles
    // wide ids 32 to 47 are row 2, flowers.
    auto it = layout.outsideFrames.find(id + 1);
    std::string kind = it != layout.outsideFrames.end() ? it->second : fill[(id / cols) % 12];  // a row per kind
    if (kind == "bridge_v" || kind == "bridge_h") {
      // Here the bridge goes on an empty tile, while tile() would put water under it. That is why
      // both names are caught before the general case.
      bridgeTile(t, kind == "bridge_v");
    } else if (kind == "cross") {
      // A stone grave cross on its own small mound.
      Ramp stone{Slate, Grey, Steel, Ice, Night};
      fillEllipse(t, 16, 28, 10, 3, pal(Night, 140));
      shadedRect(t, 13, 3, 6, 26, stone);
      shadedRect(t, 6, 9, 20, 6, stone);
      outline(t, Night);
    } else if (kind == "grass_hint") {
      for (int k = 0; k < 9; ++k) {
        int x = 8 + k * 2;
        // Nine blades stand on y = 26, 2 pixels apart. The tips lean by -1, 0 or 1 and end between
        // y = 14 and 20, so the clump looks uneven without random numbers.
        line(t, x, 26, x + (k % 3) - 1, 14 + (k % 4) * 2, pal(k % 2 ? Lime : Green));
      }
      outline(t, OliveDark);
    } else {
      // Seeds are drawn in this branch alone. Giving a cell one of the special kinds above, or
      // taking it away, therefore shifts the seeds of the cells that follow.
      t = tile(kind, th, seeds.next());
    }
    putTile(im, t, id, cols);
  }
}

}  // namespace art
