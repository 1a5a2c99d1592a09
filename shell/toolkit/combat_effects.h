// Animated hit effects of a fight. Each builder makes effect sprites that sit
// idle in a map layer (sequence "off", the sheet's last frame) until the
// scene moves one to where a blow lands and plays its "on" sequence there
// (playEffectAt). Sprites belong to the scene that was current when they were
// made; a second call makes new sprites and replaces the handles.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/valores.h"

namespace ostrevia {

// The hero's hit effects on foes: one sword effect per foe index (entry 0
// unused) and one skill effect.
struct HeroHitEffects {
  std::vector<pf::SpritePtr> sword1Animation;   // "sword1Animation" + i
  pf::SpritePtr pjSkillAnimation;               // "pjSkillAnimation"
  pf::SpritePtr sword(int i) const {
    return i >= 1 && static_cast<std::size_t>(i) < sword1Animation.size() ? sword1Animation[i] : nullptr;
  }
};

// A foe's blow on the hero and, for bosses, the boss's skill landing.
struct FoeHitEffects {
  pf::SpritePtr e1SwordAnimation;   // "e1SwordAnimation"
  pf::SpritePtr e1SkillAnimation;   // "e1SkillAnimation" (bosses only)
};

// One sword effect per index primerEnemigo..numEnemigos from
// "animations/" + PJ + "_Sword.png" (fitted to 50 by 50), then a new skill
// effect from "animations/" + PJ + "_Skill1.png"; both in objetosSuperioresHeroe.
void animacionesPJ(int primerEnemigo, int numEnemigos, HeroHitEffects& fx, const pf::TileMapPtr& mapa,
                   const std::string& PJ, const Valores& v);

// A boss's strike effect (placed on the hero) and skill effect; the first
// boss (Lvl10) takes its skill sheet "_SkillX.png" and lays it in `terreno`.
void animacionesBoss(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const std::string& nombreJefe,
                     const pf::Object& heroe, const Valores& v);
void animacionesBossLvl10(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const std::string& nombreJefe,
                          const pf::Object& heroe, const Valores& v);

// The zombie's strike effect (on the hero) and the soldier's (16 px above him).
void animacionesEnemigosGolpes(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const pf::Object& heroe,
                               const Valores& v);
void animacionesEnemigosEspada(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const pf::Object& heroe,
                               const Valores& v);

// The monsters' claw on the hero ("animations/Attack1.png", shown at full
// size 16 px above him) under the room's title for it.
void animacionGarra(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const pf::Object& heroe, const Valores& v,
                    const std::string& title);

// Moves an effect to (x, y) and plays its "on" sequence from the start.
void playEffectAt(const pf::SpritePtr& effect, float x, float y);

}  // namespace ostrevia
