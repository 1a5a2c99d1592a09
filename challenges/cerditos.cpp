#include "challenges/cerditos.h"

#include <array>

#include "levels/fight/foe_kinds.h"
#include "levels/puzzles/secuencia.h"

namespace ostrevia::cerditos {

namespace {

// The first rule whose multiple divides the call number decides the call:
// so a multiple of 10 that is also one of 11, 21 or 40 brings its group
// and no speed-up.
struct Regla {
  int multiplo;
  int cerditos;
  bool acelera;
};
constexpr std::array<Regla, 4> kReglas{{{11, 2, false}, {21, 3, false}, {40, 4, false}, {10, 1, true}}};

constexpr std::array<double, 5> kFactores{1.1, 0.9, 1.2, 0.7, 1.0};

}  // namespace

Llamada llamada(int n) {
  Llamada l;
  l.grunido = n % 7 == 0;
  for (const Regla& r : kReglas) {
    if (n % r.multiplo != 0) continue;
    l.cerditos = r.cerditos;
    l.acelera = r.acelera;
    break;
  }
  return l;
}

double velocidad(int tirada, double base) {
  if (tirada < 0 || tirada >= static_cast<int>(kFactores.size())) return base;
  return kFactores[static_cast<std::size_t>(tirada)] * base;
}

pf::Sequence carrera(int look) {
  const int o = skinOffset(look);
  return secuencia("walking_right", {26 + o, 27 + o, 26 + o, 25 + o}, 800, pf::kForever);
}

bool atrapa(float hx, float hy, float px, float py) {
  return px - 16 <= hx && hx <= px + 16 && py - 18 <= hy && hy <= py + 25;
}

}  // namespace ostrevia::cerditos
