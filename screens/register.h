// Registers the front-end scenes with the scene manager: "splash",
// "loading", "language", "menu", "options", "creditos", "worldMap",
// "myHeroes" and "upgrade".
#pragma once

#include "shell/game.h"

namespace ostrevia {

void registerScreens(Game& game);

}  // namespace ostrevia
