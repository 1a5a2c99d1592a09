// Kill tests: the save folder copied as a kill would leave it at a moment,
// and the game started again on such a copy.
#pragma once

#include <filesystem>
#include <string>

#include "support/game_fixture.h"

namespace ostrevia::testing {

// A copy of "files/" beside the save folder, named after the moment.
inline std::string copiarSaves(const GameFixture& f, const std::string& nombre) {
  namespace fs = std::filesystem;
  const fs::path destino = fs::path(f.saveDir()).parent_path() / (fs::path(f.saveDir()).filename().string() + "-" + nombre);
  fs::remove_all(destino);
  fs::copy(fs::path(f.saveDir()) / "files", destino, fs::copy_options::recursive);
  return destino.string();
}

// Stops the game and starts the shell again on a copy of the save folder.
inline void arrancarSobre(GameFixture& f, const std::string& copia) {
  namespace fs = std::filesystem;
  f.shutdown();
  fs::remove_all(fs::path(f.saveDir()) / "files");
  fs::copy(copia, fs::path(f.saveDir()) / "files", fs::copy_options::recursive);
  f.bootUndrawn("", 1);
}

}  // namespace ostrevia::testing
