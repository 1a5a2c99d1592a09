// The heroes' and villains' own sounds: a shout when the attack button is
// pressed, the sword swing, the skill cast and the death cry, each coloured
// by the character's pitch and voice. Daz also laughs ("_2").
#include <vector>

#include "recipes.h"

namespace ostrevia::sound {

namespace {

using W = Wave;

// Selects the tone set that cast builds; two characters may share one.
enum class Skill { Fire, Sparkle, Shadow, Arrow, Quake, Hellfire };

struct Character {
  const char* name;
  double pitch;      // MIDI note of the voice
  double duty;       // square duty: thin (0.125) to full (0.5)
  double breath;     // share of noise in the voice
  double growl;      // vibrato depth in semitones
  double weight;     // 0 light blade .. 1 heavy blade
  Skill skill;
};

// Built once on first use and never changed, so renderVoice can keep a pointer to an entry.
const std::vector<Character>& characters() {
  static const std::vector<Character> table = {
    {"Cron", 52, 0.5, 0.15, 0.3, 0.5, Skill::Fire},
    {"Sol", 64, 0.25, 0.05, 0.2, 0.2, Skill::Sparkle},
    {"ShadowMan", 55, 0.125, 0.45, 0.2, 0.1, Skill::Shadow},
    {"Gren", 57, 0.25, 0.15, 0.1, 0.3, Skill::Arrow},
    {"ForgottenKnight", 43, 0.5, 0.3, 0.6, 1.0, Skill::Quake},
    {"Vira", 60, 0.25, 0.2, 1.2, 0.4, Skill::Hellfire},
    {"Daz", 45, 0.5, 0.3, 0.8, 0.8, Skill::Quake},
  };
  return table;
}

// Works on a copy and returns it, so it can wrap a slide call inside a tone list.
Tone shaped(Tone t, double duty, double vibrato) {
  t.duty = duty;
  t.vibrato = vibrato;
  return t;
}

// "Hah!": a short bend up and down with some breath.
std::vector<Tone> shout(const Character& c, double start, double pitch) {
  // The square falls from 30% above the note to 15% below it: for Cron's note 52, about 165 Hz,
  // from 214 to 140 Hz. The pitch is a parameter apart from c so that laugh can shift it.
  const double f = noteFreq(pitch);
  return {shaped(slide(W::Square, start, 0.07, f * 1.3, f * 0.85, 0.4, {0.005, 0.03, 0.7, 0.06}), c.duty, c.growl),
          slide(W::Noise, start, 0.06, 3000, 1500, 0.4 * c.breath, {0.003, 0.03, 0.6, 0.05})};
}

std::vector<Tone> swing(const Character& c) {
  // Weight lengthens the swing and lowers its starting pitch: from 0 to 1 the hold goes from 0.08
  // to 0.15 s and the noise starts at 9000 down to 5000 Hz.
  const double hold = 0.08 + 0.07 * c.weight;
  return {slide(W::Noise, 0, hold, 9000 - 4000 * c.weight, 1200, 0.55, {0.02, 0.04, 0.7, 0.06}),
          shaped(slide(W::Square, 0, hold, 1200 - 500 * c.weight, 200, 0.12, {0.02, 0.04, 0.6, 0.05}), 0.125, 0)};
}

std::vector<Tone> cast(const Character& c) {
  // Casts sit an octave above the speaking voice. Whatever is added here must end within the 0.6 s
  // that renderVoice allows; the longest now is the Quake noise at 0.55 s.
  const double p = c.pitch + 12;
  std::vector<Tone> t;
  switch (c.skill) {
    case Skill::Fire:
      t.push_back(slide(W::Noise, 0, 0.3, 800, 4000, 0.45, {0.03, 0.1, 0.7, 0.15}));
      t.push_back(shaped(slide(W::Square, 0, 0.25, noteFreq(p), noteFreq(p + 12), 0.2, {0.01, 0.1, 0.6, 0.1}), 0.25, 0));
      break;
    case Skill::Sparkle:
      for (int i = 0; i < 6; ++i)
        t.push_back(note(W::Triangle, i * 0.045, 0.05, p + 12 + (i % 3) * 4 + (i / 3) * 12, 0.35, {0.002, 0.05, 0.4, 0.1}));
      break;
    case Skill::Shadow:
      t.push_back(shaped(slide(W::Square, 0, 0.3, noteFreq(p + 12), noteFreq(p - 12), 0.25, {0.05, 0.1, 0.7, 0.15}), 0.125, 0.8));
      t.push_back(slide(W::Noise, 0, 0.3, 2500, 500, 0.3, {0.05, 0.1, 0.7, 0.15}));
      break;
    case Skill::Arrow:
      t.push_back(slide(W::Triangle, 0, 0.05, noteFreq(p + 7), noteFreq(p), 0.6, {0.001, 0.05, 0.3, 0.05}));
      // The noise starts 0.03 s in, while the short triangle note is still sounding.
      t.push_back(slide(W::Noise, 0.03, 0.18, 7000, 2500, 0.35, {0.02, 0.05, 0.6, 0.06}));
      break;
    case Skill::Quake:
      // These frequencies are fixed and ignore p, so characters with this skill differ only in the
      // noise seed taken from their names.
      t.push_back(slide(W::Triangle, 0, 0.3, 120, 40, 0.7, {0.005, 0.1, 0.7, 0.2}));
      t.push_back(slide(W::Noise, 0, 0.35, 1500, 200, 0.5, {0.005, 0.1, 0.7, 0.2}));
      break;
    case Skill::Hellfire:
      t.push_back(slide(W::Noise, 0, 0.35, 600, 3000, 0.45, {0.05, 0.1, 0.7, 0.15}));
      t.push_back(shaped(slide(W::Square, 0, 0.3, noteFreq(p - 12), noteFreq(p - 5), 0.25, {0.05, 0.1, 0.7, 0.15}), 0.5, 1.5));
      break;
  }
  return t;
}

// A falling, wavering cry.
std::vector<Tone> cry(const Character& c) {
  const Envelope e{0.01, 0.1, 0.8, 0.15};
  // The pitch drops 17 semitones over the hold. The added 0.4 of vibrato and 0.05 of noise keep
  // some waver and breath even for a character with low values.
  return {shaped(slide(W::Square, 0, 0.4, noteFreq(c.pitch + 7), noteFreq(c.pitch - 10), 0.4, e), c.duty, c.growl + 0.4),
          slide(W::Noise, 0, 0.3, 2500, 700, 0.35 * c.breath + 0.05, e)};
}

std::vector<Tone> laugh(const Character& c) {
  std::vector<Tone> t;
  // Each shout lasts 0.13 s with its release, leaving a gap of 0.03 s before the next. For Daz the
  // pitches are 50, 48.5, 47 and 45.5, and the last shout ends at 0.61 s.
  for (int i = 0; i < 4; ++i) {
    auto s = shout(c, i * 0.16, c.pitch + 5 - i * 1.5);
    t.insert(t.end(), s.begin(), s.end());
  }
  return t;
}

}  // namespace

bool renderVoice(const std::string& part, const std::string& who, std::vector<float>& out,
                 std::string* error) {
  const Character* c = nullptr;
  // The match is exact, including case. The character is checked before the part, so when both are
  // unknown the error names the character.
  for (const Character& x : characters())
    if (who == x.name) c = &x;
  if (!c) {
    if (error) *error = "voice: unknown character \"" + who + "\"";
    return false;
  }
  std::vector<Tone> tones;
  // Each branch below sets its own length, which must cover the latest release because mix without
  // wrap drops samples past the end. Laugh's 0.8 s is also the longest that the sound test accepts
  // for a voice.
  double seconds = 0.5;
  if (part == "Voice") { tones = shout(*c, 0, c->pitch); seconds = 0.2; }
  else if (part == "Sword") { tones = swing(*c); seconds = 0.3; }
  else if (part == "Skill") { tones = cast(*c); seconds = 0.6; }
  else if (part == "Cry") { tones = cry(*c); seconds = 0.65; }
  else if (part == "Laugh") { tones = laugh(*c); seconds = 0.8; }
  else {
    if (error) *error = "voice: unknown part \"" + part + "\" (Voice, Sword, Skill, Cry, Laugh)";
    return false;
  }
  // Replaces whatever out held and sets the length before mixing, since addTone does nothing on an
  // empty buffer.
  out.assign(size_t(seconds * kRate), 0.0f);
  // Seeding from part and name keeps a sound the same when other recipes are added or reordered.
  mix(out, tones, nameSeed(part + who));
  return true;
}

}  // namespace ostrevia::sound
