// The farm's pigs as data: what each call of the spawner brings, how a pig's
// speed, look and row are drawn, and the box in which the hero catches one.
#pragma once

#include <string>

#include "platform/platform.h"

namespace ostrevia::cerditos {

inline constexpr int kMaxEscapados = 10;        // escapes that end the run
inline constexpr double kVelocidadInicial = 1.2;   // px a frame, the base at the build
inline constexpr double kAceleron = 0.3;        // added to the base by a speed-up call
inline constexpr double kIntervaloMs = 2000;    // between two calls of the spawner
inline constexpr float kLineaEscape = 1024;     // a pig at or past this x escapes
inline constexpr float kColumna = 9;            // where every pig appears
inline constexpr int kFilaMin = 8, kFilaMax = 17;

inline const std::string kHoja = "charas/Cerditos.png";   // 48 by 48 frames, 96 of them
inline const std::string kGrunido = "audio/SE/Cerdito1.mp3";     // every 7th call
inline const std::string kChillido = "audio/SE/Cerdito2.mp3";    // a speed-up
inline const std::string kAtrapado = "audio/SE/CerditoAtrapado.mp3";
inline const std::string kEscapa = "audio/SE/Jump1.mp3";

// What call n (from 1) of the spawner brings.
struct Llamada {
  int cerditos = 1;
  bool acelera = false;   // the base speed grows by kAceleron before the pigs are built
  bool grunido = false;   // kGrunido plays (before kChillido when both do)
};
Llamada llamada(int n);

// A pig's speed from the draw 0..4 and the base speed.
double velocidad(int tirada, double base);

// The running sequence "walking_right" of the look drawn as 0..7.
pf::Sequence carrera(int look);

// The hero at (hx, hy) catches the pig at (px, py): 16 either side, 18 above
// and 25 below the pig's centre, the edges included.
bool atrapa(float hx, float hy, float px, float py);

}  // namespace ostrevia::cerditos
