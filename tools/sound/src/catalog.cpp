/*
 * Turns manifest text into one entry per stem. A line that breaks a rule adds a message and is
 * skipped, so one run can report problems on several lines. loadCatalog reads the whole file, then
 * passes its text to parseCatalog with the path as the name used in messages.
 */
#include "catalog.h"

#include <fstream>
#include <map>
#include <sstream>

namespace ostrevia::sound {

bool parseCatalog(const std::string& text, const std::string& source, std::vector<SoundEntry>& out,
                  std::vector<std::string>& errors) {
  std::istringstream in(text);
  std::string line;
  // Maps a stem to its index in `out`; unlike a pointer, an index stays valid when push_back moves
  // the entries.
  std::map<std::string, size_t> byStem;
  const size_t before = errors.size();
  for (int no = 1; std::getline(in, line); ++no) {
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string file;
    if (!(words >> file)) continue;
    auto err = [&](const std::string& why) {
      errors.push_back(source + ":" + std::to_string(no) + ": " + file + ": " + why);
    };
    Recipe r;
    if (!(words >> r.kind)) { err("no recipe"); continue; }
    for (std::string a; words >> a;) r.args.push_back(a);
    const auto dot = file.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : file.substr(dot);
    if (file.rfind("audio/", 0) != 0) { err("sound files live under audio/"); continue; }
    if (ext != ".mp3" && ext != ".ogg") { err("extension must be .mp3 or .ogg"); continue; }
    if (file.find("..") != std::string::npos) { err("no '..' in file names"); continue; }
    // audio/SE/Coin.mp3 gives the stem audio/SE/Coin; a later audio/SE/Coin.ogg with the same
    // recipe text only adds its extension.
    const std::string stem = file.substr(0, dot);
    auto it = byStem.find(stem);
    if (it == byStem.end()) {
      byStem[stem] = out.size();
      out.push_back({stem, {ext}, r});
      continue;
    }
    SoundEntry& e = out[it->second];
    if (e.recipe.text() != r.text()) { err("same sound as " + stem + " with another recipe"); continue; }
    bool twice = false;
    for (const auto& x : e.exts) twice = twice || x == ext;
    if (twice) { err("listed twice"); continue; }
    e.exts.push_back(ext);
  }
  // Compared with the count on entry, so older messages don't matter. Accepted entries stay in
  // `out` even when this is false.
  return errors.size() == before;
}

bool loadCatalog(const std::string& path, std::vector<SoundEntry>& out, std::vector<std::string>& errors) {
  std::ifstream f(path);
  if (!f) {
    errors.push_back(path + ": cannot open the sound manifest");
    return false;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return parseCatalog(ss.str(), path, out, errors);
}

}  // namespace ostrevia::sound
