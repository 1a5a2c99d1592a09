// The game's font as the build installs it: Dungeon.ttf with its licence,
// covering the Spanish and French letters the text tables use.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The test's environment names the asset tree; the build's own is the
// fallback.
fs::path assets() {
  const char* a = std::getenv("OSTREVIA_ASSETS");
  return a && *a ? fs::path(a) : fs::path(OSTREVIA_TEST_ASSET_DIR);
}

// fc-query's charset: hex ranges "20-7e a0-17f 2022 ...".
std::vector<std::pair<unsigned, unsigned>> charset(const fs::path& font) {
  std::vector<std::pair<unsigned, unsigned>> out;
  const std::string cmd = "fc-query --format '%{charset}' '" + font.string() + "' 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::string text;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
  pclose(p);
  std::istringstream in(text);
  for (std::string r; in >> r;) {
    const auto dash = r.find('-');
    const unsigned lo = unsigned(std::stoul(r.substr(0, dash), nullptr, 16));
    const unsigned hi = dash == std::string::npos ? lo : unsigned(std::stoul(r.substr(dash + 1), nullptr, 16));
    out.push_back({lo, hi});
  }
  return out;
}

}  // namespace

TEST(GameFont, EveryManifestFileIsInstalled) {
  ASSERT_FALSE(assets().empty()) << "OSTREVIA_ASSETS is not set";
  std::ifstream m(OSTREVIA_FONT_MANIFEST);
  ASSERT_TRUE(m) << OSTREVIA_FONT_MANIFEST << ": cannot open";
  int files = 0;
  for (std::string line; std::getline(m, line);) {
    std::istringstream w(line.substr(0, line.find('#')));
    std::string file;
    if (!(w >> file)) continue;
    ++files;
    EXPECT_TRUE(fs::exists(assets() / file)) << assets() / file << " is missing: build the target assets_font";
    EXPECT_GT(fs::exists(assets() / file) ? fs::file_size(assets() / file) : 0, 1000u) << file;
  }
  EXPECT_EQ(files, 2);
}

TEST(GameFont, HasTheSpanishAndFrenchLetters) {
  const fs::path font = assets() / "Dungeon.ttf";
  ASSERT_TRUE(fs::exists(font)) << font << " is missing: build the target assets_font";
  const auto ranges = charset(font);
  ASSERT_FALSE(ranges.empty()) << "fc-query gave no charset for " << font;
  // á é í ó ú ñ ¿ ¡ à è ç ê ô œ ü, their capitals, and the ellipsis.
  const unsigned needed[] = {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xF1, 0xBF, 0xA1, 0xE0, 0xE8, 0xE7, 0xEA, 0xF4,
                             0x153, 0xFC, 0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xD1, 0xC0, 0xC8, 0xC7, 0xCA, 0xD4,
                             0x152, 0xDC, 0xEE, 0xEF, 0xFB, 0xAB, 0xBB};
  for (unsigned c : needed) {
    bool has = false;
    for (auto [lo, hi] : ranges) has = has || (c >= lo && c <= hi);
    EXPECT_TRUE(has) << "Dungeon.ttf lacks U+" << std::hex << c;
  }
}
