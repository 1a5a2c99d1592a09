/*
 * Reads the tileset table into lookups that answer which looks exist, which id a kind has and
 * whether an id is solid. Loading goes through readFile and then the parser, with the path as the
 * prefix of its messages. Each accepted tile is stored twice, by kind and in a list that is
 * scanned by id, so the two must be filled together.
 */
#include "tileset_table.h"

#include <fstream>
#include <sstream>

namespace ostrevia::maps {

int TilesetTable::id(const std::string& kind) const {
  auto it = byKind.find(kind);
  return it == byKind.end() ? -1 : it->second.id;
}

// The first entry with this id decides. An id the table lacks counts as not solid, and so does the
// -1 that id() gives for an unknown kind, as the parser refuses negative ids.
bool TilesetTable::solid(int tileId) const {
  for (const auto& t : tiles)
    if (t.id == tileId) return t.use == TileUse::Solid;
  return false;
}

bool readFile(const std::string& path, std::string& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::stringstream ss;
  ss << f.rdbuf();
  // An empty file sets the stream's fail bit, but str() still gives an empty string and the call
  // succeeds.
  out = ss.str();
  return true;
}

bool parseTilesetTable(const std::string& text, const std::string& source, TilesetTable& out,
                       std::vector<std::string>& errors) {
  std::istringstream in(text);
  std::string line;
  const size_t before = errors.size();
  for (int no = 1; std::getline(in, line); ++no) {
    if (auto h = line.find('#'); h != std::string::npos) line.erase(h);
    std::istringstream w(line);
    std::string word;
    if (!(w >> word)) continue;
    auto err = [&](const std::string& why) { errors.push_back(source + ":" + std::to_string(no) + ": " + why); };
    if (word == "look") {
      Look l;
      if (!(w >> l.name >> l.image >> l.columns >> l.count) || l.columns <= 0 || l.count <= 0) {
        err("expected: look <name> <file> <columns> <tile count>");
        continue;
      }
      // A second look of the same name replaces the first, whereas a repeated tile kind is an
      // error.
      out.looks[l.name] = l;
    } else if (word == "tile") {
      TileKind t;
      std::string use;
      if (!(w >> t.id >> t.kind >> use) || t.id < 0) { err("expected: tile <id> <kind> <solid|open|overlay>"); continue; }
      if (use == "solid") t.use = TileUse::Solid;
      else if (use == "open") t.use = TileUse::Open;
      else if (use == "overlay") t.use = TileUse::Overlay;
      else { err("tile " + t.kind + ": use must be solid, open or overlay, not \"" + use + "\""); continue; }
      // Checked before either insert, so a rejected duplicate reaches neither byKind nor tiles.
      if (out.byKind.count(t.kind)) { err("tile kind " + t.kind + " listed twice"); continue; }
      out.byKind[t.kind] = t;
      out.tiles.push_back(t);
    }
    // Other lines (frames of sprite sheets) are for the game, not for maps.
  }
  if (out.looks.empty()) errors.push_back(source + ": no look lines");
  if (out.tiles.empty()) errors.push_back(source + ": no tile lines");
  return errors.size() == before;
}

bool loadTilesetTable(const std::string& path, TilesetTable& out, std::vector<std::string>& errors) {
  std::string text;
  if (!readFile(path, text)) {
    errors.push_back(path + ": cannot open the tileset table");
    return false;
  }
  return parseTilesetTable(text, path, out, errors);
}

}  // namespace ostrevia::maps
