// level17 and level18 as a player plays them, for the stage play-throughs:
// each function plays the running room from its build with the pad (finger
// 1) and the action button (finger 2) and returns true once the exit crystal
// is taken.
//
// level17: switch 2 (lays bridge 3), the time crystal beside it, up bridge 3
// to switch 3 (lays bridge 5), over it and along the north terrace, down the
// east bank and bridge 6, west along the south-east bank and up bridge 1
// onto the crystal's island.
//
// level18: the gallery, timed by the spikes the room shows. Each frame the
// player reads where every spike is and which way it moves; from that and
// the spikes' steps he plans, frame by frame, a way along the gallery's two
// rows that no striking spike's box touches and no drawing-back spike's body
// stands in, waiting where he must, and follows it; should the hero not be
// where the plan has him, he plans again from there.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "levels/puzzles/pinchos.h"
#include "support/stage3_routes.h"

namespace ostrevia::testing {

// ---------------------------------------------------------------- walking

// Walks the hero along one axis to `target` (map pixels) with the pad;
// with `untilBlocked` he walks on that way until something stops him. True
// once there (or stopped), false when the room ends or he is held up short.
inline bool andar(Stage3Fixture& f, bool alongX, float target, bool untilBlocked = false, int maxFrames = 900) {
  auto h = f.heroe();
  const float tol = static_cast<float>(f.game().Speed) / 2 + 0.01f;
  int still = 0;
  const float sentido = target - (alongX ? h->x : h->y);   // until blocked: this way throughout
  for (int i = 0; i < maxFrames; ++i) {
    if (f.over()) break;
    const float at = alongX ? h->x : h->y, e = untilBlocked ? sentido : target - at;
    if (!untilBlocked && std::fabs(e) <= tol) {
      f.lift();
      f.step();
      return true;
    }
    const char* arrow = alongX ? (e > 0 ? "flechaDerecha" : "flechaIzquierda") : (e > 0 ? "flechaAbajo" : "flechaArriba");
    f.fingerOn(arrow);
    f.step();
    if (std::fabs((alongX ? h->x : h->y) - at) < 0.05f) {
      if (++still >= 6) {
        f.lift();
        f.step();
        return untilBlocked;
      }
    } else {
      still = 0;
    }
  }
  f.lift();
  f.step();
  return false;
}

// The action button pressed and released with a second finger.
inline void pulsarAccion(Stage3Fixture& f) {
  f.pressTitle("botonAccion", 2);
  f.step();
  f.releaseTitle("botonAccion", 2);
  f.step();
}

// ---------------------------------------------------------------- level17

// Walks up against switch n from below and uses it.
inline bool usarInterruptor17(Stage3Fixture& f, int n) {
  auto sw = f.shownSprite("Interruptor" + std::to_string(n));
  if (!sw) {
    ADD_FAILURE() << "level17: no Interruptor" << n << " shows";
    return false;
  }
  if (!andar(f, true, sw->x) || !andar(f, false, sw->y, true)) {
    ADD_FAILURE() << "level17: not against Interruptor" << n << " at (" << f.heroe()->x << ", " << f.heroe()->y << ")";
    return false;
  }
  pulsarAccion(f);
  return true;
}

inline bool jugarLevel17(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  auto h = f.heroe();
  struct Tramo {
    bool alongX;
    float to;
  };
  auto legs = [&](std::initializer_list<Tramo> list) {
    for (const Tramo& t : list)
      if (!andar(f, t.alongX, t.to)) {
        ADD_FAILURE() << "level17: held up at (" << h->x << ", " << h->y << ") on the way to "
                      << (t.alongX ? "x " : "y ") << t.to;
        return false;
      }
    return true;
  };
  // Switch 2, then up into the time crystal right beside it.
  if (!usarInterruptor17(f, 2)) return false;
  // (x 216: clear of the switch's side at any speed.)
  if (!legs({{true, 216}, {false, 624}})) return false;
  // Down to the bank's lower half, clear of the switches, west under bridge
  // 3 and up it onto the west bank, then up against switch 3.
  if (!legs({{false, 680}, {true, 96}, {false, 480}, {true, 112}})) return false;
  if (!andar(f, false, 192, true)) {
    ADD_FAILURE() << "level17: not against Interruptor3 at (" << h->x << ", " << h->y << ")";
    return false;
  }
  pulsarAccion(f);
  // Over bridge 5, along the terrace to bridge 6, down to the south-east
  // bank's lower half, west to bridge 1 and up it into the crystal.
  if (!legs({{false, 256}, {true, 768}, {false, 688}, {true, 520}})) return false;
  andar(f, false, 420);
  if (!f.terminado_) ADD_FAILURE() << "level17: no crystal taken with the hero at (" << h->x << ", " << h->y << ")";
  return f.terminado_ && f.game().HP > 0 && f.asked("level18");
}

// ---------------------------------------------------------------- level18

// What the player reads of the spikes each frame: where each is and, from
// its last move, whether it strikes or draws back.
class LecturaPinchos {
 public:
  void leer(Stage3Fixture& f) {
    for (int i = 0; i < kNumPinchos; ++i) {
      auto s = f.shownSprite("Pincho[" + std::to_string(i + 1) + "]");
      if (!s) continue;
      const DatosPincho& d = kPinchosNivel18[size_t(i)];
      EstadoPincho& e = estados_[size_t(i)];
      const double y = s->y;
      if (visto_) {
        const double haciaFin = (y - anterior_[size_t(i)]) * (d.haciaAbajo ? 1 : -1);
        if (haciaFin > 1e-6) {   // struck: drawing back from now on if it reached its end
          e.retroceso = d.haciaAbajo ? y >= kFinArriba : y <= kFinAbajo;
        } else if (haciaFin < -1e-6) {   // drew back: striking next if it reached its rest
          e.retroceso = !(d.haciaAbajo ? y <= kReposoArriba : y >= kReposoAbajo);
        }
      }
      e.y = y;
      e.cuerpo = pf::Physics::hasBody(s);
      anterior_[size_t(i)] = y;
    }
    visto_ = true;
  }
  const std::array<EstadoPincho, kNumPinchos>& estados() const { return estados_; }

 private:
  bool visto_ = false;
  std::array<EstadoPincho, kNumPinchos> estados_{};
  std::array<double, kNumPinchos> anterior_{};
};

// A way along the gallery: the arrow of each frame (0 none, 1 right, 2 left,
// 3 down, 4 up) and where the hero stands after it.
struct PasoPlan {
  int flecha;
  float x, y;
};

// The places one frame of the gallery's plan has reached, by key: open
// addressing over a table kept from frame to frame, whose slots of earlier
// frames are told apart by their stamp (the planner sees millions of places).
class LugaresVistos {
 public:
  // A new frame, expecting about n places.
  void nuevaCapa(size_t n) {
    size_t size = 1024;
    while (size < 2 * n) size *= 2;
    if (size > huecos_.size()) {
      huecos_.assign(size, Hueco{});
      sello_ = 0;
    }
    ++sello_;
    actuales_.clear();
  }
  // True when the key is new to this frame.
  bool anadir(int64_t clave) {
    if (2 * (actuales_.size() + 1) > huecos_.size()) crecer();
    size_t i = hueco(clave);
    if (huecos_[i].sello == sello_) return false;
    huecos_[i] = {clave, sello_};
    actuales_.push_back(clave);
    return true;
  }

 private:
  struct Hueco {
    int64_t clave = 0;
    uint32_t sello = 0;
  };
  // The slot holding the key in this frame, or the free one it would take.
  size_t hueco(int64_t clave) const {
    const size_t mask = huecos_.size() - 1;
    // Places near each other take slots near each other: the places of a
    // frame are met in the order of the one before, row by row.
    const uint64_t x = static_cast<uint64_t>(clave >> 20), y = static_cast<uint64_t>(clave & 0xFFFFF);
    size_t i = static_cast<size_t>(x * 160 + y) & mask;
    while (huecos_[i].sello == sello_ && huecos_[i].clave != clave) i = (i + 1) & mask;
    return i;
  }
  void crecer() {
    huecos_.assign(2 * huecos_.size(), Hueco{});
    sello_ = 1;
    for (int64_t c : actuales_) huecos_[hueco(c)] = {c, sello_};
  }
  std::vector<Hueco> huecos_;
  std::vector<int64_t> actuales_;
  uint32_t sello_ = 0;
};

// The earliest way from (x, y) past the last spike (x >= 912), planned over
// the spikes' motion from their state now. The hero keeps to y 144..176 and
// 0.5 px clear of every striking spike's box; he may touch a body (0.3 px
// of overlap is a touch to the physics), not walk into it.
inline std::vector<PasoPlan> planearGaleria(float x0, float y0, float speed,
                                            const std::array<EstadoPincho, kNumPinchos>& ahora, int horizonte = 2400) {
  constexpr float kMargen = 0.5f, kRoce = 0.3f, kMeta = 912, kArriba = 144, kAbajo = 176;
  // The spikes, frame by frame: y after the frame's move, striking during
  // it, solid after it.
  struct Foto {
    std::array<float, kNumPinchos> y;
    std::array<bool, kNumPinchos> golpea, cuerpo;
  };
  std::vector<Foto> fotos;
  std::array<EstadoPincho, kNumPinchos> e = ahora;
  for (int t = 0; t < horizonte; ++t) {
    Foto foto{};
    for (size_t i = 0; i < size_t(kNumPinchos); ++i) {
      foto.golpea[i] = kPinchosNivel18[i].golpe > 0 && !e[i].retroceso;
      pasoPincho(kPinchosNivel18[i], e[i]);
      foto.y[i] = static_cast<float>(e[i].y);
      foto.cuerpo[i] = kPinchosNivel18[i].golpe <= 0 || e[i].cuerpo;
    }
    fotos.push_back(foto);
  }
  auto mata = [&](const Foto& foto, float px, float py) {
    for (size_t i = 0; i < size_t(kNumPinchos); ++i) {
      const float sx = (kPinchosNivel18[i].tile.x - 0.5f) * 32, sy = foto.y[i];
      if (foto.golpea[i] && px >= sx - 20 - kMargen && px <= sx + 22 + kMargen && std::fabs(py - sy) <= 16 + kMargen)
        return true;
    }
    return false;
  };
  auto choca = [&](const Foto& foto, size_t i, float x, float y) {
    const float sx = (kPinchosNivel18[i].tile.x - 0.5f) * 32;
    return foto.cuerpo[i] && std::fabs(x - sx) < 32 - kRoce && std::fabs(y - foto.y[i]) < 32 - kRoce;
  };
  // Where the physics leaves him after a step from (x, y) to (px, py): held
  // flush by the gallery's walls and by any body he walks into; nothing
  // when he would end inside a body.
  auto tras = [&](const Foto& foto, float x, float y, float px, float py, float& ox, float& oy) {
    ox = px;
    oy = std::clamp(py, kArriba, kAbajo);
    for (size_t i = 0; i < size_t(kNumPinchos); ++i) {
      if (!choca(foto, i, ox, oy)) continue;
      const float sx = (kPinchosNivel18[i].tile.x - 0.5f) * 32, sy = foto.y[i];
      if (px > x && x <= sx - 32 + kRoce) {
        ox = sx - 32;
      } else if (px < x && x >= sx + 32 - kRoce) {
        ox = sx + 32;
      } else if (py > y && y <= sy - 32 + kRoce) {
        oy = sy - 32;
      } else if (py < y && y >= sy + 32 - kRoce) {
        oy = sy + 32;
      }
    }
    for (size_t i = 0; i < size_t(kNumPinchos); ++i)
      if (choca(foto, i, ox, oy)) return false;
    return true;
  };
  struct Nodo {
    float x, y;
    int padre;
    int flecha;
  };
  // Places a quarter of a pixel apart count as one, and a place more than
  // five tiles behind the furthest one reached by then is given up: the way
  // is planned in good time, not perfectly.
  auto clave = [](float x, float y) {
    return (static_cast<int64_t>(std::lround(x * 4)) << 20) ^ static_cast<int64_t>(std::lround(y * 4));
  };
  constexpr float kAtras = 160;
  std::vector<std::vector<Nodo>> capas{{{x0, y0, -1, 0}}};
  const float dx[5] = {0, speed, -speed, 0, 0}, dy[5] = {0, 0, 0, speed, -speed};
  LugaresVistos vistos;
  for (int t = 0; t < horizonte; ++t) {
    const auto& capa = capas.back();
    std::vector<Nodo> siguiente;
    siguiente.reserve(capa.size() + capa.size() / 2 + 16);
    vistos.nuevaCapa(capa.size() + capa.size() / 2);
    float delante = 0;
    for (const Nodo& n : capa) delante = std::max(delante, n.x);
    for (int k = 0; k < static_cast<int>(capa.size()); ++k) {
      const Nodo& n = capa[size_t(k)];
      if (n.x < delante - kAtras) continue;
      for (int a = 0; a < 5; ++a) {
        // The kill test sees him where his step puts him; then the gallery's
        // walls hold him on its rows.
        const float px = n.x + dx[a], py = n.y + dy[a];
        float x = 0, y = 0;
        if (px < 48 || mata(fotos[size_t(t)], px, py)) continue;
        if (!tras(fotos[size_t(t)], n.x, n.y, px, py, x, y)) continue;
        if (a != 0 && x == n.x && y == n.y) continue;   // held where he stands: as well wait
        if (!vistos.anadir(clave(x, y))) continue;
        siguiente.push_back({x, y, k, a});
        if (x >= kMeta) {
          capas.push_back(std::move(siguiente));
          std::vector<PasoPlan> plan;
          int idx = static_cast<int>(capas.back().size()) - 1;
          for (size_t c = capas.size() - 1; c > 0; --c) {
            const Nodo& m = capas[c][size_t(idx)];
            plan.push_back({m.flecha, m.x, m.y});
            idx = m.padre;
          }
          return {plan.rbegin(), plan.rend()};
        }
      }
    }
    if (siguiente.empty()) return {};
    capas.push_back(std::move(siguiente));
  }
  return {};
}

inline bool jugarLevel18(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  auto h = f.heroe();
  const float speed = static_cast<float>(f.game().Speed);
  static const char* const kFlechas[5] = {"", "flechaDerecha", "flechaIzquierda", "flechaAbajo", "flechaArriba"};
  LecturaPinchos lectura;
  lectura.leer(f);
  f.step();   // a frame to see which way each spike moves
  lectura.leer(f);
  int planes = 0;
  const int frame0 = pf::Engine::frame();
  while (!f.over() && h->x < 912) {
    std::vector<PasoPlan> plan = planearGaleria(h->x, h->y, speed, lectura.estados());
    if (plan.empty()) {
      ADD_FAILURE() << "level18: no way past the spikes from (" << h->x << ", " << h->y << ")";
      f.lift();
      return false;
    }
    if (++planes > 40) {
      ADD_FAILURE() << "level18: the hero keeps straying from the plan";
      return false;
    }
    for (const PasoPlan& p : plan) {
      if (p.flecha == 0) {
        f.lift();
      } else {
        f.fingerOn(kFlechas[p.flecha]);
      }
      f.step();
      lectura.leer(f);
      if (f.over()) break;
      if (std::fabs(h->x - p.x) > 0.3f || std::fabs(h->y - p.y) > 0.5f) break;   // plan again from here
    }
  }
  f.lift();
  std::printf("  level18: past the spikes in %.1f s (%d plans)\n", (pf::Engine::frame() - frame0) / 30.0, planes);
  if (!f.over() && !andar(f, false, 160)) return false;
  if (!f.over()) andar(f, true, 1040);
  return f.terminado_ && f.game().HP > 0 && f.asked("level19");
}

}  // namespace ostrevia::testing
