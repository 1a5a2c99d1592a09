/*
 * Generates tones and post-processes whole buffers, all in place on mono floats at kRate. addTone
 * adds to what the buffer holds and never resizes it, so the caller sets the length first.
 * Randomness comes from seeds passed in, with no global state, so equal calls on equal buffers
 * give equal samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace ostrevia::sound {

uint64_t Rng::next() {
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits fill a double's precision, and scaling by 2^-53 keeps the result below 1.
double Rng::unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

// Needs hi >= lo; with hi one below lo the divisor would be zero.
int Rng::range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }

uint64_t nameSeed(const std::string& name) {
  uint64_t h = 1469598103934665603ull;
  // The unsigned char keeps bytes above 0x7f from being sign-extended, so the seed does not depend
  // on whether char is signed.
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

double noteFreq(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double toneLength(const Tone& t) { return t.hold + t.env.release; }

namespace {

// Envelope level at time `x` after the note's start.
double envelopeAt(const Tone& t, double x) {
  const Envelope& e = t.env;
  auto held = [&](double y) {
    if (y < e.attack) return e.attack > 0 ? y / e.attack : 1.0;
    y -= e.attack;
    if (y < e.decay) return 1.0 - (1.0 - e.sustain) * (y / e.decay);
    return e.sustain;
  };
  if (x < t.hold) return held(x);
  // The release starts from the level actually reached, so a hold shorter than the attack does not
  // jump. With the default envelope and a hold of 0.1, the level is 0.85 at 0.03 s, 0.7 at the
  // release and 0.35 halfway through it.
  double atRelease = held(t.hold);
  double r = x - t.hold;
  if (e.release <= 0 || r >= e.release) return 0.0;
  return atRelease * (1.0 - r / e.release);
}

}  // namespace

void addTone(std::vector<float>& buf, const Tone& t, uint64_t noiseSeed, bool wrap) {
  if (buf.empty()) return;
  const long n = long(toneLength(t) * kRate);
  const long first = long(std::lround(t.start * kRate));
  const double f1 = t.freqEnd > 0 ? t.freqEnd : t.freq;
  // The glide is linear in the logarithm of the frequency: from 2000 to 500 Hz it passes 1000 Hz
  // halfway. Both frequencies must be above zero.
  const double glide = std::log(f1 / t.freq);
  Rng rng(noiseSeed);
  double phase = 0, level = rng.unit() * 2 - 1;
  const long size = long(buf.size());
  for (long i = 0; i < n; ++i) {
    long at = first + i;
    // The second modulo brings a negative position, from a start before 0, back into the buffer.
    if (wrap) at = ((at % size) + size) % size;
    else if (at < 0 || at >= size) continue;
    const double x = double(i) / kRate;
    const double share = t.hold > 0 ? std::min(1.0, x / t.hold) : 1.0;
    double f = t.freq * std::exp(glide * share);
    if (t.vibrato > 0) f *= std::pow(2.0, t.vibrato * std::sin(2 * M_PI * 6.0 * x) / 12.0);
    const double prev = phase;
    // Phase is counted in cycles and accumulated, so a changing frequency bends the wave without a
    // jump.
    phase += f / kRate;
    double v = 0;
    switch (t.wave) {
      case Wave::Square: v = (phase - std::floor(phase)) < t.duty ? 1.0 : -1.0; break;
      case Wave::Triangle: {
        double p = phase - std::floor(phase);
        v = p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        break;
      }
      case Wave::Noise:
        // A new level is drawn when the phase enters another cycle; at 3000 Hz that is about every
        // 7 samples.
        if (std::floor(phase) != std::floor(prev)) level = rng.unit() * 2 - 1;
        v = level;
        break;
    }
    buf[size_t(at)] += float(v * t.volume * envelopeAt(t, x));
  }
}

void addEcho(std::vector<float>& buf, double delaySeconds, double feedback, bool wrap) {
  const size_t d = size_t(delaySeconds * kRate);
  if (d == 0 || d >= buf.size() || feedback <= 0) return;
  const size_t n = buf.size();
  if (!wrap) {
    // Going forwards matters: buf[i - d] already holds its own echo, so repeats build up as
    // feedback, feedback squared and so on.
    for (size_t i = d; i < n; ++i) buf[i] += float(feedback * buf[i - d]);
    return;
  }
  // Around the loop a few times so the echo settles where end meets start.
  std::vector<float> dry = buf;
  std::vector<float> wet(n, 0.0f);
  for (int pass = 0; pass < 4; ++pass)
    for (size_t i = 0; i < n; ++i) wet[i] = float(feedback * (dry[(i + n - d) % n] + wet[(i + n - d) % n]));
  for (size_t i = 0; i < n; ++i) buf[i] = dry[i] + wet[i];
}

void normalize(std::vector<float>& buf, double targetRms, double peakCap) {
  double peak = 0, sum = 0;
  size_t sounding = 0;
  for (float s : buf) {
    peak = std::max(peak, double(std::fabs(s)));
    // Near-silent samples are left out, so pauses do not make a sound seem quieter and raise its
    // gain.
    if (std::fabs(s) > 1e-4) { sum += double(s) * s; ++sounding; }
  }
  if (peak <= 0 || sounding == 0) return;
  const double rms = std::sqrt(sum / double(sounding));
  // The smaller gain wins: with RMS 0.1, peak 1.0, target 0.12 and cap 0.8, the choice is between
  // 1.2 and 0.8, so the sound ends below its loudness target.
  const double gain = std::min(targetRms / rms, peakCap / peak);
  for (float& s : buf) s = float(s * gain);
}

void rotateToQuietStart(std::vector<float>& buf, int window) {
  if (buf.size() < size_t(2 * window) || window <= 0) return;
  const long n = long(buf.size());
  // The seam is quietest where both samples beside it are.
  auto seam = [&](long i) { return std::fabs(buf[size_t(i)]) + std::fabs(buf[size_t((i + n - 1) % n)]); };
  long best = 0;
  for (long k = -window; k <= window; ++k) {
    const long i = (k + n) % n;
    if (seam(i) < seam(best)) best = i;
  }
  // Rotation keeps neighbours together, and the old end-to-start join becomes an ordinary step
  // inside the buffer.
  std::rotate(buf.begin(), buf.begin() + best, buf.end());
}

void fadeOut(std::vector<float>& buf, int samples) {
  const size_t n = std::min(buf.size(), size_t(std::max(0, samples)));
  // i counts back from the end, so the last sample is multiplied by 0. An empty buffer or a count
  // of 0 or less skips the loop and its division.
  for (size_t i = 0; i < n; ++i) buf[buf.size() - 1 - i] *= float(double(i) / double(n));
}

}  // namespace ostrevia::sound
