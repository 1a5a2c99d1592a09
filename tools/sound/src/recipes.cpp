/*
 * Builds tones for the recipe tables and turns a recipe into samples. renderRecipe checks the
 * argument count, picks the renderer by kind, and fades the result unless it is a loop. The
 * renderers can build their tones with note and slide and pass them to mix, which adds them to a
 * buffer already sized by the caller.
 */
#include "recipes.h"

#include <functional>

namespace ostrevia::sound {

std::string Recipe::text() const {
  std::string s = kind;
  for (const auto& a : args) s += " " + a;
  return s;
}

// Takes a note number and leaves freqEnd at 0, so the pitch stays put; slide takes both ends in
// hertz.
Tone note(Wave w, double start, double hold, double midi, double volume, Envelope env) {
  Tone t;
  t.wave = w;
  t.start = start;
  t.hold = hold;
  t.freq = noteFreq(midi);
  t.volume = volume;
  t.env = env;
  return t;
}

Tone slide(Wave w, double start, double hold, double f0, double f1, double volume, Envelope env) {
  Tone t;
  t.wave = w;
  t.start = start;
  t.hold = hold;
  t.freq = f0;
  t.freqEnd = f1;
  t.volume = volume;
  t.env = env;
  return t;
}

void mix(std::vector<float>& buf, const std::vector<Tone>& tones, uint64_t seed, bool wrap) {
  uint64_t k = seed;
  // Each tone gets its own noise seed from its place in the list: with seed 10 the first two use
  // 11 * 7919 and 12 * 7919. Reordering tones therefore changes their noise.
  for (const Tone& t : tones) addTone(buf, t, ++k * 7919u, wrap);
}

bool renderRecipe(const Recipe& r, std::vector<float>& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "recipe \"" + r.text() + "\": " + why;
    return false;
  };
  const size_t want = r.kind == "voice" ? 2 : 1;
  // This must precede the indexing of args below.
  if (r.args.size() != want)
    return fail("expects " + std::to_string(want) + " argument(s) after the kind");
  bool ok = false;
  if (r.kind == "fx") ok = renderEffect(r.args[0], out);
  else if (r.kind == "jingle") ok = renderJingle(r.args[0], out);
  else if (r.kind == "ambient") ok = renderAmbient(r.args[0], out);
  else if (r.kind == "music") ok = renderMusic(r.args[0], out);
  else if (r.kind == "voice") {
    if (!renderVoice(r.args[0], r.args[1], out, error)) return false;
    // 22050 / 100 gives a fade of 220 samples, about 10 ms.
    fadeOut(out, kRate / 100);
    return true;
  }
  else return fail("unknown kind (fx, voice, jingle, ambient, music)");
  if (!ok) return fail("unknown " + r.kind + " name \"" + r.args[0] + "\"");
  // One-shot sounds end on silence; loops end where they begin.
  if (r.kind != "music" && r.kind != "ambient") fadeOut(out, kRate / 100);
  return true;
}

}  // namespace ostrevia::sound
