// A crowd leaning on itself (see physics_press.h).
//
// Every body of a crowd is driven at the one ahead of it; the solver can
// only undo part of that in a step, so the crowd packs tighter step after
// step, each body overlapping ever more of its neighbours, and the solver's
// work grows with those pairs. Taking the drive into a neighbour already
// overlapped off keeps the crowd one layer deep. It walks each moving
// body's contacts once.
#include "physics_press.h"

#include <algorithm>

#include "physics_internal.h"

namespace pf::detail {

namespace {

// Moved by the game: the hero, foes, pigs (not balls and rocks, which roll).
bool gameMoved(const b2Body& b) { return b.GetType() == b2_dynamicBody && b.IsFixedRotation(); }

}  // namespace

b2Vec2 pressedDrive(const b2Body& body, b2Vec2 v) {
  for (const b2ContactEdge* e = body.GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching() || !c->IsEnabled() || !gameMoved(*e->other)) continue;
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    // A body behind this one, or beside it, is not pushed by this move.
    if (b2Dot(v, e->other->GetWorldCenter() - body.GetWorldCenter()) <= 0) continue;
    const b2Manifold* m = c->GetManifold();
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    float deepest = 0;
    for (int i = 0; i < m->pointCount; ++i) deepest = std::max(deepest, -wm.separations[i] * kPixelsPerMetre);
    if (deepest <= kPressedOverlapPx) continue;
    // The normal points from fixture A's body to B's.
    const b2Vec2 ahead = c->GetFixtureA()->GetBody() == &body ? wm.normal : -wm.normal;
    const float into = b2Dot(v, ahead);
    if (into > 0) v -= into * ahead;
  }
  return v;
}

}  // namespace pf::detail
