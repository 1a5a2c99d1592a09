/*
 * Starts the hero's swing by turning his facing into a sequence name and a pair of angles, then
 * setting off sound, sprite, button tint and weapon tween together.
 */
#include "shell/toolkit/combat_swing.h"

#include "shell/toolkit/combat_common.h"

namespace ostrevia {

double swingTimeMs(const Game& game) {
  return game.AttackSpeed * game.valores.AttackSpeedAtaqueBasico;
}

SwingArc swingArc(Dir d, const Valores& v) {
  const combat::WeaponPose pose = combat::weaponPose(d, v);
  // Indexed by the numeric value of Dir, so this order must match the enum's.
  static constexpr const char* kSeq[] = {"attack_up", "attack_down", "attack_left", "attack_right"};
  return {kSeq[static_cast<int>(d)], pose.start, pose.end};
}

void ataqueArmaAnimacion(const Game& game, const Facing& mira, const pf::Sound& PJSwordSound,
                         HeroRig& rig, const pf::ObjectPtr& botonAtaque) {
  // With no facing flag set nothing happens, not even the sound; with two set the body runs for
  // both.
  combat::forEachSet(mira, {Dir::Derecha, Dir::Izquierda, Dir::Arriba, Dir::Abajo}, [&](Dir d) {
    const SwingArc arc = swingArc(d, game.valores);
    pf::Audio::play(PJSwordSound);
    if (rig.heroe) {
      rig.heroe->setSequence(arc.sequence);
      rig.heroe->play();
    }
    if (botonAtaque) botonAtaque->setFillColor(1, 0, 0);
    if (rig.PJArma) {
      rig.PJArma->isVisible = true;
      // Set before the tween is made, so that the turn begins at the start angle.
      rig.PJArma->rotation = arc.start;
      pf::TweenTo to;
      to.rotation = arc.end;
      to.time = swingTimeMs(game);
      to.easing = pf::Easing::InOutCubic;
      pf::Tweens::to(rig.PJArma, to);
    }
  });
}

}  // namespace ostrevia
