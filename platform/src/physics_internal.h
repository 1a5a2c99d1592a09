// Physics seams for the tile maps: bodies that belong to no display object.
#pragma once

#include <memory>

#include "platform/display.h"

namespace pf::detail {

// Pixels per Box2D metre.
inline constexpr float kPixelsPerMetre = 32;

// A static box centred at (cx, cy) of size w by h, in pixels of the map
// layers, in the current owner's world. Collisions report `reportAs` as the
// other object. nullptr when the current owner has no world. The body lives
// as long as the returned handle (or its world).
std::shared_ptr<ObjectBody> addStaticBox(float cx, float cy, float w, float h,
                                         const ObjectPtr& reportAs);
bool hasWorld(OwnerId owner);
// How many bodies the owner's last step gave continuous collision (tests).
int sweptBodies(OwnerId owner);
// The pairs of bodies whose boxes the broad phase finds touching (benchmarks).
int contactCount(OwnerId owner);

}  // namespace pf::detail
