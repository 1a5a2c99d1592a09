// Winning routes of the puzzle rooms level1, level3, level4, level5 and
// level8, as data, and a fixture that plays them with one finger on the
// arrow pad and another on the action button, the way a player would.
//
// A route is a list of steps in map pixels (the hero's position in the map's
// layers). Ir walks to a point, x first and then y, and must get there.
// Empujar walks toward a point along one axis until the hero gets there or
// stops moving (against a wall, a lever, a ball pinned to a wall). Accion
// taps the action button. Bola pushes a ball (level5) from where it lies now:
// the hero lines up behind it, first along the push's axis and then across
// it (so he must already stand clear of it on the near side), and walks on
// for `x` pixels; the ball rolls on by itself. esperar waits until a ball is
// at rest. A route ends on the room's
// exit crystal.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level_support.h"
#include "levels/level_scene.h"
#include "platform/platform.h"

namespace ostrevia::testing {

struct Paso {
  enum Tipo { Ir, Empujar, Accion, Bola } tipo;
  float x = 0, y = 0;
  const char* bola = "";   // Bola: the ball's title
  int dx = 0, dy = 0;      // Bola: the push's direction
};

inline Paso irA(float x, float y) { return {Paso::Ir, x, y}; }
inline Paso empujar(float x, float y) { return {Paso::Empujar, x, y}; }
inline Paso accion() { return {Paso::Accion, 0, 0}; }
inline Paso bola(const char* title, int dx, int dy, float pixels) {
  return {Paso::Bola, pixels, 0, title, dx, dy};
}
// Waits for a ball to come to rest.
inline Paso esperar(const char* title) { return {Paso::Bola, 0, 0, title, 0, 0}; }

// A room won by a route, and the room its exit asks for.
struct RouteWin {
  const char* room;
  const std::vector<Paso>* route;
  const char* next;
};

// level1: up through the railing's opening, switches 1 and 2, back down to
// the start, which lies on the crystal.
inline const std::vector<Paso> kLevel1Route = {
    irA(368, 112), irA(308, 112), accion(), irA(372, 112), accion(), irA(368, 112), irA(368, 208)};

// level3: east through the railing's opening, switches 2 and 3, back down
// and east to the crystal.
inline const std::vector<Paso> kLevel3Route = {
    irA(464, 208), irA(464, 112), irA(340, 112), accion(), irA(400, 112), accion(),
    irA(464, 112), irA(464, 224), irA(544, 224)};

// level8: straight up through the railing's opening, switches 2, 3 and 4,
// back down and east to the crystal.
inline const std::vector<Paso> kLevel8Route = {
    irA(336, 112), irA(308, 112), accion(), irA(368, 112), accion(), irA(432, 112), accion(),
    irA(336, 112), irA(336, 224), irA(544, 224)};

// level4: up the west corridor to lever 1, down past the time crystal, along
// the lower hall to lever 3, up the east corridor to lever 2, then round to
// the foot of the shaft and up through the three open gate rows.
inline const std::vector<Paso> kLevel4Route = {
    irA(64, 489.6f), irA(64, 80),   irA(292, 80),  empujar(292, 60), accion(),
    irA(64, 80),     irA(64, 336),  irA(208, 336), irA(208, 400),     irA(704, 400),
    empujar(704, 380), accion(),  irA(480, 400), irA(480, 80),      irA(704, 80),
    empujar(704, 60), accion(),   irA(480, 80),  irA(480, 368),     irA(384, 368),
    irA(384, 80)};

// level5: the red ball nudged south onto the railing, from which it bounces
// and creeps back north until the north wall stops it; then rolled east
// along the wall onto its mark. The blue one the same way, rolled west.
// Then the crystal between the marks.
inline const std::vector<Paso> kLevel5Route = {
    irA(320, 140),           bola("Box1", 0, 1, 16), irA(144, 140),           irA(100, 140),
    esperar("Box1"),        irA(100, 112),           bola("Box1", 1, 0, 200), irA(496, 140),
    bola("Box2", 0, 1, 16), irA(540, 140),           esperar("Box2"),        irA(522, 112),
    bola("Box2", -1, 0, 440), irA(320, 112)};

// The level fixture with route players; its own walkTo takes the target as
// two numbers, the level fixture's (a Point) stays usable beside it.
class Stage1Fixture : public LevelFixture {
 protected:
  using LevelFixture::walkTo;
  std::string clockText() { return textOf("relojTexto"); }

  // Boots into a room with the stage clock at `seconds`: through the
  // game-over screen, a scene with no timer of its own that could leave.
  void enterRoom(const std::string& name, int seconds = 60) {
    boot("gameOver");
    game().secondsLeft = seconds;
    pf::SceneManager::gotoScene(name, pf::Effect::Fade, 0);
    ASSERT_TRUE(stepUntilScene(name, 60)) << name;
    ASSERT_TRUE(room()) << name;
  }

  // Walks x first, then y. With `untilStopped` a leg also ends when the hero
  // has not moved for three frames.
  // A leg ends early, and succeeds, once the room is over (its crystal taken).
  bool walkTo(float x, float y, bool untilStopped = false, int maxFrames = 900) {
    LevelScene* r = room();
    if (!r) return false;
    auto h = r->hero().heroe;
    float lastX = -1e9f, lastY = -1e9f;
    int still = 0;
    for (int i = 0; i < maxFrames; ++i) {
      if (room() != r || r->finNivel()) {
        lift();
        return true;
      }
      const std::string want = arrowToward(x - h->x, y - h->y, kTol);
      if (want.empty()) break;
      if (untilStopped && std::fabs(h->x - lastX) < 0.5f && std::fabs(h->y - lastY) < 0.5f) {
        if (++still >= 3) break;
      } else {
        still = 0;
      }
      lastX = h->x;
      lastY = h->y;
      fingerOn(want);
      tick();
    }
    lift();
    tick();
    if (untilStopped || room() != r || r->finNivel()) return true;
    return std::fabs(h->x - x) <= kTol && std::fabs(h->y - y) <= kTol;
  }

  // Lines up behind a ball and pushes it (see Paso::Bola). It waits for a
  // rolling ball to slow down (a bounced one keeps creeping), and follows
  // it while lining up across the push.
  bool pushBall(const std::string& title, int dx, int dy, float pixels) {
    auto all = pf::Display::findByTitle(title);
    auto it = std::find_if(all.begin(), all.end(), [](const pf::ObjectPtr& o) { return o->shownOnStage(); });
    if (it == all.end()) return false;
    const pf::ObjectPtr b = *it;
    const float slow = (dx == 0 && dy == 0) ? 1 : 40;   // px per second
    for (int i = 0; i < 600; ++i) {
      auto [vx, vy] = pf::Physics::linearVelocity(b);
      if (std::hypot(vx, vy) < slow) break;
      tick();
    }
    if (dx == 0 && dy == 0) return true;
    auto h = heroe();
    constexpr float kBehind = 26;   // hero half (16) + ball half (7) + a little
    if (dx != 0 ? !walkTo(b->x - dx * kBehind, h->y) : !walkTo(h->x, b->y - dy * kBehind)) return false;
    float last = -1e9f;
    for (int i = 0; i < 120; ++i) {   // across the push, onto the ball's line (or as near as walls let him)
      const float d = dx != 0 ? b->y - h->y : b->x - h->x;
      const float at = dx != 0 ? h->y : h->x;
      if (std::fabs(d) <= kTol || std::fabs(at - last) < 0.5f) break;
      last = at;
      fingerOn(dx != 0 ? (d > 0 ? "flechaAbajo" : "flechaArriba") : (d > 0 ? "flechaDerecha" : "flechaIzquierda"));
      tick();
    }
    lift();
    tick();
    return walkTo(h->x + dx * pixels, h->y + dy * pixels, true);
  }

  // The action button with a second finger.
  void pulsarAccion() {
    pressTitle("botonAccion", 2);
    tick();
    releaseTitle("botonAccion", 2);
    tick();
  }

  // Plays a route; false (with a failure naming the step) when a step fails.
  bool playRoute(const std::vector<Paso>& route) {
    LevelScene* r = room();
    for (size_t i = 0; i < route.size(); ++i) {
      if (room() != r || (r && r->finNivel())) break;   // won before the last step
      const Paso& p = route[i];
      bool ok = true;
      if (p.tipo == Paso::Accion) {
        pulsarAccion();
      } else if (p.tipo == Paso::Bola) {
        ok = pushBall(p.bola, p.dx, p.dy, p.x);
      } else {
        ok = walkTo(p.x, p.y, p.tipo == Paso::Empujar);
      }
      if (!ok) {
        auto h = heroe();
        ADD_FAILURE() << "route step " << i << " to (" << p.x << ", " << p.y << ") stuck at ("
                      << (h ? h->x : -1) << ", " << (h ? h->y : -1) << ")";
        return false;
      }
    }
    return true;
  }

  // Restart (the hero dies), YES on the prompt 50 frames later, then steps
  // until the room's next visit runs, its fade over. Returns the dead
  // visit's owner.
  pf::OwnerId dieAndAnswerYes() {
    const pf::OwnerId owner = room()->ownerId();
    tapTitle("botonMenu");
    step(50);
    tapTitle("continueSiButton");
    for (int i = 0; i < 200 && !(room() && room()->ownerId() != owner); ++i) step();
    while (pf::SceneManager::inTransition()) step();
    return owner;
  }

  // With the hero dead, a greyed action button pressed with a second finger
  // keeps its grey (no red tint) and turns white on the release. Clears the
  // audio log first.
  void expectDeadPressOnlyWhitens() {
    pf::Audio::clearLog();
    find("botonAccion")->setFillColor(0.5f, 0.5f, 0.5f);
    pressTitle("botonAccion", 2);
    step();
    EXPECT_EQ(find("botonAccion")->fillColor(), (pf::Color{0.5f, 0.5f, 0.5f})) << "no tint once dead";
    releaseTitle("botonAccion", 2);
    step();
    EXPECT_EQ(find("botonAccion")->fillColor(), (pf::Color{1, 1, 1}));
  }

  // Puts the hero at a point of the map: a placement, not a walk (the
  // physics takes a jump of more than 64 px as one), at rest.
  void placeHero(float x, float y) {
    auto h = heroe();
    if (std::hypot(h->x - x, h->y - y) <= 64) {
      h->x = x;
      h->y = y + (y > 200 ? -100.0f : 100.0f);
      pf::Physics::setLinearVelocity(h, 0, 0);
      step();
    }
    h->x = x;
    h->y = y;
    pf::Physics::setLinearVelocity(h, 0, 0);
    step();
  }

  void tick() {
    step();
    ++frames_;
  }

  static constexpr float kTol = 2.5f;
  int frames_ = 0;   // frames the route helpers have stepped
};

}  // namespace ostrevia::testing
