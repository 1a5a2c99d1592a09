// One frame of one foe's movement. A fighting scene calls its mover from a
// per-frame listener for every foe index 1..numEnemigos (dead ones fail the
// active test at once). The movers change the foe record's sprites, layers
// and facing flags in place; they make no objects.
#pragma once

#include "platform/platform.h"
#include "shell/toolkit/foe_record.h"
#include "shell/valores.h"

namespace ostrevia {

// Gap (px) at which a foe stops chasing on an axis, and at which it turns
// to the side the hero stands on.
inline constexpr float kChaseGap = 33;
inline constexpr float kSideGap = 10;

// The shared chase. Acts only while !finNivel, foe i is alive and the hero
// stands inside its vision square (bounds included): the foe plays its
// sequence, steps EnemySpeed toward the hero on x first, then on y, and
// within 33 px on both axes takes the close stance (drawing order by the
// hero's side, weapon pose, attack turn while its weapon is shown, and the
// taunt push along its facing). Foes without a weapon or taunt entry are
// fine: they never turn at close range and never push.
void EnemyMovimientoGeneral(const pf::SpritePtr& heroe, FoeRecord& foes, const pf::TileMapPtr& mapa,
                            int i, bool finNivel, const Valores& v);

// The soldier challenge's mover: the same behaviour under its own name.
inline void EnemyMovimientoDM1(const pf::SpritePtr& heroe, FoeRecord& foes, const pf::TileMapPtr& mapa,
                               int i, bool finNivel, const Valores& v) {
  EnemyMovimientoGeneral(heroe, foes, mapa, i, finNivel, v);
}

// The third boss's current step (px per frame), kept by its scene from call
// to call; (0, 0) until a zone has chosen one.
struct BossStep {
  float mX = 0, mY = 0;
};

// The third boss fight's mover: foe 1 (the boss) patrols the arena by zones
// with a random sideways step; the summoned foes chase by a simpler rule and
// never take the close stance. On every call the boss sprite plays first.
void EnemyMovimientoLvl30(const pf::SpritePtr& heroe, FoeRecord& foes, const pf::TileMapPtr& mapa,
                          int i, bool finNivel, const Valores& v, BossStep& paso);

}  // namespace ostrevia
