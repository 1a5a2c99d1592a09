// Short effects (50 to 800 ms) and the ambient loop: rising tones for gains,
// falling or buzzing tones for refusals and hurt, noise for hits and quakes.
#include <cmath>
#include <functional>

#include "recipes.h"

namespace ostrevia::sound {

namespace {

using W = Wave;
// Each of these envelopes is shared by several effects, so changing one number here alters every
// sound that names it. An effect that needs a shape of its own writes the four numbers in its row.
const Envelope kBlip{0.001, 0.02, 0.8, 0.02};
const Envelope kPluck{0.002, 0.08, 0.35, 0.06};
const Envelope kHit{0.001, 0.04, 0.3, 0.08};
const Envelope kSwell{0.12, 0.1, 0.8, 0.25};
const Envelope kBell{0.002, 0.15, 0.25, 0.2};

// Notes one after another, `step` seconds apart.
std::vector<Tone> run(W w, double start, double step, std::initializer_list<double> midis,
                      double volume, Envelope env, double duty = 0.5) {
  // Each note lasts exactly one step, so the next starts as it ends. Cancel1, with a step of 0.07,
  // starts its three notes at 0, 0.07 and 0.14 s and ends the last at 0.21 s, inside its 0.3 s
  // buffer.
  std::vector<Tone> out;
  double t = start;
  for (double m : midis) {
    Tone n = note(w, t, step, m, volume, env);
    n.duty = duty;
    out.push_back(n);
    t += step;
  }
  return out;
}

// Puts the lists together without shifting any times, so parts overlap or follow each other purely
// by their own starts. Chime2 lays two runs from 0 over each other, while CerditoAtrapado starts
// its run at 0.25 s, after a slide of 0.2 s.
std::vector<Tone> join(std::initializer_list<std::vector<Tone>> parts) {
  std::vector<Tone> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// duty and vib work on a copy and return it, so they can be wrapped around a note or slide, in
// either order, inside an initializer list.
Tone duty(Tone t, double d) { t.duty = d; return t; }
Tone vib(Tone t, double depth) { t.vibrato = depth; return t; }

// Tone times count in seconds from the start of a buffer that `seconds` long lasts. Nothing ties
// the two together, so a tone made longer or moved later may need a longer buffer as well.
struct Effect {
  const char* name;
  double seconds;                     // buffer length
  // A function and not a list, so the tones are built only when the effect is rendered, not when
  // its name is looked up.
  std::function<std::vector<Tone>()> tones;
  // Delay in seconds. Rows that leave these out get zeros, which renderEffect takes as no echo.
  double echoDelay = 0, echoFeedback = 0;
};

// The table is built once, on the first call, even if several threads arrive together, and stays
// until the program exits, so pointers to its rows remain valid. Each name must be unique:
// findEffect stops at the first match.
const std::vector<Effect>& effects() {
  static const std::vector<Effect> table = {
    {"Bomba", 0.8, [] { return std::vector<Tone>{
        slide(W::Noise, 0, 0.35, 5000, 300, 0.9, {0.001, 0.1, 0.6, 0.35}),
        slide(W::Triangle, 0, 0.3, 140, 35, 0.9, {0.001, 0.1, 0.7, 0.3})}; }},
    {"Buzzer1", 0.4, [] { return std::vector<Tone>{
        duty(note(W::Square, 0, 0.12, 45, 0.5, kBlip), 0.5), duty(note(W::Square, 0, 0.12, 45.3, 0.3, kBlip), 0.25),
        duty(note(W::Square, 0.17, 0.16, 45, 0.5, kBlip), 0.5), duty(note(W::Square, 0.17, 0.16, 45.3, 0.3, kBlip), 0.25)}; }},
    {"Cancel1", 0.3, [] { return run(W::Square, 0, 0.07, {76, 71, 64}, 0.4, kPluck, 0.25); }},
    {"Cerdito1", 0.45, [] { return std::vector<Tone>{
        vib(duty(slide(W::Square, 0, 0.12, 330, 230, 0.45, kPluck), 0.25), 1.5),
        vib(duty(slide(W::Square, 0.18, 0.14, 310, 210, 0.45, kPluck), 0.25), 1.5),
        slide(W::Noise, 0, 0.1, 1200, 800, 0.15, kHit)}; }},
    {"Cerdito2", 0.45, [] { return std::vector<Tone>{
        vib(duty(slide(W::Square, 0, 0.3, 700, 1100, 0.4, {0.01, 0.05, 0.8, 0.08}), 0.125), 2.0)}; }},
    {"CerditoAtrapado", 0.7, [] { return join({
        {vib(duty(slide(W::Square, 0, 0.2, 800, 1200, 0.35, kPluck), 0.125), 2.0)},
        run(W::Square, 0.25, 0.08, {72, 76, 79, 84}, 0.35, kPluck, 0.25)}); }},
    {"Chime2", 0.6, [] { return join({
        run(W::Triangle, 0, 0.06, {84, 88, 91}, 0.5, kBell),
        run(W::Square, 0, 0.06, {84, 88, 91}, 0.12, kBell, 0.125)}); }, 0.09, 0.3},
    {"Close2", 0.35, [] { return std::vector<Tone>{
        slide(W::Noise, 0, 0.05, 2500, 600, 0.6, kHit),
        slide(W::Triangle, 0, 0.12, 160, 60, 0.8, kHit)}; }},
    {"Coin", 0.45, [] { return std::vector<Tone>{
        duty(note(W::Square, 0, 0.07, 83, 0.35, kBlip), 0.5),
        duty(note(W::Square, 0.07, 0.22, 88, 0.35, {0.001, 0.05, 0.6, 0.12}), 0.5)}; }},
    {"Cursor2", 0.08, [] { return std::vector<Tone>{duty(note(W::Square, 0, 0.03, 86, 0.35, kBlip), 0.25)}; }},
    {"Damage1", 0.35, [] { return std::vector<Tone>{
        slide(W::Noise, 0, 0.06, 6000, 1500, 0.6, kHit),
        duty(slide(W::Square, 0, 0.18, 420, 140, 0.4, kPluck), 0.5)}; }},
    {"Darkness7", 0.8, [] { return std::vector<Tone>{
        vib(duty(slide(W::Square, 0, 0.5, 160, 70, 0.35, kSwell), 0.125), 0.6),
        slide(W::Noise, 0, 0.5, 900, 200, 0.3, kSwell)}; }, 0.12, 0.35},
    {"Devil3", 0.8, [] { return std::vector<Tone>{
        vib(duty(slide(W::Square, 0, 0.5, 95, 80, 0.4, {0.04, 0.1, 0.8, 0.2}), 0.5), 1.2),
        vib(duty(slide(W::Square, 0, 0.5, 142, 118, 0.25, {0.04, 0.1, 0.8, 0.2}), 0.25), 1.2)}; }, 0.11, 0.3},
    {"Earth1", 0.7, [] { return std::vector<Tone>{
        slide(W::Noise, 0, 0.12, 1200, 400, 0.8, kHit), slide(W::Noise, 0.15, 0.1, 900, 300, 0.6, kHit),
        slide(W::Noise, 0.3, 0.2, 700, 150, 0.5, kHit), slide(W::Triangle, 0, 0.25, 110, 45, 0.7, kHit)}; }},
    {"Fire1", 0.6, [] { return std::vector<Tone>{
        slide(W::Noise, 0, 0.25, 700, 3500, 0.6, {0.05, 0.1, 0.7, 0.2}),
        slide(W::Noise, 0.2, 0.2, 3000, 900, 0.4, {0.01, 0.1, 0.6, 0.15})}; }},
    {"Heal6", 0.8, [] { return run(W::Triangle, 0, 0.06, {72, 76, 79, 84, 88, 91}, 0.45, kBell); }, 0.1, 0.35},
    {"Ice1", 0.18, [] { return std::vector<Tone>{
        duty(note(W::Square, 0, 0.04, 91, 0.3, kBlip), 0.25), duty(note(W::Square, 0.045, 0.07, 96, 0.3, kPluck), 0.25)}; }},
    {"Jump1", 0.25, [] { return std::vector<Tone>{duty(slide(W::Square, 0, 0.16, 280, 900, 0.4, kPluck), 0.5)}; }},
    {"Knock", 0.4, [] { return std::vector<Tone>{
        slide(W::Triangle, 0, 0.05, 220, 110, 0.8, kHit), slide(W::Noise, 0, 0.02, 2000, 800, 0.4, kHit),
        slide(W::Triangle, 0.18, 0.05, 220, 110, 0.8, kHit), slide(W::Noise, 0.18, 0.02, 2000, 800, 0.4, kHit)}; }},
    {"Magic4", 0.8, [] { return join({
        run(W::Square, 0, 0.04, {72, 79, 84, 88, 91, 96}, 0.25, kPluck, 0.125),
        {vib(note(W::Triangle, 0.2, 0.3, 84, 0.35, kSwell), 0.5)}}); }, 0.08, 0.35},
    {"Monster3", 0.7, [] { return std::vector<Tone>{
        vib(duty(slide(W::Square, 0, 0.45, 110, 70, 0.45, {0.03, 0.1, 0.8, 0.15}), 0.5), 2.0),
        slide(W::Noise, 0, 0.45, 500, 250, 0.35, {0.03, 0.1, 0.8, 0.15})}; }},
    {"Monster7", 0.8, [] { return std::vector<Tone>{
        vib(duty(slide(W::Square, 0, 0.55, 150, 60, 0.4, {0.02, 0.1, 0.8, 0.2}), 0.25), 1.5),
        slide(W::Noise, 0, 0.55, 800, 180, 0.45, {0.02, 0.1, 0.8, 0.2})}; }, 0.09, 0.25},
    {"Open3", 0.55, [] { return std::vector<Tone>{
        vib(duty(slide(W::Square, 0, 0.35, 190, 340, 0.3, {0.03, 0.05, 0.8, 0.08}), 0.125), 0.8),
        slide(W::Triangle, 0.4, 0.05, 180, 90, 0.6, kHit)}; }},
    {"Open4", 0.5, [] { return join({
        {slide(W::Noise, 0, 0.08, 3000, 1000, 0.3, kHit)},
        run(W::Square, 0.05, 0.06, {67, 71, 74, 79}, 0.3, kPluck, 0.25)}); }},
    {"Open5", 0.8, [] { return std::vector<Tone>{
        slide(W::Noise, 0, 0.55, 300, 500, 0.5, {0.05, 0.1, 0.8, 0.2}),
        duty(slide(W::Square, 0, 0.5, 90, 180, 0.3, {0.05, 0.1, 0.8, 0.2}), 0.5)}; }},
    {"Pincho", 0.25, [] { return std::vector<Tone>{
        slide(W::Noise, 0, 0.03, 9000, 5000, 0.5, kHit),
        duty(slide(W::Square, 0, 0.08, 2200, 1800, 0.25, kHit), 0.125),
        duty(slide(W::Square, 0, 0.08, 2950, 2500, 0.15, kHit), 0.25)}; }},
    {"Powerup", 0.7, [] { return run(W::Square, 0, 0.05, {60, 64, 67, 72, 76, 79, 84}, 0.3, kPluck, 0.25); }, 0.07, 0.3},
    {"Puente", 0.6, [] { std::vector<Tone> t;
        // Five taps 0.08 s apart, from 0 to 0.32 s. The triangle slides start at 320, 295, 270,
        // 245 and 220 and all end at 160, so the drop shrinks from 160 to 60. A noise tick half as
        // long marks the start of each tap.
        for (int i = 0; i < 5; ++i) {
          t.push_back(slide(W::Triangle, i * 0.08, 0.03, 320 - i * 25, 160, 0.6, kHit));
          t.push_back(slide(W::Noise, i * 0.08, 0.015, 1800, 900, 0.25, kHit));
        }
        return t; }},
    {"Push", 0.4, [] { return std::vector<Tone>{slide(W::Noise, 0, 0.25, 400, 250, 0.5, {0.03, 0.05, 0.8, 0.08})}; }},
    {"Saint6", 0.8, [] { return join({
        run(W::Triangle, 0, 0.07, {79, 83, 86, 91}, 0.4, kBell),
        {note(W::Square, 0.28, 0.25, 91, 0.12, kSwell), note(W::Square, 0.28, 0.25, 95, 0.08, kSwell)}}); }, 0.1, 0.35},
    {"Saint7", 0.75, [] { return join({
        run(W::Triangle, 0, 0.08, {74, 78, 81, 86}, 0.4, kBell),
        {vib(note(W::Triangle, 0.32, 0.2, 86, 0.3, kSwell), 0.3)}}); }, 0.12, 0.3},
    {"Slash2", 0.22, [] { return std::vector<Tone>{
        slide(W::Noise, 0, 0.07, 9000, 2000, 0.6, {0.005, 0.03, 0.6, 0.05}),
        duty(slide(W::Square, 0, 0.06, 900, 250, 0.2, kHit), 0.25)}; }},
    {"Sleep", 0.5, [] { return std::vector<Tone>{
        vib(duty(slide(W::Square, 0, 0.3, 500, 240, 0.35, {0.01, 0.05, 0.8, 0.1}), 0.5), 0.7)}; }},
    {"Switch2", 0.15, [] { return std::vector<Tone>{
        duty(note(W::Square, 0, 0.02, 84, 0.35, kBlip), 0.25), slide(W::Noise, 0, 0.01, 5000, 3000, 0.2, kHit),
        duty(note(W::Square, 0.05, 0.03, 79, 0.35, kBlip), 0.25)}; }},
    {"Up3", 0.65, [] { return join({
        run(W::Square, 0, 0.06, {67, 72, 76, 79, 84}, 0.3, kPluck, 0.25),
        run(W::Triangle, 0, 0.06, {67, 72, 76, 79, 84}, 0.3, kPluck)}); }, 0.08, 0.3},
    {"Clock", 0.12, [] { return std::vector<Tone>{
        note(W::Triangle, 0, 0.015, 96, 0.6, kHit), slide(W::Noise, 0, 0.008, 9000, 7000, 0.3, kHit)}; }},
  };
  return table;
}

const Effect* findEffect(const std::string& name) {
  for (const Effect& e : effects())
    if (name == e.name) return &e;
  // The name must match exactly, case included; renderEffect turns this null into false.
  return nullptr;
}

}  // namespace

// Names come in table order, and each is one that renderEffect accepts.
std::vector<std::string> effectNames() {
  std::vector<std::string> out;
  for (const Effect& e : effects()) out.push_back(e.name);
  return out;
}

bool renderEffect(const std::string& name, std::vector<float>& out) {
  const Effect* e = findEffect(name);
  // An unknown name returns before `out` is touched, so the caller's buffer is unchanged.
  if (!e) return false;
  // Drops whatever the buffer held and starts from silence; a fraction of a sample is cut off.
  out.assign(size_t(e->seconds * kRate), 0.0f);
  // Seeding by name keeps the noise independent of the row's place in the table and of which
  // effects were rendered before.
  mix(out, e->tones(), nameSeed(name));
  // Runs after the mix so that the echo repeats the whole sound. The row's length has to leave
  // room for it: Chime2 has 0.18 s of notes in a 0.6 s buffer, with repeats 0.09 s apart.
  if (e->echoDelay > 0) addEcho(out, e->echoDelay, e->echoFeedback);
  return true;
}

// Quake: a rumble of low noise that swells and settles, as a seamless loop.
bool renderAmbient(const std::string& name, std::vector<float>& out) {
  if (name != "Quake") return false;
  const double seconds = 4.0;
  out.assign(size_t(seconds * kRate), 0.0f);
  std::vector<Tone> tones;
  // Eight swells half a second apart fill the 4 s, starting at 0 to 3.5 s. The last has its
  // nominal end at 3.95 s, so anything it still sounds beyond 4 s relies on the wrapping mix
  // below.
  for (int i = 0; i < 8; ++i) {
    const double start = i * 0.5;
    // The noise starts at 90, 105 and 120 in turn and the triangle at 48 and 52 in turn, so the
    // same pair comes back only after six swells and the rumble is less plainly a repeated beat.
    tones.push_back(slide(W::Noise, start, 0.45, 90 + 15 * (i % 3), 60, 0.5, {0.1, 0.1, 0.8, 0.3}));
    tones.push_back(slide(W::Triangle, start, 0.45, 48 + 4 * (i % 2), 40, 0.35, {0.1, 0.1, 0.8, 0.3}));
  }
  tones.push_back(slide(W::Noise, 1.3, 0.1, 1400, 500, 0.35, kHit));   // a falling stone
  tones.push_back(slide(W::Noise, 3.1, 0.1, 1100, 400, 0.3, kHit));
  // The last argument makes the mix circular: a tone that passes the end goes on at the start. The
  // seed can be a constant because this function makes a single sound.
  mix(out, tones, 4242, true);
  // Turning the buffer works only because it is already a circle, with its end running into its
  // start. It comes last, when the samples that decide where it is quiet are final.
  rotateToQuietStart(out, kRate / 100);
  return true;
}

}  // namespace ostrevia::sound
