// How a game-moved body's move is taken when others already press it.
#pragma once

#include <box2d/box2d.h>

namespace pf::detail {

// Overlap (pixels) between two game-moved bodies past which the one behind
// stops pushing into the one ahead: pressed into a crowd, it waits. A single
// push ends a step well under this, so one body still shoves another.
inline constexpr float kPressedOverlapPx = 0.5f;

// The body's drive `v` (metres per second) with its part into every
// game-moved body it already overlaps deeper than kPressedOverlapPx taken
// off; the rest (sliding along, backing off) is kept.
b2Vec2 pressedDrive(const b2Body& body, b2Vec2 v);

}  // namespace pf::detail
