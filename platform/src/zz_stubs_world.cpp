// Stand-ins for the physics calls the frame loop makes, used only while the
// physics module (physics.cpp with physics_internal.h) is not in the tree.
#if !__has_include("physics_internal.h")
#include "platform/physics.h"
namespace pf {
void Physics::step() {}
void Physics::destroyWorld(OwnerId) {}
void Physics::removeBody(const ObjectPtr&) {}
}  // namespace pf
#endif
