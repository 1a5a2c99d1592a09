// The app's start-up: runs once before any scene and ends with a timer that
// enters "splash" 1000 ms later with a 1000 ms fade.
#pragma once

#include "shell/game.h"

namespace ostrevia {

void startUp(Game& game);

}  // namespace ostrevia
