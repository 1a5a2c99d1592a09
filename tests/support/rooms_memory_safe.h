// The colour-memory room (level25) and the safe room (level26) played the
// way a player plays them, for the stage's play-throughs: each function
// plays the running room from its build with the route player's fingers
// (the pad on finger 1, the action and digit buttons on finger 2) and
// returns true once the exit crystal is taken. level25's must start within
// two seconds of the room's build (the fade in is 800 ms), while the
// colours still show.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "support/stage3_routes.h"

namespace ostrevia::testing {

// One press and release of a shown button with the second finger.
inline void pulsar(Stage3Fixture& f, const std::string& title) {
  f.pressTitle(title, 2);
  f.step();
  f.releaseTitle(title, 2);
  f.step();
}

// Walks the hero to a map point with full steps of the pad alone (these
// rooms hide the attack button that the route player slows down with):
// along the fewest-turns way of open tiles, each leg lined up across first
// (a few pixels inside the tile he stands on), then walked along. Every
// passage on these rooms' ways is two tiles wide: where a leg runs along a
// wall on one side, he lines up a little off the tile's middle toward the
// open side, so that his body clears the wall's corner. False when he is
// held up or the time runs out.
inline bool caminar(Stage3Fixture& f, Point goal, int maxFrames = 900) {
  auto h = f.heroe();
  std::vector<Point> legs =
      f.plan(Stage3Fixture::tileOf(h->x), Stage3Fixture::tileOf(h->y), Stage3Fixture::tileOf(goal.x),
             Stage3Fixture::tileOf(goal.y));
  if (legs.empty()) legs.push_back(goal);
  legs.back() = goal;
  const float tol = Stage3Fixture::kTol;
  int frames = 0;
  auto walk = [&](bool alongX, float target) {
    int still = 0;
    while (!f.over()) {
      const float e = target - (alongX ? h->x : h->y);
      if (std::fabs(e) <= tol) return true;
      if (++frames > maxFrames || still > 15) return false;
      const float x0 = h->x, y0 = h->y;
      f.fingerOn(alongX ? (e > 0 ? "flechaDerecha" : "flechaIzquierda") : (e > 0 ? "flechaAbajo" : "flechaArriba"));
      f.step();
      still = std::fabs(h->x - x0) + std::fabs(h->y - y0) < 0.5f ? still + 1 : 0;
    }
    return true;
  };
  // Whether a wall stands beside any of a leg's tiles on the side `side` (-1, +1).
  auto sideBlocked = [&](bool alongX, Point from, Point to, int side) {
    int ax = Stage3Fixture::tileOf(from.x), ay = Stage3Fixture::tileOf(from.y);
    const int bx = Stage3Fixture::tileOf(to.x), by = Stage3Fixture::tileOf(to.y);
    for (;;) {
      if (alongX ? !f.open(ax, ay + side) : !f.open(ax + side, ay)) return true;
      if (ax == bx && ay == by) return false;
      if (alongX) ax += bx > ax ? 1 : -1;
      else ay += by > ay ? 1 : -1;
    }
  };
  for (const Point& w : legs) {
    const bool alongX = std::fabs(w.x - h->x) >= std::fabs(w.y - h->y);
    const Point from{alongX ? h->x : w.x, alongX ? w.y : h->y};
    const bool minus = sideBlocked(alongX, from, w, -1), plus = sideBlocked(alongX, from, w, +1);
    const float lean = minus == plus ? 0 : minus ? tol : -tol;
    const float across = (alongX ? w.y : w.x) + (&w == &legs.back() ? 0 : lean);
    if (!walk(!alongX, across) || !walk(alongX, alongX ? w.x : w.y)) {
      f.lift();
      f.step();
      ADD_FAILURE() << f.room_->config().nombreNivel << ": held up at (" << h->x << ", " << h->y
                    << ") on the way to (" << goal.x << ", " << goal.y << ")";
      return false;
    }
  }
  f.lift();
  f.step();
  return true;
}

// Onto the shown exit crystal, and a moment there for its pick-up.
inline bool tomarSalida(Stage3Fixture& f) {
  auto c = f.room()->crystal();
  if (!caminar(f, {c->x, c->y})) return false;
  for (int i = 0; i < 10 && !f.over(); ++i) f.step();
  if (!f.over()) ADD_FAILURE() << f.room_->config().nombreNivel << ": the hero stands on the exit crystal and it is not taken";
  return f.over() && f.terminada() && f.game().HP > 0;
}

// The colour a ball shows, as a code (green 1 ... violet 5, black 6); 0 when
// the ball does not show.
inline int colorDeBola(Stage3Fixture& f, int i) {
  static const std::array<const char*, 7> kColores = {"", "verde", "rojo", "azul", "amarillo", "violeta", "negra"};
  auto b = f.sprite("Bola[" + std::to_string(i) + "]");
  if (!b) return 0;
  for (int c = 1; c <= 6; ++c)
    if (b->sequence() == kColores[static_cast<size_t>(c)]) return c;
  return 0;
}

// level25: the five colours read while they show; the walk to the first
// ball, where the player waits for the dark if it has not come yet; each
// ball dialled as many presses as its colour's number (black turns green
// first); then the crystal.
inline bool jugarLevel25(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  std::array<int, 5> colores{};
  for (int i = 1; i <= 5; ++i) {
    colores[static_cast<size_t>(i - 1)] = colorDeBola(f, i);
    const int c = colores[static_cast<size_t>(i - 1)];
    if (c < 1 || c > 5) {
      ADD_FAILURE() << "level25: ball " << i << " shows no colour to remember (code " << c << ")";
      return false;
    }
    f.shut_.push_back(f.sprite("Bola[" + std::to_string(i) + "]"));
  }
  auto todasNegras = [&] {
    for (int i = 1; i <= 5; ++i)
      if (colorDeBola(f, i) != 6) return false;
    return true;
  };
  for (int i = 1; i <= 5 && !f.over(); ++i) {
    auto b = f.sprite("Bola[" + std::to_string(i) + "]");
    if (!caminar(f, {b->x, b->y + 32})) return false;
    if (i == 1)
      for (int k = 0; k < 90 && !todasNegras() && !f.over(); ++k) f.step();
    for (int k = 0; k < colores[static_cast<size_t>(i - 1)] && !f.over(); ++k) pulsar(f, "botonAccion");
    if (colorDeBola(f, i) != colores[static_cast<size_t>(i - 1)]) {
      ADD_FAILURE() << "level25: ball " << i << " dialled to code " << colorDeBola(f, i) << ", not "
                    << colores[static_cast<size_t>(i - 1)] << "; hero at (" << f.heroe()->x << ", " << f.heroe()->y
                    << ")";
      return false;
    }
  }
  f.step();
  if (!f.over() && !f.room()->crystal()->isVisible) {
    ADD_FAILURE() << "level25: every ball dialled back and no crystal shows";
    return false;
  }
  return tomarSalida(f);
}

// level26: up below the safe, the panel opened, each digit turned on to
// the combination's (the buttons only count up), the panel closed, then
// the crystal.
inline bool jugarLevel26(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  auto caja = f.sprite("Caja");
  if (!caja) {
    ADD_FAILURE() << "level26: no safe shows";
    return false;
  }
  f.shut_.push_back(caja);
  if (!caminar(f, {caja->x, caja->y + 32})) return false;
  pulsar(f, "botonAccion");
  if (!f.find("cajaFuerte")) {
    ADD_FAILURE() << "level26: the panel does not open with the hero at (" << f.heroe()->x << ", " << f.heroe()->y
                  << ")";
    return false;
  }
  const std::array<int, 4> combinacion = f.game().combinacionCajaFuerte;
  for (int i = 1; i <= 4 && !f.over(); ++i) {
    const std::string n = '[' + std::to_string(i) + ']';
    const int shown = std::stoi(f.textOf("textosCaja" + n));
    for (int k = 0; k < (combinacion[static_cast<size_t>(i - 1)] - shown + 10) % 10; ++k) pulsar(f, "botonesCaja" + n);
  }
  pulsar(f, "botonAccion");
  if (!f.over() && !f.room()->crystal()->isVisible) {
    ADD_FAILURE() << "level26: the safe closed on the combination and no crystal shows";
    return false;
  }
  return tomarSalida(f);
}

}  // namespace ostrevia::testing
