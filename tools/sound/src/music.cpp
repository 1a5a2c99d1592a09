// Music loops and jingles. A loop is 16 bars in the form A A' B A'', built
// from a track's key, scale, tempo, metre and chord cycle by a seeded
// composer, and rendered as a circle: notes and echo that ring past the end
// continue at the start, so the last sample runs on into the first.
#include <cmath>
#include <vector>

#include "recipes.h"

namespace ostrevia::sound {

namespace {

using W = Wave;
enum class Bass { Long, Walk, Pulse };
enum class Drums { None, Soft, Rock, Drive };

// Semitones above the tonic for the seven degrees of each scale. chordTone counts octaves as 7
// degrees, so a scale of another size would no longer agree with it.
const std::vector<int> kMajor{0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor{0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kHarmonic{0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kDorian{0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kPhrygian{0, 1, 3, 5, 7, 8, 10};

// One row describes a whole loop. The name also seeds the composer, so renaming a track changes
// its melody, not just its label.
struct Track {
  const char* name;
  int root;                    // MIDI of the tonic in the melody's octave
  const std::vector<int>* scale;
  double bpm;
  int beats;                   // beats per bar
  std::vector<int> chords;     // scale degree of each bar's chord, cycled
  double leadDuty;
  W leadWave;
  Bass bass;
  Drums drums;
  bool arp;
  double echo;                 // echo feedback (0: none)
};

// composeMelody has to return this many bars, as renderTrack reads one for each: 4 + 3 + 1 + 4 + 3
// + 1 = 16. Chord cycles of 4 or 8 bars fit into it evenly.
constexpr int kBars = 16;

const std::vector<Track>& tracks() {
  static const std::vector<Track> table = {
    // calm: the menu, the world map, the tutorial, the cutscenes
    {"YawningSunlight", 65, &kMajor, 126, 3, {0, 3, 4, 0, 5, 3, 1, 4}, 0.25, W::Square, Bass::Long, Drums::Soft, true, 0.25},
    {"Dream_Island", 60, &kMajor, 120, 4, {0, 5, 3, 4}, 0.5, W::Triangle, Bass::Walk, Drums::Soft, true, 0.3},
    {"Boarding_the_Seas", 67, &kMajor, 150, 3, {0, 4, 5, 3, 0, 3, 4, 0}, 0.25, W::Square, Bass::Walk, Drums::Soft, false, 0.2},
    {"Dungeon9", 62, &kMinor, 108, 3, {0, 5, 3, 4}, 0.125, W::Square, Bass::Long, Drums::None, true, 0.35},
    // tense: the stage rooms
    {"Dungeon1", 57, &kMinor, 140, 4, {0, 5, 6, 4}, 0.25, W::Square, Bass::Pulse, Drums::Rock, false, 0.25},
    {"Night_Forest", 64, &kHarmonic, 132, 4, {0, 3, 0, 4, 5, 3, 1, 4}, 0.125, W::Square, Bass::Walk, Drums::Rock, true, 0.3},
    {"GhostTown", 59, &kPhrygian, 144, 4, {0, 1, 0, 6}, 0.25, W::Square, Bass::Pulse, Drums::Soft, true, 0.3},
    // driving: bosses and challenges
    {"Battle4", 62, &kHarmonic, 176, 4, {0, 5, 3, 4}, 0.5, W::Square, Bass::Pulse, Drums::Drive, false, 0.2},
    {"ShadowMan", 66, &kMinor, 184, 4, {0, 6, 5, 4}, 0.25, W::Square, Bass::Pulse, Drums::Drive, true, 0.2},
    {"Deceiful_Castle", 60, &kHarmonic, 168, 4, {0, 3, 5, 4}, 0.125, W::Square, Bass::Pulse, Drums::Drive, false, 0.25},
    {"Playing_Around", 65, &kDorian, 176, 4, {0, 3, 0, 4}, 0.25, W::Square, Bass::Walk, Drums::Rock, true, 0.15},
  };
  return table;
}

int pitchOf(const Track& t, int degree) {
  const int n = int(t.scale->size());
  // Rounds down for negative degrees too, so that `d` stays a valid index. With root 60 in major,
  // degree 9 gives octave 1 and d 2, so 60 + 12 + 4 = 76; degree -2 gives octave -1 and d 5, so 60
  // - 12 + 9 = 57.
  int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
  int d = degree - oct * n;
  return t.root + 12 * oct + (*t.scale)[size_t(d)];
}

struct Event {
  int slot, length, degree;  // in eighth notes from the bar's start
};

// Rhythms of one bar in eighth notes, by beats per bar.
const std::vector<std::vector<int>>& rhythms(int beats) {
  // Each row must add up to beats times 2, that is 6 here and 8 below, or the bar would fall short
  // or run into the next.
  static const std::vector<std::vector<int>> three{{2, 2, 2}, {1, 1, 2, 2}, {2, 1, 1, 2}, {4, 2}, {3, 1, 2}, {2, 4}};
  static const std::vector<std::vector<int>> four{{2, 2, 2, 2}, {1, 1, 2, 2, 2}, {2, 1, 1, 2, 2}, {3, 1, 2, 2},
                                                  {2, 2, 1, 1, 2}, {4, 2, 2}, {1, 1, 1, 1, 2, 2}, {2, 2, 4}};
  return beats == 3 ? three : four;
}

bool chordTone(int degree, int chord) {
  // The second modulo makes negative differences positive: degree 0 over chord 5 gives -5, then 2,
  // the third of that chord. 0 and 4 are its root and fifth, in any octave.
  const int rel = ((degree - chord) % 7 + 7) % 7;
  return rel == 0 || rel == 2 || rel == 4;
}

// One bar of melody over the chord `chord`, going on from `prev` in the
// direction `dir`: chord tones on the beats, steps between them, turning at
// the ends of the range or now and then by chance.
std::vector<Event> composeBar(const Track& t, Rng& rng, int chord, int& prev, int& dir, bool cadence) {
  const int slots = t.beats * 2;
  std::vector<Event> bar;
  // Uses neither `rng` nor `chord`. The tonic fills what the first note leaves: 6 eighths in a bar
  // of four beats, 4 in a bar of three.
  if (cadence) {  // close on the tonic, held to the bar's end
    bar.push_back({0, 2, prev > 3 ? 4 : 2});
    bar.push_back({2, slots - 2, 0});
    prev = 0;
    return bar;
  }
  const auto& options = rhythms(t.beats);
  const auto& rhythm = options[size_t(rng.range(0, int(options.size()) - 1))];
  int s = 0;
  for (int len : rhythm) {
    if (rng.range(0, 3) == 0) dir = -dir;
    // Slots are eighths, so even ones fall on a beat. The rhythm 3, 1, 2, 2 starts notes at slots
    // 0, 3, 4 and 6, and only the one at 3 is off the beat.
    const bool onBeat = s % 2 == 0;
    const int leap = onBeat && rng.range(0, 4) == 0 ? 2 : 0;
    auto next = [&] {
      // Moves one degree, or three with a leap, then on the beat walks on in the same direction to
      // a chord tone. From 2 going up over chord 0 it tries 3 and takes 4. Chord tones lie at most
      // three degrees apart, so the walk adds two steps at the most.
      int d = prev + dir * (1 + leap);
      while (onBeat && !chordTone(d, chord)) d += dir;  // on the beat: a chord tone ahead
      return d;
    };
    int deg = next();
    // One turn is enough. A move covers at most 5 degrees, so passing 9 needs a `prev` of at least
    // 5, and going down from there ends at 0 or above; passing -2 needs a `prev` of at most 2, and
    // going up ends at 7 or below. `next` sees the new `dir` because it captures by reference.
    if (deg > 9 || deg < -2) {
      dir = -dir;
      deg = next();
    }
    // The first note of a bar is never dropped. A dropped one still takes up its time but leaves
    // `prev` alone, so the line goes on from the last note heard.
    if (s > 0 && rng.range(0, 11) == 0) { s += len; continue; }  // a breath
    bar.push_back({s, len, deg});
    prev = deg;
    s += len;
  }
  return bar;
}

std::vector<std::vector<Event>> composeMelody(const Track& t) {
  // All bars draw from this one generator in turn, so an added, removed or reordered draw changes
  // everything composed after it.
  Rng rng(nameSeed(t.name));
  std::vector<std::vector<Event>> a, b;
  auto chordOf = [&](int bar) { return t.chords[size_t(bar) % t.chords.size()]; };
  int prev = 2, dir = 1;
  for (int i = 0; i < 4; ++i) a.push_back(composeBar(t, rng, chordOf(i), prev, dir, false));
  // B starts from degree 4 and not from where A ended, which sets it higher than A's start at 2.
  prev = 4;
  dir = 1;
  for (int i = 8; i < 12; ++i) b.push_back(composeBar(t, rng, chordOf(i), prev, dir, false));
  std::vector<std::vector<Event>> song;
  for (int i = 0; i < 4; ++i) song.push_back(a[size_t(i)]);
  for (int i = 0; i < 3; ++i) song.push_back(a[size_t(i)]);
  // The repeat copies three bars and gets a new fourth one, starting downwards. Its own position
  // variables keep it apart from the lines above.
  int p2 = 2, d2 = -1;
  song.push_back(composeBar(t, rng, chordOf(7), p2, d2, false));
  for (auto& bar : b) song.push_back(bar);
  for (int i = 0; i < 3; ++i) song.push_back(a[size_t(i)]);
  // Starting above 3 makes the cadence open on degree 4 before it falls to the tonic.
  int p3 = 4, d3 = -1;
  song.push_back(composeBar(t, rng, 0, p3, d3, true));
  return song;
}

void renderTrack(const Track& t, std::vector<float>& out) {
  const double beat = 60.0 / t.bpm, eighth = beat / 2, bar = beat * t.beats;
  // At 120 bpm and four beats a bar lasts 2 s and the loop 32 s. Rounding to the nearest sample
  // keeps the circle as close as possible to the 16 bars.
  out.assign(size_t(std::lround(bar * kBars * kRate)), 0.0f);
  std::vector<Tone> tones;
  const Envelope lead{0.005, 0.08, 0.6, 0.06}, bassEnv{0.005, 0.1, 0.7, 0.05};
  const auto melody = composeMelody(t);
  for (int b = 0; b < kBars; ++b) {
    const double t0 = b * bar;
    const int chord = t.chords[size_t(b) % t.chords.size()];
    for (const Event& e : melody[size_t(b)]) {
      // Sounding for 85% of the written length leaves a gap that separates repeated notes.
      Tone n = note(t.leadWave, t0 + e.slot * eighth, e.length * eighth * 0.85, pitchOf(t, e.degree),
                    t.leadWave == W::Triangle ? 0.34 : 0.2, lead);
      n.duty = t.leadDuty;
      if (e.length >= 4) n.vibrato = 0.15;
      tones.push_back(n);
    }
    // Two octaves below the melody's range.
    const int root = pitchOf(t, chord) - 24;
    switch (t.bass) {
      case Bass::Long:
        tones.push_back(note(W::Triangle, t0, bar * 0.9, root, 0.45, bassEnv));
        break;
      case Bass::Walk:
        for (int k = 0; k < t.beats; ++k) {
          // Degrees, not semitones: root, fifth, octave, fifth. Over chord 0 with root 60 the
          // notes are 36, 43, 48 and 43; a bar of three beats stops at the octave.
          const int steps[] = {0, 4, 7, 4};
          tones.push_back(note(W::Triangle, t0 + k * beat, beat * 0.8,
                               pitchOf(t, chord + steps[k % 4]) - 24, 0.45, bassEnv));
        }
        break;
      case Bass::Pulse:
        for (int k = 0; k < t.beats * 2; ++k)
          tones.push_back(note(W::Triangle, t0 + k * eighth, eighth * 0.7, root + (k % 2 ? 12 : 0), 0.45, bassEnv));
        break;
    }
    if (t.arp) {
      for (int k = 0; k < t.beats * 2; ++k) {
        // The chord's triad and its octave, one note per eighth and an octave above the melody's
        // range. With six eighths the pattern restarts after four and breaks off at the third.
        const int steps[] = {0, 2, 4, 7};
        Tone n = note(W::Square, t0 + k * eighth, eighth * 0.6, pitchOf(t, chord + steps[k % 4]) + 12, 0.06,
                      {0.002, 0.05, 0.4, 0.03});
        n.duty = 0.125;
        tones.push_back(n);
      }
    }
    for (int k = 0; k < t.beats * 2 && t.drums != Drums::None; ++k) {
      const double at = t0 + k * eighth;
      // `k` counts eighths, so the backbeats are k = 2 and k = 6, the second and fourth beats; a
      // bar of three beats has only the first of them.
      const bool onBeat = k % 2 == 0, backBeat = onBeat && (k / 2) % 2 == 1;
      // Drive kicks on every beat, Rock on the first and third, Soft on the first alone.
      const bool kick = t.drums == Drums::Drive ? onBeat : (k == 0 || (t.drums == Drums::Rock && k == 4));
      const bool snare = backBeat && t.drums != Drums::Soft;
      const bool hat = t.drums == Drums::Soft ? !onBeat : true;
      if (kick) tones.push_back(slide(W::Triangle, at, 0.06, 160, 45, 0.6, {0.001, 0.04, 0.5, 0.04}));
      if (snare) tones.push_back(slide(W::Noise, at, 0.05, 4000, 2500, 0.3, {0.001, 0.03, 0.4, 0.06}));
      if (hat) tones.push_back(note(W::Noise, at, 0.01, 130, 0.08, {0.001, 0.01, 0.3, 0.02}));
    }
  }
  mix(out, tones, nameSeed(t.name), true);
  // The echo has to wrap like the mix, or the loop's start would lack the repeats of its end.
  // Three quarters of a beat is 0.375 s at 120 bpm.
  if (t.echo > 0) addEcho(out, beat * 0.75, t.echo, true);
  rotateToQuietStart(out, kRate / 100);
}

// Jingles: short scores, each part a run of (MIDI note, beats); a note below
// 0 is a rest.
struct Part {
  W wave;
  double duty, volume;
  // Each pair is a MIDI note and a length in beats. Parts run side by side from 0, so a pause has
  // to be written as a rest.
  std::vector<std::pair<double, double>> notes;
};
struct Jingle {
  const char* name;
  double bpm;
  std::vector<Part> parts;
  double echo;
};

const std::vector<Jingle>& jingles() {
  // A third of a beat, for triplets.
  const double t = 1.0 / 3;
  static const std::vector<Jingle> table = {
    {"Fanfare2", 150, {
      {W::Square, 0.25, 0.25, {{67, t}, {67, t}, {67, t}, {72, 1}, {67, 0.5}, {72, 0.5}, {76, 1}, {74, 0.5}, {76, 0.5}, {79, 2.5}}},
      {W::Square, 0.125, 0.12, {{64, t}, {64, t}, {64, t}, {67, 1}, {64, 0.5}, {67, 0.5}, {72, 1}, {71, 0.5}, {72, 0.5}, {76, 2.5}}},
      {W::Triangle, 0.5, 0.45, {{48, 1}, {48, 1}, {43, 1}, {48, 1}, {53, 1}, {55, 1}, {48, 2.5}}}}, 0.25},
    {"Victory1", 160, {
      {W::Square, 0.5, 0.22, {{65, 0.5}, {69, 0.5}, {72, 0.5}, {77, 1.5}, {76, 0.5}, {77, 0.5}, {79, 0.5}, {81, 2.5}}},
      {W::Triangle, 0.5, 0.45, {{41, 1.5}, {41, 1.5}, {46, 1}, {48, 1}, {41, 2.5}}}}, 0.2},
    {"Item", 180, {
      {W::Square, 0.25, 0.25, {{67, 0.25}, {71, 0.25}, {74, 0.25}, {79, 1.5}}},
      {W::Triangle, 0.5, 0.4, {{55, 0.75}, {62, 1.5}}}}, 0.25},
    {"Gag", 110, {
      {W::Square, 0.5, 0.28, {{67, 0.9}, {-1, 0.1}, {66, 0.9}, {-1, 0.1}, {65, 0.9}, {-1, 0.1}, {64, 2.5}}},
      {W::Triangle, 0.5, 0.4, {{43, 1}, {42, 1}, {41, 1}, {40, 2.5}}}}, 0},
    {"Shock", 140, {
      {W::Square, 0.5, 0.18, {{72, 0.25}, {-1, 0.25}, {72, 0.25}, {-1, 0.25}, {72, 2}}},
      {W::Square, 0.25, 0.14, {{75, 0.25}, {-1, 0.25}, {75, 0.25}, {-1, 0.25}, {78, 2}}},
      {W::Square, 0.125, 0.12, {{78, 0.25}, {-1, 0.25}, {78, 0.25}, {-1, 0.25}, {81, 2}}},
      {W::Noise, 0.5, 0.25, {{60, 0.25}, {-1, 0.25}, {60, 0.25}}},
      {W::Triangle, 0.5, 0.45, {{36, 0.25}, {-1, 0.25}, {36, 0.25}, {-1, 0.25}, {42, 2}}}}, 0.3},
  };
  return table;
}

}  // namespace

// Lists the loops only; the jingles are not among these names.
std::vector<std::string> musicNames() {
  std::vector<std::string> out;
  for (const Track& t : tracks()) out.push_back(t.name);
  return out;
}

bool renderMusic(const std::string& name, std::vector<float>& out) {
  for (const Track& t : tracks())
    if (name == t.name) { renderTrack(t, out); return true; }
  return false;
}

bool renderJingle(const std::string& name, std::vector<float>& out) {
  const Jingle* j = nullptr;
  for (const Jingle& x : jingles())
    if (name == x.name) j = &x;
  if (!j) return false;
  const double beat = 60.0 / j->bpm;
  std::vector<Tone> tones;
  double longest = 0;
  for (const Part& p : j->parts) {
    double at = 0;
    for (auto [midi, beats] : p.notes) {
      if (midi >= 0) {
        // A noise part uses its note number only to tell a hit from a rest; the sweep is the same
        // for each hit and lasts half the written length.
        Tone n = p.wave == W::Noise ? slide(W::Noise, at, beats * beat * 0.5, 5000, 1500, p.volume, {0.001, 0.05, 0.5, 0.1})
                                    : note(p.wave, at, beats * beat * 0.9, midi, p.volume, {0.005, 0.08, 0.65, 0.12});
        n.duty = p.duty;
        if (beats >= 2) n.vibrato = 0.25;
        tones.push_back(n);
      }
      // Runs for rests too, which is what makes them take up time.
      at += beats * beat;
    }
    longest = std::max(longest, at);
  }
  // Sized by the longest part plus 0.4 s for the last notes and echo to fade. Item has 2.25 beats
  // at 180 bpm, so 0.75 s of score and a buffer of 1.15 s.
  out.assign(size_t((longest + 0.4) * kRate), 0.0f);
  // Unlike a loop, a jingle plays once, so neither the mix nor the echo is asked to wrap.
  mix(out, tones, nameSeed(name));
  if (j->echo > 0) addEcho(out, beat * 0.5, j->echo);
  return true;
}

}  // namespace ostrevia::sound
