// The tutorial monster's chase: one frame of foe i. Far from the hero (more
// than 30 px off on x, or 30 px or more on y) it steps on one axis, x first,
// turning to walk that way; nearer it drops its facing and closes in on both
// axes at once, keeping its walk. Out of sight it stands on the first frame
// of "walking_down"; once the scene is over, a live foe stands on the first
// frame of "walking_up". Its weapon never shows.
#pragma once

#include "platform/platform.h"
#include "shell/toolkit/foe_record.h"

namespace ostrevia {

// The gap at which the chase turns from one axis to both.
inline constexpr float kCercaTutorial = 30;

void EnemyMovimientoTutorial(const pf::SpritePtr& heroe, FoeRecord& foes, int i, bool finNivel);

}  // namespace ostrevia
