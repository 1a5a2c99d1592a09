// Checks of the painted image set: sizes against the manifest, the frames the
// game plays, the palette, and that two runs paint the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "font.h"
#include "image.h"
#include "manifest.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

fs::path assetDir() {
  const char* env = std::getenv("OSTREVIA_ASSETS");
  return env ? fs::path(env) : fs::path("assets");
}

std::vector<ImageEntry> manifest() {
  std::string err;
  auto m = readImageManifest(ART_MANIFEST, err);
  EXPECT_TRUE(m) << err;
  return m ? *m : std::vector<ImageEntry>{};
}

struct Loaded {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  bool ok() const { return w > 0; }
  // True when frame `n` (from 1) of a sheet with frames fw x fh has a visible pixel.
  bool frameDrawn(int n, int fw, int fh) const {
    int cols = w / fw, i = n - 1, x0 = (i % cols) * fw, y0 = (i / cols) * fh;
    for (int y = y0; y < y0 + fh; ++y)
      for (int x = x0; x < x0 + fw; ++x)
        if (rgba[(size_t(y) * w + x) * 4 + 3]) return true;
    return false;
  }
  // Lowest row of frame `n` with a visible pixel (-1 if none).
  int bottomRow(int n, int fw, int fh) const {
    int cols = w / fw, i = n - 1, x0 = (i % cols) * fw, y0 = (i / cols) * fh;
    for (int y = y0 + fh - 1; y >= y0; --y)
      for (int x = x0; x < x0 + fw; ++x)
        if (rgba[(size_t(y) * w + x) * 4 + 3]) return y - y0;
    return -1;
  }
  // Mean brightness of the opaque pixels of frame `n`.
  double brightness(int n, int fw, int fh) const {
    int cols = w / fw, i = n - 1, x0 = (i % cols) * fw, y0 = (i / cols) * fh;
    double sum = 0;
    int count = 0;
    for (int y = y0; y < y0 + fh; ++y)
      for (int x = x0; x < x0 + fw; ++x) {
        const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
        if (p[3]) sum += 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2], ++count;
      }
    return count ? sum / count : 0;
  }
  std::vector<uint8_t> frame(int n, int fw, int fh) const {
    int cols = w / fw, i = n - 1, x0 = (i % cols) * fw, y0 = (i / cols) * fh;
    std::vector<uint8_t> out;
    for (int y = y0; y < y0 + fh; ++y)
      out.insert(out.end(), rgba.begin() + (size_t(y) * w + x0) * 4, rgba.begin() + (size_t(y) * w + x0 + fw) * 4);
    return out;
  }
};

Loaded load(const std::string& rel) {
  Loaded l;
  int n = 0;
  std::string path = (assetDir() / rel).string();
  if (uint8_t* data = stbi_load(path.c_str(), &l.w, &l.h, &n, 4)) {
    l.rgba.assign(data, data + size_t(l.w) * l.h * 4);
    stbi_image_free(data);
  } else {
    l.w = l.h = 0;
  }
  return l;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(ArtManifest, EveryImageExistsAtItsExactSize) {
  auto entries = manifest();
  ASSERT_FALSE(entries.empty());
  for (auto& e : entries) {
    int w = 0, h = 0, n = 0;
    std::string path = (assetDir() / e.path).string();
    ASSERT_TRUE(stbi_info(path.c_str(), &w, &h, &n)) << "missing or unreadable: " << path;
    EXPECT_EQ(w, e.w) << e.path;
    EXPECT_EQ(h, e.h) << e.path;
  }
  EXPECT_TRUE(fs::exists(assetDir() / "contact_sheet.png"));
}

TEST(ArtManifest, ParserNamesTheLineOfEachFault) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"charas/a.png\n", "bad size"},
      {"charas/a.png 10x\n", "bad size"},
      {"charas/a.jpg 10x10\n", "not a .png"},
      {"../a.png 10x10\n", "leaves the asset tree"},
      {"a.png 10x10\na.png 10x10\n", "listed twice"},
      {"a.png 64x32 frames=32x32\n", "needs count="},
      {"a.png 64x32 frames=30x32 count=2\n", "whole number of frames"},
      {"a.png 64x32 frames=32x32 count=3\n", "fewer frames fit"},
      {"a.png 64x32 size=3\n", "unknown field"},
  };
  for (auto& c : cases) {
    std::string err;
    EXPECT_FALSE(parseImageManifest(c.text, "m.txt", err)) << c.text;
    EXPECT_NE(err.find(c.says), std::string::npos) << c.text << " gave: " << err;
    EXPECT_EQ(err.rfind("m.txt:", 0), 0u) << err;
  }
  std::string err;
  auto ok = parseImageManifest("# comment\na.png 64x32 frames=32x32 count=2 # two\n", "m.txt", err);
  ASSERT_TRUE(ok) << err;
  EXPECT_EQ((*ok)[0].columns(), 2);
}

TEST(ArtTilesets, LayoutFitsEveryLookAndRejectsFaults) {
  std::string err;
  auto layout = readTileLayout(ART_TILES, err);
  ASSERT_TRUE(layout) << err;
  std::map<std::string, ImageEntry> byPath;
  for (auto& e : manifest()) byPath[e.path] = e;
  for (auto& look : layout->looks) {
    ASSERT_TRUE(byPath.count(look.path)) << look.path << " is not in the image manifest";
    const ImageEntry& e = byPath[look.path];
    EXPECT_EQ(e.w / 32, look.columns) << look.path;
    EXPECT_EQ(e.frames, look.count) << look.path;
    Loaded im = load(look.path);
    ASSERT_TRUE(im.ok()) << look.path;
    for (auto& t : layout->tiles) EXPECT_TRUE(im.frameDrawn(t.id + 1, 32, 32)) << look.path << " " << t.kind;
  }
  // Water and pits are darker than any floor of their look.
  for (auto& look : layout->looks) {
    Loaded im = load(look.path);
    double darkestFloor = 1e9;
    for (const char* f : {"floor1", "floor2", "floor3"})
      darkestFloor = std::min(darkestFloor, im.brightness(layout->find(f)->id + 1, 32, 32));
    for (const char* d : {"water", "water2", "pit"})
      EXPECT_LT(im.brightness(layout->find(d)->id + 1, 32, 32), darkestFloor) << look.path << " " << d;
  }
  for (const char* must : {"floor1", "wall_top", "wall_face", "floor_shadow", "water", "pit", "bridge_h", "torch"})
    EXPECT_TRUE(layout->find(must)) << must;
  EXPECT_FALSE(parseTileLayout("look a t.png 8 4\ntile 0 floor open\ntile 0 wall solid\n", "t", err));
  EXPECT_NE(err.find("used twice"), std::string::npos) << err;
  EXPECT_FALSE(parseTileLayout("look a t.png 8 4\ntile 9 floor open\n", "t", err));
  EXPECT_NE(err.find("beyond look"), std::string::npos) << err;
  EXPECT_FALSE(parseTileLayout("look a t.png 8 4\ntile 0 floor walkable\n", "t", err));
  EXPECT_NE(err.find("unknown use"), std::string::npos) << err;
}

TEST(ArtHeroes, SheetsHaveEveryPlayedFrameAndDiffer) {
  const char* heroes[] = {"Cron", "Sol", "ShadowMan", "Gren", "ForgottenKnight", "Vira"};
  std::vector<std::vector<uint8_t>> standing;
  for (const char* h : heroes) {
    Loaded im = load(std::string("charas/") + h + ".png");
    ASSERT_TRUE(im.ok()) << h;
    for (int row = 0; row < 4; ++row) {
      for (int col : {1, 2, 3, 5, 6})  // walk, cast, attack
        EXPECT_TRUE(im.frameDrawn(row * 12 + col, 32, 32)) << h << " row " << row + 1 << " column " << col;
      // The walk is a real cycle: the steps differ from the standing frame.
      EXPECT_NE(im.frame(row * 12 + 1, 32, 32), im.frame(row * 12 + 2, 32, 32)) << h << " row " << row + 1;
      EXPECT_NE(im.frame(row * 12 + 2, 32, 32), im.frame(row * 12 + 6, 32, 32)) << h << " attack = stand";
      // Feet stand on one baseline in every upright frame.
      for (int col : {1, 2, 3, 5, 6})
        EXPECT_EQ(im.bottomRow(row * 12 + col, 32, 32), im.bottomRow(2, 32, 32)) << h << " row " << row + 1 << " column " << col;
    }
    EXPECT_TRUE(im.frameDrawn(4, 32, 32)) << h << " dead pose";
    standing.push_back(im.frame(2, 32, 32));
  }
  for (size_t a = 0; a < standing.size(); ++a)
    for (size_t b = a + 1; b < standing.size(); ++b) {
      // Clearly different, not a recolour of a few pixels.
      int differ = 0;
      for (size_t i = 0; i < standing[a].size(); i += 4)
        differ += !std::equal(standing[a].begin() + i, standing[a].begin() + i + 4, standing[b].begin() + i);
      EXPECT_GT(differ, 150) << heroes[a] << " and " << heroes[b] << " look nearly the same";
    }
}

TEST(ArtSheets, FramesTheGamePlaysAreDrawn) {
  struct Case {
    const char* path;
    int fw, fh;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {"charas/Crystal.png", 32, 64, {1, 2, 3, 7, 8, 9, 34, 35, 36, 49, 50, 51, 52, 53, 54, 79, 80, 81}},
      {"charas/otros2.png", 32, 64, {70, 71, 72, 82, 83, 84, 95, 96}},
      {"charas/Switch2.png", 32, 32, {1, 13, 25, 37, 4, 16, 28, 40, 7, 19, 31, 43, 10, 22, 34, 46}},
      {"charas/Switch1.png", 32, 32, {4, 40}},
      {"charas/door1.png", 32, 32, {1, 13, 25, 37, 55, 67, 79, 91, 60, 72, 84, 96}},
      {"charas/door2.png", 32, 32, {5, 17, 29, 60}},
      {"charas/hexagram.png", 32, 32, {3, 6, 9, 4, 7, 16, 19, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
      {"charas/other1.png", 32, 32, {13, 14, 15}},
      {"charas/Monster3.png", 32, 32, {55, 56, 57, 58, 59, 60, 67, 72, 79, 84, 91, 96}},
      {"charas/Soldiers.png", 32, 32, {46, 47, 48, 55, 60, 67, 72, 79, 84, 91, 96}},
      {"charas/Zombies.png", 32, 32, {1, 4, 10, 22, 23, 24, 34, 35, 36, 48, 58, 59, 60}},
      {"charas/Daz.png", 32, 32, {1, 2, 3, 4, 10, 22, 23, 24, 34, 35, 36, 48}},
      {"charas/ForgottenKnight.png", 32, 32, {5, 17, 29, 41, 6, 18, 30, 42, 10, 22, 23, 24, 34, 35, 36, 48}},
      {"charas/Cerditos.png", 48, 48, {25, 26, 27, 28, 29, 30, 73, 74, 75}},
      {"charas/LaMuerte.png", 32, 32, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"charas/rocaLvl21.png", 96, 64, {1, 2, 3}},
      {"charas/bolasLvl25.png", 32, 30, {1, 2, 3, 4, 5, 6}},
      {"tilesets/Outside_B.png", 32, 32, {33, 34, 151, 178}},
  };
  for (auto& c : cases) {
    Loaded im = load(c.path);
    ASSERT_TRUE(im.ok()) << c.path;
    for (int f : c.frames) EXPECT_TRUE(im.frameDrawn(f, c.fw, c.fh)) << c.path << " frame " << f;
  }
  // Frames in one sequence are distinct pictures, so the sprites move.
  Loaded door = load("charas/door1.png");
  EXPECT_NE(door.frame(1, 32, 32), door.frame(37, 32, 32));
  Loaded crystal = load("charas/Crystal.png");
  EXPECT_NE(crystal.frame(49, 32, 64), crystal.frame(50, 32, 64));
  EXPECT_NE(crystal.frame(50, 32, 64), crystal.frame(53, 32, 64)) << "exit and time crystals look alike";
}

TEST(ArtEffects, PlayFromABrightStartAndRestOnAnEmptyFrame) {
  for (auto& e : manifest()) {
    if (e.path.rfind("animations/", 0) != 0) continue;
    Loaded im = load(e.path);
    ASSERT_TRUE(im.ok()) << e.path;
    EXPECT_TRUE(im.frameDrawn(1, e.frameW, e.frameH)) << e.path << " first frame";
    // An idle effect shows its last frame on the map between uses.
    EXPECT_FALSE(im.frameDrawn(e.frames, e.frameW, e.frameH)) << e.path << " resting frame is visible";
  }
  // Frames the game rests on that are not the last one.
  struct Rest {
    const char* path;
    int frame;
  };
  for (Rest r : {Rest{"animations/Attack1.png", 4}, Rest{"animations/Bomba.png", 20}, Rest{"animations/Daz_Skill1.png", 35}}) {
    Loaded im = load(r.path);
    EXPECT_FALSE(im.frameDrawn(r.frame, 192, 192)) << r.path << " frame " << r.frame;
  }
}

TEST(ArtFlags, TheThreeFlagsShareOneBannerShape) {
  // The language buttons stand side by side: no flag paints outside the
  // banner, rod and outline that the others have.
  const Loaded spain = load("elements/SpainFlag.png");
  ASSERT_TRUE(spain.ok());
  for (const char* name : {"elements/UK_Flag.png", "elements/Flag_FR.png"}) {
    SCOPED_TRACE(name);
    const Loaded f = load(name);
    ASSERT_TRUE(f.ok());
    ASSERT_EQ(f.w, spain.w);
    ASSERT_EQ(f.h, spain.h);
    int outside = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) {
        const size_t a = (size_t(y) * f.w + x) * 4 + 3;
        if ((f.rgba[a] != 0) == (spain.rgba[a] != 0)) continue;
        if (outside++ == 0) firstX = x, firstY = y;
      }
    EXPECT_EQ(outside, 0) << "pixels off the banner's shape, the first at (" << firstX << ", " << firstY << ")";
  }
}

TEST(ArtPalette, EveryPixelIsAPaletteColour) {
  std::set<uint32_t> palette;
  for (int i = 0; i < PalCount; ++i) {
    Rgba c = pal(Pal(i));
    palette.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
  }
  for (auto& e : manifest()) {
    Loaded im = load(e.path);
    ASSERT_TRUE(im.ok()) << e.path;
    size_t off = 0;
    for (size_t i = 0; i < im.rgba.size(); i += 4)
      if (im.rgba[i + 3] && !palette.count(uint32_t(im.rgba[i]) << 16 | uint32_t(im.rgba[i + 1]) << 8 | im.rgba[i + 2]))
        ++off;
    EXPECT_EQ(off, 0u) << e.path << " has colours off the palette";
  }
}

TEST(ArtGenerator, TwoRunsPaintTheSameBytes) {
  fs::path base = fs::temp_directory_path() / ("ostrevia_art_" + std::to_string(::getpid()));
  fs::remove_all(base);
  std::string runs[2] = {(base / "a").string(), (base / "b").string()};
  const char* jobs[2] = {"1", "6"};
  for (int k = 0; k < 2; ++k) {
    std::string cmd = std::string("\"") + ART_GENERATOR + "\" --out \"" + runs[k] + "\" --manifest \"" + ART_MANIFEST +
                      "\" --tiles \"" + ART_TILES + "\" --jobs " + jobs[k] + " --contact \"" + runs[k] +
                      "/contact_sheet.png\" > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  size_t files = 0;
  for (auto& f : fs::recursive_directory_iterator(runs[0])) {
    if (!f.is_regular_file()) continue;
    fs::path other = fs::path(runs[1]) / fs::relative(f.path(), runs[0]);
    ASSERT_TRUE(fs::exists(other)) << other;
    EXPECT_EQ(slurp(f.path()), slurp(other)) << f.path();
    ++files;
  }
  EXPECT_EQ(files, manifest().size() + 1) << "every image and the contact sheet";
  fs::remove_all(base);
}

TEST(ArtGenerator, RefusesABadManifestAndNamesIt) {
  fs::path dir = fs::temp_directory_path() / ("ostrevia_art_bad_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "m.txt") << "charas/Nobody.png 32x32\n";
  std::string cmd = std::string("\"") + ART_GENERATOR + "\" --out \"" + (dir / "out").string() + "\" --manifest \"" +
                    (dir / "m.txt").string() + "\" --tiles \"" + ART_TILES + "\" 2> \"" + (dir / "err.txt").string() + "\"";
  EXPECT_NE(std::system(cmd.c_str()), 0);
  std::string err = slurp(dir / "err.txt");
  EXPECT_NE(err.find("m.txt:1: no painter for charas/Nobody.png"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(dir / "out" / "charas"));
  fs::remove_all(dir);
}

TEST(ArtFont, MissingOrBadFontIsNamed) {
  Font f;
  std::string err;
  EXPECT_FALSE(f.load({"/nonexistent/Dungeon.ttf"}, err));
  EXPECT_NE(err.find("/nonexistent/Dungeon.ttf"), std::string::npos) << err;
  fs::path bad = fs::temp_directory_path() / ("ostrevia_art_font_" + std::to_string(::getpid()) + ".ttf");
  std::ofstream(bad) << "not a font";
  EXPECT_FALSE(f.load({bad.string()}, err));
  EXPECT_NE(err.find("not a TrueType font"), std::string::npos) << err;
  fs::remove(bad);
}
