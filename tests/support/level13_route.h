// level13 as a player plays it, for its own scenarios and the stage's
// play-through: one finger on the arrow pad, steered by the ball he sees.
// Each push runs until the ball stands still against the wall that stops
// it; between pushes he steps clear of the ball and walks into a wall to
// line up behind it, as a thumb on a phone does. Right along the start row
// (over the time crystal) to the rock, up the gully to the cliff, right
// along the terrace to the east wall, up the east gully onto the hexagram;
// then up into the lane and west along it into the exit crystal.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/stage3_routes.h"

namespace ostrevia::testing {

struct PasoBola {
  enum Hasta {
    BolaQuieta,   // push: until the ball stands still (or is gone)
    Pared,        // walk: until a wall stops him
    Despejado,    // step aside: until his body is clear of the ball's on this axis
  };
  const char* flecha;
  Hasta hasta;
};

inline const std::vector<PasoBola> kLevel13Empujes = {
    {"flechaDerecha", PasoBola::BolaQuieta},   // along the start row to the rock
    {"flechaAbajo", PasoBola::Despejado},      // a row down, right under the rock
    {"flechaDerecha", PasoBola::Pared},
    {"flechaArriba", PasoBola::BolaQuieta},    // up the gully to the cliff
    {"flechaIzquierda", PasoBola::Pared},      // back against the gully's west wall
    {"flechaArriba", PasoBola::Pared},         // up to the cliff, on the ball's row
    {"flechaDerecha", PasoBola::BolaQuieta},   // along the terrace to the east wall
    {"flechaAbajo", PasoBola::Despejado},
    {"flechaDerecha", PasoBola::Pared},
    {"flechaArriba", PasoBola::BolaQuieta},    // up the east gully onto the hexagram
};

// One step of the ball route: holds the arrow until its end is reached;
// false when it is not within maxFrames.
inline bool pasoBola(Stage3Fixture& f, const PasoBola& p, int maxFrames = 450) {
  auto h = f.heroe();
  auto bola = f.sprite("Box1");   // the shown ball
  if (!bola) return false;
  const bool vertical = p.flecha == std::string("flechaArriba") || p.flecha == std::string("flechaAbajo");
  auto despejado = [&] {
    // His 32 px body off the ball's 14 px on the axis he walks, a pixel to spare.
    return (vertical ? std::fabs(h->y - bola->y) : std::fabs(h->x - bola->x)) >= 16 + 7 + 1;
  };
  // What he watches: the ball while he pushes it, himself while he walks.
  const pf::SpritePtr visto = p.hasta == PasoBola::BolaQuieta ? bola : h;
  bool empezo = p.hasta == PasoBola::Pared;   // a push counts once the ball has rolled
  int quieto = 0;
  bool hecho = false;
  for (int i = 0; i < maxFrames && !f.over() && !hecho; ++i) {
    if (p.hasta == PasoBola::Despejado && despejado()) break;
    const float x0 = visto->x, y0 = visto->y;
    f.fingerOn(p.flecha);
    f.step();
    if (!bola->isVisible) break;   // it lit the hexagram
    const bool moved = std::fabs(visto->x - x0) + std::fabs(visto->y - y0) >= 0.05f;
    empezo = empezo || moved;
    quieto = moved ? 0 : quieto + 1;
    hecho = p.hasta != PasoBola::Despejado && empezo && quieto >= 3;
  }
  f.lift();
  f.step();
  return hecho || !bola->isVisible || (p.hasta == PasoBola::Despejado && despejado());
}

// Holds an arrow until the hero's coordinate on its axis reaches `hasta`
// (or the room is over); false when not within maxFrames.
inline bool andarHasta(Stage3Fixture& f, const char* flecha, float hasta, int maxFrames = 600) {
  auto h = f.heroe();
  const bool vertical = flecha == std::string("flechaArriba") || flecha == std::string("flechaAbajo");
  const bool menos = flecha == std::string("flechaArriba") || flecha == std::string("flechaIzquierda");
  auto llegado = [&] {
    const float v = vertical ? h->y : h->x;
    return menos ? v <= hasta : v >= hasta;
  };
  for (int i = 0; i < maxFrames && !f.over() && !llegado(); ++i) {
    f.fingerOn(flecha);
    f.step();
  }
  f.lift();
  f.step();
  return f.over() || llegado();
}

// Plays the running level13 from its build; true once its exit crystal is
// taken.
inline bool jugarLevel13(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  for (size_t k = 0; k < kLevel13Empujes.size(); ++k) {
    if (f.over()) break;
    if (!pasoBola(f, kLevel13Empujes[k])) {
      auto b = f.sprite("Box1");
      ADD_FAILURE() << "level13: ball step " << k << " did not end; hero at (" << f.heroe()->x << ", "
                    << f.heroe()->y << "), ball at (" << (b ? b->x : -1) << ", " << (b ? b->y : -1) << ")";
      return false;
    }
  }
  auto crystal = f.room()->crystal();
  if (!crystal->isVisible) {
    auto b = f.sprite("Box1");
    ADD_FAILURE() << "level13: the crystal did not show; ball at (" << (b ? b->x : -1) << ", " << (b ? b->y : -1)
                  << ")";
    return false;
  }
  // Up out of the east gully into the lane (his body off the cliff below),
  // then west along it into the crystal.
  if (!andarHasta(f, "flechaArriba", 108) || !andarHasta(f, "flechaIzquierda", crystal->x)) return false;
  for (int i = 0; i < 30 && !f.over(); ++i) f.step();
  return f.over() && f.terminada() && f.game().HP > 0;
}

}  // namespace ostrevia::testing
