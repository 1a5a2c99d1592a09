// Registers the level scenes: the rooms, "continue" and "gameOver".
#pragma once

#include "shell/game.h"

namespace ostrevia {

void registerLevelScenes(Game& game);

}  // namespace ostrevia
