// The challenges' scenes: the selection screen "deathMatch", the three
// challenges "deathMatch1" to "deathMatch3" and their result scenes
// "victoryDeathMatch1" to "victoryDeathMatch3".
#pragma once

#include "shell/game.h"

namespace ostrevia {

void registerChallengeScenes(Game& game);

}  // namespace ostrevia
