// Chip-style synthesis: square, triangle and noise voices shaped by
// attack-decay-sustain-release envelopes, mixed into a mono float buffer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ostrevia::sound {

constexpr int kRate = 22050;  // samples per second of every generated sound

enum class Wave { Square, Triangle, Noise };

// Times in seconds, sustain as a share of the peak.
struct Envelope {
  double attack = 0.005, decay = 0.05, sustain = 0.7, release = 0.05;
};

// One note: starts at `start`, holds for `hold` (attack, decay and sustain),
// then releases. The pitch glides exponentially from `freq` to `freqEnd`
// over the hold; `vibrato` is a depth in semitones at 6 Hz. For noise the
// frequency is the rate at which a new random level is drawn.
struct Tone {
  Wave wave = Wave::Square;
  double start = 0, hold = 0.1;
  double freq = 440, freqEnd = 0;  // 0: no glide
  double volume = 0.5;
  double duty = 0.5;               // square only
  Envelope env{};
  double vibrato = 0;
};

// A small deterministic generator (splitmix64): the same seed gives the same
// sounds on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed) {}
  uint64_t next();
  double unit();                       // [0, 1)
  int range(int lo, int hi);           // lo..hi inclusive
 private:
  uint64_t s_;
};

// Length of a tone including its release, in seconds.
double toneLength(const Tone& t);

// Adds the tone to `buf`. With `wrap` set, samples past the end continue at
// the start (music loops, so a note's tail rings into the next pass).
void addTone(std::vector<float>& buf, const Tone& t, uint64_t noiseSeed, bool wrap = false);

// Feedback echo; `wrap` treats the buffer as a loop so the tail at the end
// feeds the start.
void addEcho(std::vector<float>& buf, double delaySeconds, double feedback, bool wrap = false);

// Scales to a loudness target (RMS over the sounding part) with the peak
// capped below full scale.
void normalize(std::vector<float>& buf, double targetRms, double peakCap);

// Rotates a loop by at most `window` samples so that it starts (and thus ends)
// at the quietest sample near its start; the loop stays continuous.
void rotateToQuietStart(std::vector<float>& buf, int window);

// FNV-1a of a name: a stable seed (std::hash may differ between builds).
uint64_t nameSeed(const std::string& name);

// Fades the last `samples` samples to silence, ending on exactly 0.
void fadeOut(std::vector<float>& buf, int samples);

// MIDI note number to frequency (69 = 440 Hz).
double noteFreq(double midi);

}  // namespace ostrevia::sound
