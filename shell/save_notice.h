// The player is told, once a run, that the game cannot save: the first save
// that cannot be written (a full disk, a folder that cannot be made) shows a
// plate across the top of the screen with a line in the player's language.
// It is drawn above every scene, takes no touch and goes after a few
// seconds; it belongs to the app, not to the scene that was saving.
#pragma once

#include "shell/game.h"

namespace ostrevia {

inline constexpr double kAvisoSinGuardarMs = 4000;
inline constexpr float kPlacaSinGuardarAncho = 470, kPlacaSinGuardarAlto = 36;

// A new run: nothing told yet, and every failed save of the store reports here.
void instalarAvisoSinGuardar(Game& game);
// The end of a run, before its Game goes: no save reports here any more.
void quitarAvisoSinGuardar();

}  // namespace ostrevia
