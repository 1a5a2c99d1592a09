// Transforms and hit tests shared by the renderer, input routing and the display objects.
#pragma once

#include "affine.h"
#include "platform/display.h"

namespace pf::detail {

// An object's own transform: its local space (0..w, 0..h for leaves, group
// coordinates for groups) into its parent's coordinates.
Affine localMatrix(const Object& o);
// The parent chain's transform: parent coordinates into content units.
Affine parentMatrix(const Object& o);
// Local bounds: leaves (0, 0, w, h); groups the union of their children.
bool localBox(const Object& o, float& x0, float& y0, float& x1, float& y1);
bool isGroup(const Object& o);

}  // namespace pf::detail
