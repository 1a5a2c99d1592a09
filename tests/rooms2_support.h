// Shared helpers of the scenario tests of level6, level7, level9 and the
// stage play-through: a death answered YES, the rooms as their own classes,
// and a player's way through level6.
#pragma once

#include <algorithm>
#include <string>

#include "level_support.h"
#include "levels/rooms/level6.h"
#include "levels/rooms/level7.h"
#include "levels/rooms/level9.h"

namespace ostrevia::testing {

class RoomsFixture : public LevelFixture {
 protected:
  template <class R>
  R* roomAs() {
    return dynamic_cast<R*>(pf::SceneManager::current());
  }
  void waitForPrompt() {
    for (int i = 0; i < 90 && !find("continueSiButton"); ++i) step();
    ASSERT_TRUE(find("continueSiButton")) << "no continue prompt";
  }
  // Answers YES on the shown prompt and steps until the room runs afresh.
  LevelScene* answerYes() {
    LevelScene* before = room();
    const pf::OwnerId owner = before ? before->ownerId() : 0;
    tapTitle("continueSiButton");
    return nextVisit(owner);
  }
  // level6 as a player who does not know the drawn doors: at each wall he
  // walks up to it, goes to its nearer end and along the doors until one
  // opens, then through it; last up the middle to the crystal. True once the
  // crystal is taken.
  bool playLevel6() {
    auto* r = roomAs<Level6Scene>();
    if (!r) return false;
    constexpr int kFirst[4] = {1, 4, 8, 13}, kLast[4] = {3, 7, 12, 18};
    for (int fila = 0; fila < 4; ++fila) {
      const float lineY = r->puerta(kFirst[fila])->y + 32;   // pressed against the wall
      if (!walkTo({heroe()->x, lineY})) return false;
      const float left = r->puerta(kFirst[fila])->x, right = r->puerta(kLast[fila])->x;
      const bool fromLeft = std::fabs(heroe()->x - left) <= std::fabs(heroe()->x - right);
      if (!walkTo({fromLeft ? left : right, lineY})) return false;
      int opened = 0;
      for (int i = 0; i < 200 && !opened; ++i) {
        for (int n = kFirst[fila]; n <= kLast[fila]; ++n)
          if (!pf::Physics::hasBody(r->puerta(n))) opened = n;
        if (!opened) {
          fingerOn(fromLeft ? "flechaDerecha" : "flechaIzquierda");
          step();
        }
      }
      lift();
      if (!opened) {
        ADD_FAILURE() << "no door of wall " << fila + 1 << " opened; hero at " << heroe()->x << ", " << heroe()->y;
        return false;
      }
      const float nextY = fila < 3 ? r->puerta(kFirst[fila + 1])->y + 32 : 256;
      if (!walkTo({r->puerta(opened)->x, heroe()->y}) || !walkTo({r->puerta(opened)->x, nextY})) return false;
    }
    if (!walkTo({240, 256})) return false;
    fingerOn("flechaArriba");
    for (int i = 0; i < 90 && !r->finNivel(); ++i) step();
    lift();
    return r->finNivel();
  }
  // Waits on the near side of a rock run until crossing it at x is safe: the
  // rock has passed him, or is far enough east not to reach him before he is
  // over (the run is about 56 px deep: 14 frames at 4 px a frame).
  void waitForRock(int n, float x) {
    auto* r = roomAs<Level7Scene>();
    for (int i = 0; i < 300; ++i) {
      const auto& rock = r->roca(n);
      if (rock.x < x - 24 || rock.x - r->rocaSpeed(n) * 20 > x + 24) return;
      step();
    }
  }
  // level7: the time crystal, down across the upper run to the landing, east
  // along it, down across the lower run into the gallery, west to the exit
  // crystal. True once it is taken.
  bool playLevel7() {
    auto* r = roomAs<Level7Scene>();
    if (!r) return false;
    if (!walkPath({{176, 64}, {176, 96}, {288, 96}, {288, 144}})) return false;
    waitForRock(1, 288);
    if (!walkPath({{288, 256}, {448, 256}})) return false;
    waitForRock(2, 448);
    if (!walkPath({{448, 416}, {200, 416}})) return false;
    fingerOn("flechaIzquierda");
    for (int i = 0; i < 30 && !r->finNivel(); ++i) step();
    lift();
    return r->finNivel() && game().HP > 0;
  }
  // level9: runs a clockwise loop round the vault, ahead of the slower Death
  // figure, until the crystal shows; then, whenever a dash to it (along x
  // then y, or y then x) played forward against the figure's chase is safe,
  // takes it. True once it is taken, alive.
  bool playLevel9(double* closest = nullptr, const std::string& shot = "", int shotFrame = 0) {
    auto* r = roomAs<Level9Scene>();
    if (!r) return false;
    const Point loop[] = {{560, 160}, {80, 160}, {80, 480}, {560, 480}};
    int next = 3;
    Point target{560, heroe()->y};
    bool dashing = false;
    double nearest = 1e9;
    for (int frame = 0; frame < 2400 && !r->finNivel(); ++frame) {
      auto h = heroe();
      auto m = r->laMuerte();
      nearest = std::min(nearest, std::hypot(double(h->x - m->x), double(h->y - m->y)));
      if (!shot.empty() && frame == shotFrame) screenshot(shot);
      auto c = r->crystalAparece() ? find("Crystal") : nullptr;
      if (c && !dashing) {
        for (bool xFirst : {true, false}) {
          if (!safeDash(h->x, h->y, m->x, m->y, c->x, c->y, xFirst)) continue;
          dashing = true;
          target = xFirst ? Point{c->x, h->y} : Point{h->x, c->y};
          next = -1;
          break;
        }
      }
      const float dx = target.x - h->x, dy = target.y - h->y;
      if (std::fabs(dx) <= 2 && std::fabs(dy) <= 2) {
        if (dashing) {
          target = {c->x, c->y};
        } else {
          target = loop[next];
          next = (next + 1) % 4;
        }
        if (std::fabs(target.x - h->x) <= 2 && std::fabs(target.y - h->y) <= 2) {
          fingerOn("flechaArriba");   // on the crystal's spot: one more step in
          step();
        }
        continue;
      }
      fingerOn(std::fabs(dx) > 2 ? (dx > 0 ? "flechaDerecha" : "flechaIzquierda")
                                 : (dy > 0 ? "flechaAbajo" : "flechaArriba"));
      step();
    }
    lift();
    if (closest) *closest = nearest;
    return r->finNivel() && game().HP > 0;
  }
  // Whether a dash from the hero to a crystal, along one axis and then the
  // other at 4 px a frame, gets into its pick-up box before the figure,
  // stepping as it does, comes within a few frames of catching him.
  static bool safeDash(float hx, float hy, float mx, float my, float cx, float cy, bool xFirst) {
    const float s = 2.8f;
    auto toward = [](float& v, float goal) { v += goal > v ? std::min(4.0f, goal - v) : -std::min(4.0f, v - goal); };
    for (int f = 0; f < 300; ++f) {
      const bool xDone = std::fabs(hx - cx) < 0.5f, yDone = std::fabs(hy - cy) < 0.5f;
      if ((xFirst && !xDone) || yDone) toward(hx, cx); else toward(hy, cy);
      if (hx >= cx - 16 && hx <= cx + 16 && hy >= cy - 42 && hy <= cy + 32) return true;
      if (hx < mx - 32) mx -= s;
      else if (hx > mx + 32) mx += s;
      else if (hy <= my - 32) my -= s;
      else if (hy >= my + 32) my += s;
      else if (hx != mx) {
        mx += hx < mx ? -s : s;
        my += hy <= my ? -s : s;
      }
      if (std::fabs(hx - mx) <= 32 && std::fabs(hy - my) <= 40) return false;
    }
    return false;
  }
  // Places the hero (a jump, not a walk) and runs one frame.
  void placeHero(float x, float y) {
    heroe()->x = x;
    heroe()->y = y;
    step();
  }
};

}  // namespace ostrevia::testing
