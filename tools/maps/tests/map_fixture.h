// Shared by the map tests: the real tileset table, compiling a source text
// in memory, and a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mapbuild.h"

namespace maptest {

inline const ostrevia::maps::TilesetTable& table() {
  static ostrevia::maps::TilesetTable t = [] {
    ostrevia::maps::TilesetTable x;
    std::vector<std::string> errors;
    EXPECT_TRUE(ostrevia::maps::loadTilesetTable(OSTREVIA_TILESETS, x, errors));
    return x;
  }();
  return t;
}

// Compiles `text` as the source "t.txt"; false with the errors in *errors.
inline bool compile(const std::string& text, ostrevia::maps::BuiltMap& out, std::vector<std::string>* errors = nullptr) {
  std::vector<std::string> e;
  ostrevia::maps::MapSource src;
  bool ok = ostrevia::maps::parseMapSource(text, "t.txt", src, e) && ostrevia::maps::buildMap(src, table(), out, e);
  if (errors) *errors = e;
  return ok;
}

struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& tag)
      : path(std::filesystem::temp_directory_path() / ("ostrevia_maps_" + tag + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name, std::ios::binary) << text;
    return (path / name).string();
  }
};

inline std::string slurp(const std::filesystem::path& p) {
  std::string s;
  ostrevia::maps::readFile(p.string(), s);
  return s;
}

}  // namespace maptest
