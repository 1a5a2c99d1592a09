// The trap rooms of stage one (level6, level7, level9) as a player plays
// them, for the room scenarios and the stage play-through: a mixin over the
// level fixture (or the stage fixture built on it), walking with its finger
// on the arrow pad (touch id 1).
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level_support.h"
#include "levels/level_scene.h"
#include "levels/rooms/level6.h"
#include "levels/rooms/level7.h"
#include "levels/rooms/level9.h"
#include "platform/platform.h"

namespace ostrevia::testing {

// Base is the level fixture or one built on it: the trap players walk with
// its finger on the arrow pad and its Point walker.
template <class Base>
class TrapRooms : public Base {
 protected:
  // Holds an arrow until the room is over (its crystal taken); true then.
  bool pushUntilWon(const std::string& arrow, int maxFrames = 90) {
    LevelScene* r = this->room();
    if (!r) return false;
    this->holdUntilWon(arrow, maxFrames);
    return r->finNivel();
  }

  // level6 as a player who does not know the drawn doors: at each wall he
  // walks up to it, goes to its nearer end and along the doors until one
  // opens, then through it; last up the middle to the crystal. True once the
  // crystal is taken.
  bool playLevel6() {
    auto* r = this->template roomAs<Level6Scene>();
    if (!r) return false;
    constexpr int kFirst[4] = {1, 4, 8, 13}, kLast[4] = {3, 7, 12, 18};
    for (int fila = 0; fila < 4; ++fila) {
      const float lineY = r->puerta(kFirst[fila])->y + 32;   // pressed against the wall
      if (!this->walkTo({this->heroe()->x, lineY})) return false;
      const float left = r->puerta(kFirst[fila])->x, right = r->puerta(kLast[fila])->x;
      const bool fromLeft = std::fabs(this->heroe()->x - left) <= std::fabs(this->heroe()->x - right);
      if (!this->walkTo({fromLeft ? left : right, lineY})) return false;
      int opened = 0;
      for (int i = 0; i < 200 && !opened; ++i) {
        for (int n = kFirst[fila]; n <= kLast[fila]; ++n)
          if (!pf::Physics::hasBody(r->puerta(n))) opened = n;
        if (!opened) {
          this->fingerOn(fromLeft ? "flechaDerecha" : "flechaIzquierda");
          this->step();
        }
      }
      this->lift();
      if (!opened) {
        ADD_FAILURE() << "no door of wall " << fila + 1 << " opened; hero at " << this->heroe()->x << ", " << this->heroe()->y;
        return false;
      }
      const float nextY = fila < 3 ? r->puerta(kFirst[fila + 1])->y + 32 : 256;
      if (!this->walkTo({r->puerta(opened)->x, this->heroe()->y}) || !this->walkTo({r->puerta(opened)->x, nextY})) return false;
    }
    if (!this->walkTo({240, 256})) return false;
    this->fingerOn("flechaArriba");
    for (int i = 0; i < 90 && !r->finNivel(); ++i) this->step();
    this->lift();
    return r->finNivel();
  }
  // Waits on the near side of a rock run until crossing it at x is safe: the
  // rock has passed him, or is far enough east not to reach him before he is
  // over (the run is about 56 px deep: 14 frames at 4 px a frame).
  void waitForRock(int n, float x) {
    auto* r = this->template roomAs<Level7Scene>();
    for (int i = 0; i < 300; ++i) {
      const auto& rock = r->roca(n);
      if (rock.x < x - 24 || rock.x - r->rocaSpeed(n) * 20 > x + 24) return;
      this->step();
    }
  }
  // level7: the time crystal, down across the upper run to the landing, east
  // along it, down across the lower run into the gallery, west to the exit
  // crystal. True once it is taken.
  bool playLevel7() {
    auto* r = this->template roomAs<Level7Scene>();
    if (!r) return false;
    if (!this->walkPath({{176, 64}, {176, 96}, {288, 96}, {288, 144}})) return false;
    waitForRock(1, 288);
    if (!this->walkPath({{288, 256}, {448, 256}})) return false;
    waitForRock(2, 448);
    if (!this->walkPath({{448, 416}, {200, 416}})) return false;
    this->fingerOn("flechaIzquierda");
    for (int i = 0; i < 30 && !r->finNivel(); ++i) this->step();
    this->lift();
    return r->finNivel() && this->game().HP > 0;
  }
  // level9: keeps away from the slower Death figure by running round a
  // rectangle in the open middle of the vault, turning back whenever the
  // other way round keeps him farther from it (the figure's chase played
  // forward); once the crystal shows, dashes to it as soon as a dash played
  // forward is safe. True once it is taken, alive.
  bool playLevel9(double* closest = nullptr, const std::string& shot = "", int shotFrame = 0) {
    auto* r = this->template roomAs<Level9Scene>();
    if (!r) return false;
    double nearest = 1e9;
    int dir = 1;               // +1 and -1: the two ways round
    bool onLoop = false, dashing = false;
    Point dash{0, 0};
    for (int frame = 0; frame < 2400 && !r->finNivel(); ++frame) {
      auto h = this->heroe();
      auto m = r->laMuerte();
      nearest = std::min(nearest, std::hypot(double(h->x - m->x), double(h->y - m->y)));
      if (!shot.empty() && frame == shotFrame) this->screenshot(shot);
      auto c = r->crystalAparece() ? this->find("Crystal") : nullptr;
      if (c && !dashing) {
        for (bool xFirst : {true, false}) {
          if (safeDash(h->x, h->y, m->x, m->y, c->x, c->y, xFirst)) {
            dashing = true;
            dash = xFirst ? Point{c->x, h->y} : Point{h->x, c->y};
            break;
          }
        }
      }
      Point goal;
      if (dashing) {
        if (std::fabs(h->x - dash.x) <= 2 && std::fabs(h->y - dash.y) <= 2) dash = {c->x, c->y};
        goal = dash;
      } else if (!onLoop) {
        goal = {kLoopX1, h->y};   // east onto the loop's side
        onLoop = std::fabs(h->x - kLoopX1) <= 2;
      }
      if (onLoop && !dashing) {
        const double s = loopAt(h->x, h->y);
        const double keep = loopSafety(s, dir, m->x, m->y), turn = loopSafety(s, -dir, m->x, m->y);
        if (turn > keep + 0.3) dir = -dir;
        goal = loopPoint(s + dir * 4);
      }
      const std::string arrow = this->arrowToward(goal.x - h->x, goal.y - h->y, 2);
      // On the crystal's spot: one step up into its box.
      this->fingerOn(arrow.empty() ? "flechaArriba" : arrow);
      this->step();
    }
    this->lift();
    if (closest) *closest = nearest;
    return r->finNivel() && this->game().HP > 0;
  }

  // The loop: a rectangle of open floor round the vault's middle, walked as a
  // perimeter parameter s from its north-east corner, westward first.
  static constexpr float kLoopX0 = 80, kLoopX1 = 560, kLoopY0 = 160, kLoopY1 = 480;
  static constexpr double kLoopW = kLoopX1 - kLoopX0, kLoopH = kLoopY1 - kLoopY0;
  static constexpr double kLoopLength = 2 * (kLoopW + kLoopH);
  static Point loopPoint(double s) {
    s = std::fmod(std::fmod(s, kLoopLength) + kLoopLength, kLoopLength);
    if (s < kLoopW) return {float(kLoopX1 - s), kLoopY0};
    s -= kLoopW;
    if (s < kLoopH) return {kLoopX0, float(kLoopY0 + s)};
    s -= kLoopH;
    if (s < kLoopW) return {float(kLoopX0 + s), kLoopY1};
    s -= kLoopW;
    return {kLoopX1, float(kLoopY1 - s)};
  }
  static double loopAt(float x, float y) {
    if (std::fabs(y - kLoopY0) <= 2) return kLoopX1 - x;
    if (std::fabs(x - kLoopX0) <= 2) return kLoopW + (y - kLoopY0);
    if (std::fabs(y - kLoopY1) <= 2) return kLoopW + kLoopH + (x - kLoopX0);
    return 2 * kLoopW + kLoopH + (kLoopY1 - y);
  }
  // One step of the figure's chase (the room's rule), for looking ahead.
  static void chaseStep(float hx, float hy, float& mx, float& my) {
    const float s = 2.8f;
    if (hx < mx - 32) mx -= s;
    else if (hx > mx + 32) mx += s;
    else if (hy <= my - 32) my -= s;
    else if (hy >= my + 32) my += s;
    else if (hx != mx) {
      mx += hx < mx ? -s : s;
      my += hy <= my ? -s : s;
    }
  }
  // How far (in catch boxes) the figure stays over the next two seconds if
  // the hero keeps going round the loop one way.
  static double loopSafety(double s, int dir, float mx, float my) {
    double worst = 1e9;
    for (int f = 1; f <= 60; ++f) {
      const Point p = loopPoint(s + dir * 4.0 * f);
      chaseStep(p.x, p.y, mx, my);
      worst = std::min(worst, double(std::max(std::fabs(p.x - mx) / 20, std::fabs(p.y - my) / 28)));
    }
    return worst;
  }
  // Whether a dash from the hero to a crystal, along one axis and then the
  // other at 4 px a frame, gets into its pick-up box before the figure,
  // stepping as it does, comes within a few frames of catching him.
  static bool safeDash(float hx, float hy, float mx, float my, float cx, float cy, bool xFirst) {
    auto toward = [](float& v, float goal) { v += goal > v ? std::min(4.0f, goal - v) : -std::min(4.0f, v - goal); };
    for (int f = 0; f < 300; ++f) {
      const bool xDone = std::fabs(hx - cx) < 0.5f, yDone = std::fabs(hy - cy) < 0.5f;
      if ((xFirst && !xDone) || yDone) toward(hx, cx); else toward(hy, cy);
      if (hx >= cx - 16 && hx <= cx + 16 && hy >= cy - 42 && hy <= cy + 32) return true;
      chaseStep(hx, hy, mx, my);
      if (std::fabs(hx - mx) <= 32 && std::fabs(hy - my) <= 40) return false;
    }
    return false;
  }
};

}  // namespace ostrevia::testing
