// The loading scene's dormant wait for the game-services connection before
// a cloud restore. Nothing in the game registers it: the save points call
// the empty hook SaveDatosNube instead, so no cloud traffic takes place.
#pragma once

#include "shell/game.h"

namespace ostrevia {

struct EsperaNube {
  int esperasLogin = 0;   // frames spent waiting
  bool terminada = false;
};

// One frame of the wait (esperarLogin). Sets *progresoCarga as the loading
// bar reads it. On a phone: connected -> 25 and the saved-game open; after
// 300 frames without a connection -> the "WARNING" alert and 100. Anywhere
// else -> 100 at once.
void esperarLogin(Game& game, EsperaNube& espera, int* progresoCarga);

// The saved-game open of the restore. The engine layer offers no saved-game
// operations, so it reports that and lets the loading go on (100).
void loadDatosCloudGPGS(Game& game, int* progresoCarga);

}  // namespace ostrevia
