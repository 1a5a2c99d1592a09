// The hero's weapon swing: sound, attack frame, red attack button, and the
// weapon PJArma shown and turned through the facing's arc. The scene's fight
// rules decide when to swing, hit-test the swing and end it (hide PJArma).
#pragma once

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/toolkit/hero.h"

namespace ostrevia {

// How long a swing (and the lock after it) lasts: AttackSpeed x 1.65 ms.
double swingTimeMs(const Game& game);

// The hero's attack sequence and the weapon's arc for a facing.
struct SwingArc {
  const char* sequence;   // "attack_right" ...
  float start, end;       // degrees, clockwise, 0 = blade up
};
SwingArc swingArc(Dir d, const Valores& v);

// Starts one swing for the facing that is set (tested right, left, up, down):
// plays PJSwordSound, sets the hero's attack sequence and plays it, tints
// botonAtaque red, shows PJArma at the start angle and tweens it to the end
// angle over swingTimeMs with in-out cubic easing. The tween belongs to the
// current scene. Reads game.AttackSpeed and game.valores.
void ataqueArmaAnimacion(const Game& game, const Facing& mira, const pf::Sound& PJSwordSound,
                         HeroRig& rig, const pf::ObjectPtr& botonAtaque);

}  // namespace ostrevia
