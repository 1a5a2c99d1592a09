// Static walls hold against any push (see physics_walls.h).
//
// A crowd presses each of its bodies with the sum of the pushes behind it;
// Box2D's solver only ever corrects part of that in a step, so a wall a
// crowd leans on gives way a little every step until bodies are through.
// Putting a body back to the last point of its move that was clear of the
// walls costs one contact walk per moving body, only where it touches a
// static body, and never moves a body anywhere it has not just been.
#include "physics_walls.h"

#include <algorithm>

#include "physics_internal.h"

namespace pf::detail {

namespace {

// A body's transform a fraction `t` of the way from `a` to `b` (rotation too).
b2Transform between(const b2Transform& a, const b2Transform& b, float t) {
  const float angleA = a.q.GetAngle();
  float turn = b.q.GetAngle() - angleA;
  constexpr float kPi = 3.14159265358979f;
  if (turn > kPi) turn -= 2 * kPi;
  if (turn < -kPi) turn += 2 * kPi;
  return b2Transform(a.p + t * (b.p - a.p), b2Rot(angleA + t * turn));
}

}  // namespace

float depthPx(b2Contact& c, b2Body& body, const b2Transform& at) {
  b2Fixture* fa = c.GetFixtureA();
  b2Fixture* fb = c.GetFixtureB();
  const bool selfIsA = fa->GetBody() == &body;
  const b2Transform& xfA = selfIsA ? at : fa->GetBody()->GetTransform();
  const b2Transform& xfB = selfIsA ? fb->GetBody()->GetTransform() : at;
  b2Manifold m;
  c.Evaluate(&m, xfA, xfB);
  if (m.pointCount == 0) return 0;
  b2WorldManifold wm;
  wm.Initialize(&m, xfA, fa->GetShape()->m_radius, xfB, fb->GetShape()->m_radius);
  float deepest = 0;
  for (int i = 0; i < m.pointCount; ++i) deepest = std::max(deepest, -wm.separations[i] * kPixelsPerMetre);
  return deepest;
}

namespace {

// The body's contacts with static bodies, each with how deep it may go.
struct WallContact {
  b2Contact* contact;
  float allowedPx;
};
constexpr int kMostWalls = 16;

bool isWallContact(const b2ContactEdge& e) {
  return e.other->GetType() == b2_staticBody && !e.contact->GetFixtureA()->IsSensor() &&
         !e.contact->GetFixtureB()->IsSensor();
}

bool withinAllowed(b2Body& body, const WallContact* walls, int n, const b2Transform& at) {
  for (int i = 0; i < n; ++i)
    if (depthPx(*walls[i].contact, body, at) > walls[i].allowedPx) return false;
  return true;
}

}  // namespace

bool holdOutOfStaticWalls(b2Body& body, const b2Transform& before) {
  const b2Transform after = body.GetTransform();
  WallContact walls[kMostWalls];
  int n = 0;
  bool pushedIn = false;
  for (b2ContactEdge* e = body.GetContactList(); e && n < kMostWalls; e = e->next) {
    if (!isWallContact(*e)) continue;
    const float depth = depthPx(*e->contact, body, after);
    if (depth <= kWallTolerancePx) continue;
    // Allowed: the tolerance, or the overlap it started with (a body the
    // game placed inside a wall, or a gate closed on it, is left to the
    // solver to push out).
    const float allowed = std::max(kWallTolerancePx, depthPx(*e->contact, body, before));
    walls[n++] = {e->contact, allowed};
    pushedIn = pushedIn || depth > allowed;
  }
  if (!pushedIn) return false;
  // The farthest point of the move no deeper than allowed (the start is).
  float clear = 0, blocked = 1;
  for (int i = 0; i < 10; ++i) {
    const float mid = 0.5f * (clear + blocked);
    (withinAllowed(body, walls, n, between(before, after, mid)) ? clear : blocked) = mid;
  }
  // It keeps its velocity: touching the wall now, the next step's contact
  // stops it or bounces it as any body that meets a wall.
  const b2Transform to = between(before, after, clear);
  body.SetTransform(to.p, to.q.GetAngle());
  return true;
}

}  // namespace pf::detail
