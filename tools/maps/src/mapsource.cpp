/*
 * Turns the text of a map source into a MapSource in one pass over its lines: the first word of a
 * line picks the setting, and a layer line also claims the next height lines as its grid. The size
 * line therefore has to come before the first layer. Problems go to the caller's error list with
 * file and line, and parsing carries on where it still can, so one run reports several mistakes.
 * Grid characters are stored as they are, without a look at the legend.
 */
#include "mapsource.h"

#include <cctype>
#include <sstream>

namespace ostrevia::maps {

std::map<char, std::string> defaultLegend() {
  return {
    {'.', "background"}, {',', "empty"},
    {'#', "wall"}, {'~', "water"}, {'o', "pit"}, {'=', "path"}, {'"', "grass"},
    {'-', "bridge_h"}, {'|', "bridge_v"}, {'w', "water_open"}, {'^', "stairs"},
    {'i', "pillar"}, {'x', "crate"}, {'&', "statue"}, {'+', "fence"},
    {'c', "crack"}, {'m', "moss"}, {'r', "rubble"}, {'t', "torch"},
    {'b', "bones"}, {'f', "flowers"}, {'n', "banner"}, {'p', "puddle"},
  };
}

namespace {

// An empty string is no name. The cast matters because isalnum is undefined for negative values,
// which a plain char can hold for bytes above 127.
bool isName(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

}  // namespace

bool parseMapSource(const std::string& text, const std::string& file, MapSource& out,
                    std::vector<std::string>& errors) {
  // Only file and legend are reset here; spots and layers are appended, so the caller should hand
  // in a fresh MapSource.
  out.file = file;
  out.legend = defaultLegend();
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
      // getline splits at the newline only, so a CRLF file leaves a carriage return that would
      // count as one more column in the width check.
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lines.push_back(l);
    }
  }
  // The list may already hold errors from elsewhere, so success means that it did not grow.
  const size_t before = errors.size();
  auto err = [&](size_t i, const std::string& why) {
    errors.push_back(file + ":" + std::to_string(i + 1) + ": " + why);
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    std::istringstream w(line);
    std::string word;
    if (!(w >> word) || word.rfind("//", 0) == 0) continue;
    if (word == "map") {
      if (!(w >> out.name) || !isName(out.name)) err(i, "expected: map <name> (letters, digits, _)");
    } else if (word == "tileset") {
      if (!(w >> out.look)) err(i, "expected: tileset <look>");
    } else if (word == "size") {
      if (!(w >> out.width >> out.height) || out.width < 1 || out.height < 1 || out.width > 1000 ||
          out.height > 1000)
        err(i, "expected: size <width> <height> in tiles, 1 to 1000 each");
    } else if (word == "seed") {
      long long s = 0;
      if (!(w >> s)) err(i, "expected: seed <number>");
      out.seed = uint64_t(s);
      out.hasSeed = true;
    } else if (word == "legend") {
      // "legend <char> <kind>": the character is the first non-blank after the word
      const size_t at = line.find("legend") + 6;
      const size_t c = line.find_first_not_of(" \t", at);
      std::string kind;
      if (c == std::string::npos) { err(i, "expected: legend <character> <kind>"); continue; }
      std::istringstream rest(line.substr(c + 1));
      if (!(rest >> kind)) { err(i, "expected: legend <character> <kind>"); continue; }
      out.legend[line[c]] = kind;
    } else if (word == "spot") {
      Spot s;
      if (!(w >> s.name >> s.x >> s.y) || !isName(s.name)) { err(i, "expected: spot <name> <x> <y> (tile coordinates)"); continue; }
      out.spots.push_back(s);
    } else if (word == "layer") {
      SourceLayer l;
      if (!(w >> l.name) || !isName(l.name)) { err(i, "expected: layer <name>"); continue; }
      // Without a height nobody knows how many lines belong to the grid, so parsing stops instead
      // of reading rows as settings.
      if (out.width < 1 || out.height < 1) { err(i, "layer " + l.name + " before the size line"); return false; }
      for (const auto& other : out.layers)
        if (other.name == l.name) err(i, "layer " + l.name + " given twice");
      l.firstLine = int(i) + 2;
      for (int r = 0; r < out.height; ++r) {
        const size_t at = i + 1 + size_t(r);
        if (at >= lines.size()) {
          err(at, "layer " + l.name + " has " + std::to_string(r) + " rows, the size says " + std::to_string(out.height));
          return false;
        }
        // A row of the wrong width is reported but still consumed, so the rows after it keep their
        // line numbers and get checked too.
        if (int(lines[at].size()) != out.width)
          err(at, "layer " + l.name + " row " + std::to_string(r + 1) + " is " + std::to_string(lines[at].size()) +
                      " characters wide, the size says " + std::to_string(out.width));
        l.rows.push_back(lines[at]);
      }
      // Stops on the last row, and the loop's ++i then moves past it: index 3 with height 2 gives
      // 5, then 6.
      i += size_t(out.height);
      out.layers.push_back(l);
    } else {
      err(i, "unknown line \"" + word + "\" (map, tileset, size, seed, legend, spot, layer, // comment)");
    }
  }
  const std::string whole = file + ": ";
  if (out.name.empty()) errors.push_back(whole + "no map line");
  if (out.look.empty()) errors.push_back(whole + "no tileset line");
  if (out.width < 1) errors.push_back(whole + "no size line");
  bool terrain = false;
  for (const auto& l : out.layers) terrain = terrain || l.name == "terreno";
  if (!terrain && out.width >= 1) errors.push_back(whole + "no terreno layer");
  return errors.size() == before;
}

}  // namespace ostrevia::maps
