/*
 * Reads the image manifest and the tile layout, two line-based text tables, into checked
 * structures. The read functions load a file and pass its text to the matching parse function,
 * with the file name used in messages. Both parsers take their words from wordLines, which drops
 * comments and blank lines but keeps the original line numbers. Parsing stops at the first error,
 * sets `err` and returns nothing, so a caller never gets a half-filled table. Checks that compare
 * several lines or fields run once those have been read.
 */
#include "manifest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace art {

namespace {

// Reads the bytes unchanged; a carriage return before a line end is later skipped as white space
// by wordLines.
bool readFile(const std::string& file, std::string& text, std::string& err) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err = file + ": cannot open the file";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// "384x256" -> 384, 256
bool parseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  try {
    size_t a = 0, b = 0;
    w = std::stoi(s.substr(0, x), &a);
    h = std::stoi(s.substr(x + 1), &b);
    // stoi stops at the first character it can't use, so the counts prove that both parts were
    // read whole. "384x256" gives 3 and 3 and passes; in "12x8x8" only 1 of the 3 characters after
    // the first x is read, so it fails.
    return a == x && b == s.size() - x - 1 && w > 0 && h > 0;
  } catch (...) {
    return false;
  }
}

// The whole word must be a number: "12a" reads 2 of 3 characters and fails, though `v` is already
// 12 by then. Negative numbers pass, so callers check the range.
bool parseInt(const std::string& s, int& v) {
  try {
    size_t n = 0;
    v = std::stoi(s, &n);
    return n == s.size();
  } catch (...) {
    return false;
  }
}

// Cuts at the first '#', even inside a word, so no name or path in these tables can contain one.
std::string stripComment(const std::string& line) {
  auto hash = line.find('#');
  return hash == std::string::npos ? line : line.substr(0, hash);
}

// The words of each line that has any once its comment is cut, with the
// line's number (from 1) for the error messages.
struct WordLine {
  int no;
  std::vector<std::string> words;
};
std::vector<WordLine> wordLines(const std::string& text) {
  std::vector<WordLine> out;
  std::istringstream in(text);
  std::string raw;
  for (int no = 1; std::getline(in, raw); ++no) {
    std::istringstream ls(stripComment(raw));
    WordLine l{no, {}};
    for (std::string w; ls >> w;) l.words.push_back(w);
    // Keeping only lines with words lets the parsers read the first word without a check.
    if (!l.words.empty()) out.push_back(std::move(l));
  }
  return out;
}

}  // namespace

std::optional<std::vector<ImageEntry>> parseImageManifest(const std::string& text, const std::string& name,
                                                          std::string& err) {
  std::vector<ImageEntry> out;
  std::set<std::string> seen;
  int lineNo = 0;
  // Captures lineNo by reference, so a message carries the line being parsed at the time of the
  // call.
  auto fail = [&](const std::string& what) {
    err = name + ":" + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  for (const auto& [no, words] : wordLines(text)) {
    lineNo = no;
    ImageEntry e;
    e.line = lineNo;
    e.path = words[0];
    // The shortest path accepted is one character plus ".png", hence 5.
    if (e.path.size() < 5 || e.path.substr(e.path.size() - 4) != ".png") return fail("not a .png path: " + e.path);
    // Rejects ".." anywhere, even inside a file name such as "a..b.png".
    if (e.path.find("..") != std::string::npos || e.path[0] == '/') return fail("path leaves the asset tree: " + e.path);
    // main paints entries in parallel, so a repeated path would have two threads writing the same
    // file.
    if (!seen.insert(e.path).second) return fail("listed twice: " + e.path);
    if (words.size() < 2 || !parseSize(words[1], e.w, e.h)) return fail("missing or bad size (want WxH) for " + e.path);
    for (size_t i = 2; i < words.size(); ++i) {
      const std::string& w = words[i];
      // rfind with position 0 is a prefix test, and the 7 below is the length of "frames=". The
      // optional fields may come in either order.
      if (w.rfind("frames=", 0) == 0) {
        if (!parseSize(w.substr(7), e.frameW, e.frameH)) return fail("bad frame size in " + w);
      } else if (w.rfind("count=", 0) == 0) {
        if (!parseInt(w.substr(6), e.frames) || e.frames <= 0) return fail("bad frame count in " + w);
      } else {
        return fail("unknown field " + w);
      }
    }
    // Waits until all words are read, since count= may stand before frames=. Either both are given
    // or neither.
    if (e.frameW) {
      if (!e.frames) return fail("frames= needs count= for " + e.path);
      if (e.w % e.frameW || e.h % e.frameH) return fail("size is not a whole number of frames for " + e.path);
      // A 96x128 sheet of 32x32 frames has 3 * 4 = 12 cells: count=10 passes and leaves two
      // unused, count=13 fails.
      if ((e.w / e.frameW) * (e.h / e.frameH) < e.frames) return fail("fewer frames fit than count= says for " + e.path);
    } else if (e.frames) {
      return fail("count= needs frames= for " + e.path);
    }
    out.push_back(e);
  }
  if (out.empty()) {
    err = name + ": no images listed";
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<ImageEntry>> readImageManifest(const std::string& file, std::string& err) {
  std::string text;
  if (!readFile(file, text, err)) return std::nullopt;
  return parseImageManifest(text, file, err);
}

// Returns null for an unknown kind. The pointer goes into `tiles` and is valid only until that
// vector changes.
const TileKind* TileLayout::find(const std::string& kind) const {
  for (auto& t : tiles)
    if (t.kind == kind) return &t;
  return nullptr;
}

// The first word of each line picks its form: look, tile or frame. They may be mixed in any order,
// so ids are compared with the looks only at the end.
std::optional<TileLayout> parseTileLayout(const std::string& text, const std::string& name, std::string& err) {
  TileLayout out;
  int lineNo = 0;
  std::set<int> ids;
  auto fail = [&](const std::string& what) {
    err = name + ":" + std::to_string(lineNo) + ": " + what;
    return std::nullopt;
  };
  for (const auto& [no, w] : wordLines(text)) {
    lineNo = no;
    if (w[0] == "look") {
      TileLook l;
      if (w.size() != 5 || !parseInt(w[3], l.columns) || !parseInt(w[4], l.count) || l.columns <= 0 || l.count <= 0)
        return fail("want: look <name> <file> <columns> <tile count>");
      l.name = w[1];
      l.path = w[2];
      out.looks.push_back(l);
    } else if (w[0] == "tile") {
      TileKind t;
      if (w.size() != 4 || !parseInt(w[1], t.id) || t.id < 0) return fail("want: tile <id> <kind> <solid|open|overlay>");
      t.kind = w[2];
      if (w[3] == "solid") t.use = TileUse::Solid;
      else if (w[3] == "open") t.use = TileUse::Open;
      else if (w[3] == "overlay") t.use = TileUse::Overlay;
      else return fail("unknown use " + w[3]);
      if (!ids.insert(t.id).second) return fail("tile id used twice: " + w[1]);
      // Must come before the push_back, or the tile would find itself and always be reported as a
      // duplicate.
      if (out.find(t.kind)) return fail("kind listed twice: " + t.kind);
      out.tiles.push_back(t);
    } else if (w[0] == "frame") {
      int f = 0;
      if (w.size() != 3 || !parseInt(w[1], f) || f <= 0) return fail("want: frame <number from 1> <kind>");
      // A frame number given twice keeps the later kind.
      out.outsideFrames[f] = w[2];
    } else {
      return fail("unknown line kind " + w[0]);
    }
  }
  if (out.looks.empty() || out.tiles.empty()) {
    err = name + ": no looks or no tiles listed";
    return std::nullopt;
  }
  // Ids start at 0, so a look with 40 tiles allows 0 to 39. Each tile must fit in every look, not
  // just one, and the message names the pair instead of a line.
  for (auto& l : out.looks)
    for (auto& t : out.tiles)
      if (t.id >= l.count) {
        err = name + ": tile " + t.kind + " has id " + std::to_string(t.id) + " beyond look " + l.name;
        return std::nullopt;
      }
  return out;
}

std::optional<TileLayout> readTileLayout(const std::string& file, std::string& err) {
  std::string text;
  if (!readFile(file, text, err)) return std::nullopt;
  return parseTileLayout(text, file, err);
}

}  // namespace art
