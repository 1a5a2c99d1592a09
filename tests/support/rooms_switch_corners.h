// level22 and level24 as a player plays them, for the stage's play-throughs:
// each function plays the running room from its build with the fingers on
// the real pad and attack button (Stage3Fixture's route player) and returns
// true once its exit crystal is taken.
//
// level22: the time crystal on the street, up the west lane to the switch,
// which the sword breaks as soon as it is within reach, then back down and
// over the bridge it lays to the crystal. The closed bridge pieces count as
// walls for the planner while they hold their bodies.
//
// level24: the player does not know the corner. He searches the way a
// player would: the nearest corner first (by the walk along the streets),
// then the nearest one left, until the crystal is taken. He walks the
// middle lines of the town's streets (Calles24), not the route player's
// planned legs: those line the hero up with the attack button held, which
// this room hides, and the flame stands across two columns, so that no tile
// of the planner's holds it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/stage3_routes.h"
#include "support/walk.h"

namespace ostrevia::testing {

// level22's six bridge pieces on the map's `terreno` layer, hidden or not,
// in the order they were laid out.
inline std::vector<pf::SpritePtr> piezasPuente(const LevelScene& room) {
  std::vector<pf::SpritePtr> out;
  pf::Group* terreno = room.map() ? room.map()->layer("terreno") : nullptr;
  if (!terreno) return out;
  for (const auto& c : terreno->children())
    if (c->title == "Puente") out.push_back(std::dynamic_pointer_cast<pf::Sprite>(c));
  return out;
}

inline bool jugarLevel22(Stage3Fixture& f) {
  if (!f.beginRoute()) return false;
  for (const auto& p : piezasPuente(*f.room_))
    if (pf::Physics::hasBody(p)) f.shut_.push_back(p);
  const std::vector<Parada> toSwitch = {cristal("CrystalTime"), ir(9, 4)};
  if (!f.playStops(toSwitch, 0, toSwitch.size())) return false;
  // At the switch: the sword until it is broken (the route player has
  // mostly done it on the way in).
  auto broken = [&] { return f.fight() && f.numEnemigos() >= 1 && !f.fight()->foes().alive(1); };
  for (int i = 0; i < 3 && !broken() && !f.over(); ++i) {
    f.fingerOn("flechaDerecha");
    f.step();
    f.lift();
    f.fightOff(120);
  }
  if (!broken()) {
    ADD_FAILURE() << "level22: the switch still stands, hero at (" << f.heroe()->x << ", " << f.heroe()->y << ")";
    return false;
  }
  const std::vector<Parada> toCrystal = {salida()};
  return f.playStops(toCrystal, 0, toCrystal.size()) && f.over() && f.terminada() && f.game().HP > 0;
}

// level24's streets as the player walks them: the middle lines of its
// two-tile streets (the lanes A to D at x 64, 384, 896, 1216; the top,
// upper, lower and bottom streets at y 64, 288, 608, 832) where they meet,
// and the ways between those points that no house, pond or railing cuts.
// The hero leaves the flame by the lower street's middle (640, 608).
struct Calles24 {
  enum Nodo { AT, AU, AL, AB, BT, BU, BL, BB, M, CU, CL, CB, DT, DU, DL, DB, kNodos };
  static constexpr std::array<Point, kNodos> kSitios{{{64, 64},   {64, 288},   {64, 608},   {64, 832},
                                                      {384, 64},  {384, 288},  {384, 608},  {384, 832},
                                                      {640, 608}, {896, 288},  {896, 608},  {896, 832},
                                                      {1216, 64}, {1216, 288}, {1216, 608}, {1216, 832}}};
  static constexpr std::array<std::pair<Nodo, Nodo>, 19> kTramos{{
      {AT, BT}, {AU, AL}, {AU, BU}, {AL, BL}, {AB, BB},   // lane A is cut by houses above and below
      {BT, BU}, {BU, BL}, {BL, BB}, {BU, CU}, {BL, M},    // lane B runs the whole height
      {M, CL},  {CU, CL}, {CL, CB}, {CB, DB}, {CU, DU},   // the railing cuts the bottom street at B-C
      {CL, DL}, {DT, DU}, {DU, DL}, {DL, DB}}};
  // The corners by their number (1 bottom right, 2 top right, 3 top left,
  // 4 bottom left) and the street point each is reached from.
  static constexpr std::array<Point, 4> kEsquinas{{{1232, 848}, {1232, 48}, {48, 48}, {48, 848}}};
  static constexpr std::array<Nodo, 4> kAcceso{{DB, DT, AT, AB}};

  static float largo(Point a, Point b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y); }
  // The street points from `from` to `to`, both included, by the shortest way.
  static std::vector<Nodo> camino(Nodo from, Nodo to, float* length = nullptr) {
    std::array<float, kNodos> d;
    std::array<int, kNodos> prev;
    std::array<bool, kNodos> done{};
    d.fill(1e9f);
    prev.fill(-1);
    d[from] = 0;
    for (int round = 0; round < kNodos; ++round) {
      int u = -1;
      for (int i = 0; i < kNodos; ++i)
        if (!done[size_t(i)] && (u < 0 || d[size_t(i)] < d[size_t(u)])) u = i;
      done[size_t(u)] = true;
      for (auto [a, b] : kTramos)
        for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
          if (x != u) continue;
          const float nd = d[size_t(u)] + largo(kSitios[size_t(x)], kSitios[size_t(y)]);
          if (nd < d[size_t(y)]) d[size_t(y)] = nd, prev[size_t(y)] = u;
        }
    }
    if (length) *length = d[to];
    std::vector<Nodo> out;
    for (int n = to; n >= 0; n = prev[size_t(n)]) out.insert(out.begin(), Nodo(n));
    return out;
  }
};

inline bool jugarLevel24(Stage3Fixture& f) {
  using C = Calles24;
  if (!f.beginRoute()) return false;
  // Down off the flame's dais to the lower street.
  C::Nodo here = C::M;
  if (!andarA(f, C::kSitios[C::M])) return false;
  std::array<bool, 4> seen{};
  for (int tries = 0; tries < 4 && !f.over(); ++tries) {
    int next = -1;
    float best = 0;
    for (int k = 0; k < 4; ++k) {
      float d = 0;
      C::camino(here, C::kAcceso[size_t(k)], &d);
      if (!seen[size_t(k)] && (next < 0 || d < best)) next = k, best = d;
    }
    seen[size_t(next)] = true;
    std::printf("  level24: to the corner (%g, %g)\n", C::kEsquinas[size_t(next)].x, C::kEsquinas[size_t(next)].y);
    for (C::Nodo n : C::camino(here, C::kAcceso[size_t(next)]))
      if (!andarA(f, C::kSitios[n])) return false;
    here = C::kAcceso[size_t(next)];
    // Into the corner to look, and back to the street.
    if (!andarA(f, C::kEsquinas[size_t(next)]) || !andarA(f, C::kSitios[here])) return false;
  }
  return f.over() && f.terminada() && f.game().HP > 0;
}

}  // namespace ostrevia::testing
