// The coloured floor switches of the sheet "charas/Switch2.png" (96 frames of
// 32 by 32): red, yellow, green and blue, each with an on and an off
// sequence of four frames in 300 ms, played once. A switch set to its on
// sequence without playing shows its off pose. The hero works one from
// below: his centre at most 16 px either side of the switch's centre, level
// with it or down to 36 px below it; both bodies being 32 px square, that is
// the tile right below the switch, against it.
#pragma once

#include <array>
#include <string>

#include "levels/puzzles/secuencia.h"
#include "platform/platform.h"

namespace ostrevia {

struct ColorInterruptor {
  const char* nombre;   // "rojo": sequences "rojo_on", "rojo_off"
  int primerFrame;      // the off pose; each step of the lever is 12 frames on
};

inline constexpr std::array<ColorInterruptor, 4> kColoresInterruptor = {{
    {"rojo", 1}, {"amarillo", 4}, {"verde", 7}, {"azul", 10}}};

inline std::string secuenciaOn(const ColorInterruptor& c) { return std::string(c.nombre) + "_on"; }
inline std::string secuenciaOff(const ColorInterruptor& c) { return std::string(c.nombre) + "_off"; }

// A switch with all eight sequences, set to the on sequence of its colour
// (showing its off pose) and not playing.
inline pf::SpritePtr spriteInterruptorColor(const ColorInterruptor& color) {
  auto sheet = pf::Display::newImageSheet("charas/Switch2.png", {32, 32, 96});
  std::vector<pf::Sequence> seqs;
  for (const ColorInterruptor& c : kColoresInterruptor) {
    const int f = c.primerFrame;
    seqs.push_back(secuencia(secuenciaOn(c), {f, f + 12, f + 24, f + 36}, 300, 1));
    seqs.push_back(secuencia(secuenciaOff(c), {f + 36, f + 24, f + 12, f}, 300, 1));
  }
  auto s = pf::Display::newSprite(sheet, std::move(seqs));
  s->setSequence(secuenciaOn(color));
  return s;
}

// Whether a hero whose centre is (hx, hy) works the switch centred on (sx, sy).
inline bool alAlcanceInterruptor(float hx, float hy, float sx, float sy) {
  return hx - sx >= -16 && hx - sx <= 16 && hy >= sy && hy <= sy + 36;
}

}  // namespace ostrevia
