/*
 * Builds the sprites for blows and skills and plays them where a blow lands. The builders hand a
 * row of the EffectKind table to makeEffect, which cuts the sheet, defines the "off" and "on"
 * sequences, places the sprite, puts it on a map layer and leaves it resting on "off". The handles
 * go into the caller's HeroHitEffects or FoeHitEffects, so a builder has to run before
 * playEffectAt can show anything.
 */
#include "shell/toolkit/combat_effects.h"

#include <algorithm>

#include "shell/toolkit/combat_common.h"
#include "shell/toolkit/continue_prompt.h"

namespace ostrevia {

namespace {

// Width and height of a single frame; the sheets loaded here are cut into squares of this side.
constexpr int kEffectFrame = 192;

enum class Place { None, OnHero, AboveHero };

// One kind of effect sprite.
struct EffectKind {
  // These fields are filled by position in the table below, so a new field belongs at the end with
  // a default, or each row has to change.
  const char* suffix;      // sheet: "animations/" + name + suffix
  int sheetFrames;         // frames in the sheet; the last is the idle picture
  int onFrames;            // "on" plays frames 1..onFrames
  double onTime;           // ms
  const char* layer;
  Place place;
  bool fit;                // scaled down to the 50 by 50 effect box
  int offFrame = 0;        // the idle picture; 0: the sheet's last frame
};

constexpr EffectKind kPjSword{"_Sword.png", 15, 15, 300, "objetosSuperioresHeroe", Place::None, true};
constexpr EffectKind kPjSkill{"_Skill1.png", 20, 20, 300, "objetosSuperioresHeroe", Place::None, false};
constexpr EffectKind kBossSword{"_Sword.png", 15, 15, 400, "objetosSuperioresHeroe", Place::OnHero, true};
constexpr EffectKind kBossSkill{"_Skill1.png", 20, 20, 300, "objetosSuperioresHeroe", Place::None, false};
constexpr EffectKind kBossSkillLvl10{"_SkillX.png", 20, 20, 300, "terreno", Place::None, false};
// "on" covers frames 1 to 14 and leaves out frame 15, the idle picture. The rows with equal
// counts, such as 15 and 15, run through the idle picture as well.
constexpr EffectKind kZombieSword{"_Sword.png", 15, 14, 200, "objetosSuperioresHeroe", Place::OnHero, true};
constexpr EffectKind kSoldierSword{"_Sword.png", 15, 14, 200, "objetosSuperioresHeroe", Place::AboveHero, true};
// A monster's claw: four frames of the six, resting on the fourth, full size.
constexpr EffectKind kClaw{".png", 6, 4, 100, "objetosSuperioresHeroe", Place::AboveHero, false, 4};

// A null heroe, or a kind with Place::None, leaves the sprite at its creation position until
// playEffectAt moves it.
pf::SpritePtr makeEffect(const EffectKind& kind, const std::string& name, const std::string& title,
                         const pf::TileMapPtr& mapa, const pf::Object* heroe, const Valores& v) {
  auto sheet = pf::Display::newImageSheet("animations/" + name + kind.suffix,
                                          {kEffectFrame, kEffectFrame, kind.sheetFrames});
  pf::Sequence off;
  off.name = "off";
  // The claw names frame 4, so it rests there; the sword of the hero has 0 here and rests on frame
  // 15 of 15.
  off.frames = {kind.offFrame ? kind.offFrame : kind.sheetFrames};
  off.time = 1;
  off.loopCount = 1;
  pf::Sequence on;
  on.name = "on";
  on.start = 1;
  on.count = kind.onFrames;
  on.time = kind.onTime;
  on.loopCount = 1;
  auto fx = pf::Display::newSprite(sheet, {off, on});
  if (heroe && kind.place != Place::None) {
    // The map point of the hero's own tile position (half a tile higher above him).
    const float ty = heroe->y / 32 + (kind.place == Place::OnHero ? 0.5f : 0.0f);
    // A hero at (320, 160) gives tile point (10.5, 5.5) for OnHero and (10.5, 5) for AboveHero.
    // The fractions are kept, so the effect follows a hero standing between two tiles.
    auto [px, py] = pf::TileMap::tilesToPixels(heroe->x / 32 + 0.5f, ty);
    fx->x = px;
    fx->y = py;
  }
  fx->title = title;
  combat::insertOnLayer(mapa, kind.layer, fx);
  fx->setSequence("off");
  fx->play();
  // The sprite is new, so the factor is applied just once; fitImage multiplies the scale it finds.
  if (kind.fit) fitImage(*fx, v.animacionXsize, v.animacionYsize, v.animacionEnLarge);
  return fx;
}

}  // namespace

void animacionesPJ(int primerEnemigo, int numEnemigos, HeroHitEffects& fx, const pf::TileMapPtr& mapa,
                   const std::string& PJ, const Valores& v) {
  // The list needs numEnemigos + 1 entries because foes count from 1. It grows but never shrinks:
  // a call for foes 4 to 6 makes room for 7 entries and keeps the handles of foes 1 to 3.
  if (numEnemigos >= 1 && fx.sword1Animation.size() <= static_cast<std::size_t>(numEnemigos))
    fx.sword1Animation.resize(static_cast<std::size_t>(numEnemigos) + 1);
  // A first index below 1 is raised to 1, which keeps entry 0 empty. With numEnemigos at 0 the
  // loop makes nothing, yet the skill effect below is still built.
  for (int i = std::max(primerEnemigo, 1); i <= numEnemigos; ++i)
    fx.sword1Animation[i] = makeEffect(kPjSword, PJ, "sword1Animation" + std::to_string(i), mapa, nullptr, v);
  fx.pjSkillAnimation = makeEffect(kPjSkill, PJ, "pjSkillAnimation", mapa, nullptr, v);
}

void animacionesBoss(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const std::string& nombreJefe,
                     const pf::Object& heroe, const Valores& v) {
  fx.e1SwordAnimation = makeEffect(kBossSword, nombreJefe, "e1SwordAnimation", mapa, &heroe, v);
  // The hero is passed here too, but this kind has Place::None, so his position is not used.
  fx.e1SkillAnimation = makeEffect(kBossSkill, nombreJefe, "e1SkillAnimation", mapa, &heroe, v);
}

void animacionesBossLvl10(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const std::string& nombreJefe,
                          const pf::Object& heroe, const Valores& v) {
  fx.e1SwordAnimation = makeEffect(kBossSword, nombreJefe, "e1SwordAnimation", mapa, &heroe, v);
  fx.e1SkillAnimation = makeEffect(kBossSkillLvl10, nombreJefe, "e1SkillAnimation", mapa, &heroe, v);
}

void animacionesEnemigosGolpes(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const pf::Object& heroe,
                               const Valores& v) {
  // Only the strike handle is replaced; e1SkillAnimation keeps what it held.
  fx.e1SwordAnimation = makeEffect(kZombieSword, "Zombie", "e1SwordAnimation", mapa, &heroe, v);
}

void animacionesEnemigosEspada(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const pf::Object& heroe,
                               const Valores& v) {
  fx.e1SwordAnimation = makeEffect(kSoldierSword, "Soldado1", "e1SwordAnimation", mapa, &heroe, v);
}

void animacionGarra(FoeHitEffects& fx, const pf::TileMapPtr& mapa, const pf::Object& heroe, const Valores& v,
                    const std::string& title) {
  fx.e1SwordAnimation = makeEffect(kClaw, "Attack1", title, mapa, &heroe, v);
}

void playEffectAt(const pf::SpritePtr& effect, float x, float y) {
  // HeroHitEffects::sword returns an empty handle for an index it has no effect for, and such a
  // call ends here quietly.
  if (!effect) return;
  effect->x = x;
  effect->y = y;
  effect->setSequence("on");
  effect->play();
}

}  // namespace ostrevia
