// The sound recipes: what each named effect, voice, jingle and music loop
// sounds like. A manifest line names a recipe as a kind and its arguments,
// e.g. "fx Coin", "voice Cry Cron", "music Dungeon1".
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace ostrevia::sound {

struct Recipe {
  std::string kind;               // fx, voice, music, jingle, ambient
  std::vector<std::string> args;
  std::string text() const;       // "voice Cry Cron"
};

// Renders the recipe into `out` (mono, kRate). False with *error when the
// recipe or one of its arguments is unknown.
bool renderRecipe(const Recipe& r, std::vector<float>& out, std::string* error);

// Builders that the recipe tables share.
Tone note(Wave w, double start, double hold, double midi, double volume, Envelope env = {});
Tone slide(Wave w, double start, double hold, double f0, double f1, double volume, Envelope env = {});
void mix(std::vector<float>& buf, const std::vector<Tone>& tones, uint64_t seed, bool wrap = false);

// Per-kind tables (effects.cpp, voices.cpp, music.cpp). Each returns false
// when the name is unknown.
bool renderEffect(const std::string& name, std::vector<float>& out);
bool renderJingle(const std::string& name, std::vector<float>& out);
bool renderAmbient(const std::string& name, std::vector<float>& out);
bool renderVoice(const std::string& part, const std::string& who, std::vector<float>& out,
                 std::string* error);
bool renderMusic(const std::string& name, std::vector<float>& out);

// Names each table knows, for the manifest check and the tool's help.
std::vector<std::string> effectNames();
std::vector<std::string> musicNames();

}  // namespace ostrevia::sound
