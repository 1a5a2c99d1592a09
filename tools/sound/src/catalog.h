// The sound manifest (tools/manifest/sounds.txt): one line per file the game
// loads, "<file> <recipe kind> <recipe arguments>", e.g.
//   audio/SE/Coin.mp3   fx Coin
// Files that share a stem and differ only by extension (".mp3", ".ogg") are
// rendered once and encoded into each format.
#pragma once

#include <string>
#include <vector>

#include "recipes.h"

namespace ostrevia::sound {

struct SoundEntry {
  std::string stem;                 // "audio/BGM/Dream_Island"
  std::vector<std::string> exts;    // ".mp3", ".ogg"
  Recipe recipe;
};

// Parses the manifest text; `source` names the file in messages. Errors are
// "FILE:LINE: what is wrong".
bool parseCatalog(const std::string& text, const std::string& source, std::vector<SoundEntry>& out,
                  std::vector<std::string>& errors);

bool loadCatalog(const std::string& path, std::vector<SoundEntry>& out, std::vector<std::string>& errors);

}  // namespace ostrevia::sound
