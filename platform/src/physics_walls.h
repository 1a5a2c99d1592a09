// Static walls hold against any push: the last correction of a physics step.
#pragma once

#include <box2d/box2d.h>

namespace pf::detail {

// How deep a body may end a step in a static body: Box2D's own resting
// overlap is a sixth of a pixel; anything past this is a push into the wall.
// A body that walks into a wall so ends its step where a swept test would
// have stopped it, to within a tenth of a pixel.
inline constexpr float kWallTolerancePx = 0.25f;

// How deep (pixels, 0 when clear) the body's shape overlaps the other body
// of the contact, the body at the transform `at`.
float depthPx(b2Contact& contact, b2Body& body, const b2Transform& at);

// After a step: a body that ends deeper than kWallTolerancePx in a static
// body, and deeper in it than it was at `before` (where the step found it),
// is put back along its move to the farthest point where no static body
// holds it deeper than that.
// Returns true if it was put back.
bool holdOutOfStaticWalls(b2Body& body, const b2Transform& before);

}  // namespace pf::detail
