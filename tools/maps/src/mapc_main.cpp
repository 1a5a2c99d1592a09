// ostrevia_mapc: compiles map sources into Tiled JSON maps.
//   ostrevia_mapc --tilesets tools/manifest/tilesets.txt --out build/assets/maps mapsrc/a.txt ...
// Each source "NAME.txt" must say "map NAME" and becomes OUT/NAME.json.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "mapbuild.h"

namespace fs = std::filesystem;
using namespace ostrevia::maps;

int main(int argc, char** argv) {
  std::string tablePath, outDir, stamp;
  std::vector<std::string> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given as the last argument has no value to take, so it fails the `i + 1 < argc`
    // test, drops to the next branch and is reported as unknown.
    if ((a == "--tilesets" || a == "--out" || a == "--stamp") && i + 1 < argc) {
      (a == "--tilesets" ? tablePath : a == "--out" ? outDir : stamp) = argv[++i];
    } else if (a.rfind("--", 0) == 0) {
      std::cerr << "ostrevia_mapc: unknown option " << a << "\n";
      return 2;
    } else {
      sources.push_back(a);
    }
  }
  if (tablePath.empty() || outDir.empty() || sources.empty()) {
    std::cerr << "usage: ostrevia_mapc --tilesets FILE --out DIR [--stamp FILE] SOURCE.txt...\n";
    return 2;
  }
  std::vector<std::string> errors;
  TilesetTable table;
  if (!loadTilesetTable(tablePath, table, errors)) {
    for (const auto& e : errors) std::cerr << e << "\n";
    return 1;
  }
  std::error_code ec;
  // A failure here isn't reported on its own: the output files below then cannot be opened, and
  // each map gets its "cannot write" error.
  fs::create_directories(outDir, ec);
  int written = 0;
  // A source that fails adds its errors and the loop goes on, so one run reports the problems of
  // all sources. Maps that build are still written, even when the exit code ends up 1.
  for (const auto& path : sources) {
    std::string text;
    if (!readFile(path, text)) {
      errors.push_back(path + ": cannot open the map source");
      continue;
    }
    MapSource src;
    BuiltMap map;
    if (!parseMapSource(text, path, src, errors)) continue;
    const std::string stem = fs::path(path).stem().string();
    // The output is named after the map line, so this ties it to the source: "map cave" inside
    // crypt.txt is refused instead of producing cave.json.
    if (src.name != stem) {
      errors.push_back(path + ": the map line says \"" + src.name + "\" but the file is " + stem + ".txt");
      continue;
    }
    if (!buildMap(src, table, map, errors)) continue;
    const fs::path out = fs::path(outDir) / (src.name + ".json");
    std::ofstream f(out, std::ios::binary);
    f << toTiledJson(map, table);
    if (!f) {
      errors.push_back(out.string() + ": cannot write");
      continue;
    }
    ++written;
  }
  for (const auto& e : errors) std::cerr << e << "\n";
  if (!errors.empty()) return 1;
  // Reached only without errors, so a failed run leaves an earlier stamp file as it was.
  if (!stamp.empty()) std::ofstream(stamp) << written << " maps\n";
  return 0;
}
