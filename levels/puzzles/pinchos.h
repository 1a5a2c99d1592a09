// Spikes set in a wall's line that strike out across a way and draw back,
// each on its own rhythm (level18). A spike strikes at its strike step until
// it reaches or passes its far end, then draws back at its retreat step until
// it reaches or passes its rest row; an overshoot stays, and the next phase
// starts from there. A spike is solid while it draws back (and during its
// first strike, with the body it has from the build) and kills only while it
// strikes. Only y ever moves.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "levels/level_scene.h"
#include "platform/platform.h"

namespace ostrevia {

struct DatosPincho {
  Tile tile;
  bool haciaAbajo = true;   // the upper row strikes down, the lower row up
  float golpe = 0;          // strike step, px a frame; 0: the spike never moves
  float retirada = 0;       // retreat step, px a frame
  bool suena = false;       // "audio/SE/Pincho.mp3" at its strike's end
};

// level18's fourteen spikes: 1-10 on tile row 4, 11-14 on row 7.
inline constexpr int kNumPinchos = 14;
inline constexpr std::array<DatosPincho, kNumPinchos> kPinchosNivel18 = {{
    {{7, 4}, true, 6, 1, true},     {{9, 4}, true, 6, 1, false},   {{13, 4}, true, 6, 1, false},
    {{14, 4}, true, 6, 1, false},   {{15, 4}, true, 6, 1, false},  {{16, 4}, true, 6, 1, false},
    {{20, 4}, true, 6, 1, false},   {{22, 4}, true, 6, 0.3f, true}, {{24, 4}, true, 0, 0, false},
    {{26, 4}, true, 6, 0.6f, true}, {{21, 7}, false, 6, 0.2f, true}, {{23, 7}, false, 6, 0.3f, true},
    {{25, 7}, false, 4, 0.1f, true}, {{27, 7}, false, 7, 0.8f, true},
}};

// The rows a spike sweeps between, in map pixels: the upper row from 112
// (tile row 4) to 176 (row 6), the lower from 208 (row 7) to 144 (row 5).
inline constexpr float kReposoArriba = 112, kFinArriba = 176, kReposoAbajo = 208, kFinAbajo = 144;

// Where a spike is in its motion.
struct EstadoPincho {
  double y = 0;   // kept in double: the slow steps add up over hundreds of frames
  bool retroceso = false;   // drawing back
  bool cuerpo = true;       // holds a static body
};

enum class FinFase { Ninguno, Golpe, Retirada };

// One frame of a spike's motion; says which phase ended on it.
FinFase pasoPincho(const DatosPincho& d, EstadoPincho& e);

// Whether a striking spike at (sx, sy) kills a hero at (hx, hy): from 20 px
// left of it to 22 px right, within 16 px above or below, bounds included.
inline bool cajaPincho(float sx, float sy, float hx, float hy) {
  return hx >= sx - 20 && hx <= sx + 22 && hy >= sy - 16 && hy <= sy + 16;
}

class Pinchos {
 public:
  // Builds the spikes at rest on their tiles, titled "Pincho[i]", each with
  // its static body, handed to `enCapa` to go on its layer.
  void crear(const std::array<DatosPincho, kNumPinchos>& datos,
             const std::function<void(const pf::SpritePtr&)>& enCapa);
  // One frame of every moving spike, in index order: its step, the body it
  // gains or loses at a phase's end, the sound at a strike's end, and while
  // it strikes the kill test against the hero (after its move, and only
  // while `vivo()` still holds). `mata` is called for the first spike that
  // kills; the spikes after it only take their step.
  void mover(const pf::Object& heroe, const std::function<bool()>& vivo, const std::function<void()>& suena,
             const std::function<void()>& mata);

  const pf::SpritePtr& pincho(int i) const { return sprites_.at(static_cast<size_t>(i - 1)); }
  const EstadoPincho& estado(int i) const { return estados_.at(static_cast<size_t>(i - 1)); }
  const DatosPincho& datos(int i) const { return datos_.at(static_cast<size_t>(i - 1)); }

 private:
  std::array<DatosPincho, kNumPinchos> datos_{};
  std::array<pf::SpritePtr, kNumPinchos> sprites_;
  std::array<EstadoPincho, kNumPinchos> estados_{};
};

}  // namespace ostrevia
