// The zombie challenge's chase: one frame of zombie i. In sight (640 px each
// way, bounds included) it closes the gap on x first, then on y, one axis a
// frame, turning to walk the way it steps; within 33 px on both axes it keeps
// its facing and stands, or with taunt pushes on along that facing (no
// facing yet: it stands). Out of sight it stands on the first frame of
// "walking_down" with its facing cleared. It never changes layer, never
// shows a weapon or an attack pose; once the run is over nothing moves.
#pragma once

#include "platform/platform.h"
#include "shell/toolkit/foe_record.h"

namespace ostrevia {

// The gap at which a zombie stops closing in on an axis.
inline constexpr float kCercaZombie = 33;

void EnemyMovimientoZombies(const pf::SpritePtr& heroe, FoeRecord& foes, int i, bool finNivel);

}  // namespace ostrevia
