#include "shell/toolkit/combat_foe_move.h"

#include "shell/toolkit/combat_common.h"

namespace ostrevia {

namespace {

// Layer names, made once (the movers run every frame for every foe).
const std::string kObjetos = "objetos";
const std::string kEncima = "objetosSuperioresHeroe";

std::string seq(const char* kind, Dir d) { return std::string(kind) + combat::dirName(d); }

bool active(const pf::SpritePtr& heroe, const FoeRecord& foes, int i, bool finNivel) {
  if (finNivel || !heroe || !foes.alive(i)) return false;
  const auto& foe = *foes.foe(i);
  const double vis = foes.vision(i);
  return heroe->x - vis <= foe.x && foe.x <= heroe->x + vis && heroe->y - vis <= foe.y &&
         foe.y <= heroe->y + vis;
}

// The weapon held at the end angle of the facing's swing, at the facing's offset.
void poseWeapon(const FoeRecord& foes, int i, Dir d, const Valores& v) {
  auto weapon = foes.weapon(i);
  if (!weapon) return;
  const auto& foe = *foes.foe(i);
  const combat::WeaponPose pose = combat::weaponPose(d, v);
  weapon->setSequence("on");
  weapon->rotation = pose.end;
  weapon->x = foe.x + pose.dx;
  weapon->y = foe.y + pose.dy;
}

// A change of facing while walking: weapon hidden, flag alone, walk played.
void turnWalking(FoeRecord& foes, int i, Dir d) {
  if (foes.faces(i, d)) return;
  if (auto weapon = foes.weapon(i)) weapon->isVisible = false;
  foes.setFacing(i, d);
  auto foe = foes.foe(i);
  foe->setSequence(seq("walking_", d));
  foe->play();
}

// The chase step toward the hero: x first, then y. False when the hero is
// within the chase gap on both axes.
bool chase(const pf::Object& hero, FoeRecord& foes, int i, bool withPose, const Valores& v) {
  auto& foe = *foes.foe(i);
  const float s = static_cast<float>(foes.speed(i));
  Dir d;
  if (hero.x <= foe.x - kChaseGap) d = Dir::Izquierda;
  else if (hero.x >= foe.x + kChaseGap) d = Dir::Derecha;
  else if (hero.y <= foe.y - kChaseGap) d = Dir::Arriba;
  else if (hero.y >= foe.y + kChaseGap) d = Dir::Abajo;
  else return false;
  const combat::Vec step = combat::dirVector(d);
  foe.x += step.x * s;
  foe.y += step.y * s;
  if (withPose) poseWeapon(foes, i, d, v);
  turnWalking(foes, i, d);
  return true;
}

// The close stance: drawing order by the hero's side, the weapon's pose, the
// attack turn while the weapon is shown, then the push along the facing.
void closeStance(const pf::SpritePtr& heroe, FoeRecord& foes, int i, const pf::TileMapPtr& mapa,
                 const Valores& v) {
  auto foe = foes.foe(i);
  auto weapon = foes.weapon(i);
  pf::Group* objetos = combat::layerOf(mapa, kObjetos);
  pf::Group* encima = combat::layerOf(mapa, kEncima);
  std::optional<Dir> side;
  if (heroe->x <= foe->x - kSideGap) {
    side = Dir::Izquierda;
    combat::reinsert(objetos, weapon), combat::reinsert(objetos, foe), combat::reinsert(objetos, heroe);
  } else if (heroe->x >= foe->x + kSideGap) {
    side = Dir::Derecha;
    combat::reinsert(objetos, foe), combat::reinsert(objetos, weapon);
  } else if (heroe->y <= foe->y - kSideGap) {
    side = Dir::Arriba;
    combat::reinsert(encima, weapon), combat::reinsert(encima, foe);
  } else if (heroe->y >= foe->y + kSideGap) {
    side = Dir::Abajo;
    combat::reinsert(objetos, foe), combat::reinsert(objetos, weapon), combat::reinsert(objetos, heroe);
  }
  if (side) {
    poseWeapon(foes, i, *side, v);
    if (!foes.faces(i, *side) && weapon && weapon->isVisible) {
      foes.setFacing(i, *side);
      foe->setSequence(seq("attack_", *side));
      foe->play();
    }
  }
  const auto facing = foes.facing(i);
  if (!facing) return;
  if (foes.taunt(i)) {
    const combat::Vec step = combat::dirVector(*facing);
    const float s = static_cast<float>(foes.speed(i));
    foe->x += step.x * s;
    foe->y += step.y * s;
  }
  if (weapon) {
    const combat::WeaponPose pose = combat::weaponPose(*facing, v);
    weapon->setSequence("on");
    weapon->x = foe->x + pose.dx;
    weapon->y = foe->y + pose.dy;
  }
}

// The boss's patrol zones of the third boss arena, in map-layer pixels.
struct Zone {
  Dir dir;                          // the full step's direction and the facing
  float first[2], second[2];        // the two steps, in units of s
};

const Zone* bossZone(float x, float y) {
  static const Zone kTop{Dir::Abajo, {-1, 1}, {1, 1}};
  static const Zone kLeft{Dir::Derecha, {1, -1}, {1, 1}};
  static const Zone kBottomLeft{Dir::Arriba, {1, -1}, {-1, -1}};
  static const Zone kRight{Dir::Izquierda, {-1, 1}, {-1, -1}};
  if (160 <= x && x < 416 && y <= 544) return &kTop;
  if (x <= 160 && y < 672) return &kLeft;
  if (x <= 352 && y >= 768) return &kBottomLeft;
  if (x >= 416 && 544 <= y && y <= 800) return &kRight;
  return nullptr;
}

}  // namespace

void EnemyMovimientoGeneral(const pf::SpritePtr& heroe, FoeRecord& foes, const pf::TileMapPtr& mapa,
                            int i, bool finNivel, const Valores& v) {
  if (!active(heroe, foes, i, finNivel)) return;
  foes.foe(i)->play();
  if (!chase(*heroe, foes, i, true, v)) closeStance(heroe, foes, i, mapa, v);
}

void EnemyMovimientoLvl30(const pf::SpritePtr& heroe, FoeRecord& foes, const pf::TileMapPtr& mapa,
                          int i, bool finNivel, const Valores& v, BossStep& paso) {
  if (auto boss = foes.foe(1)) boss->play();
  if (!active(heroe, foes, i, finNivel)) return;
  auto foe = foes.foe(i);
  if (i == 1) {
    foe->play();
    if (const Zone* zone = bossZone(foe->x, foe->y)) {
      const float s = static_cast<float>(foes.speed(1));
      const float* step = pf::Random::range(2, 3) == 2 ? zone->first : zone->second;
      paso.mX = step[0] * s;
      paso.mY = step[1] * s;
      poseWeapon(foes, 1, zone->dir, v);
      turnWalking(foes, 1, zone->dir);
    } else {
      closeStance(heroe, foes, 1, mapa, v);
    }
    foe->x += paso.mX;
    foe->y += paso.mY;
    return;
  }
  if (foes.faces(i, Dir::Arriba)) combat::reinsert(combat::layerOf(mapa, kEncima), foe);
  foe->play();
  if (auto weapon = foes.weapon(i)) weapon->isVisible = false;
  if (chase(*heroe, foes, i, false, v)) return;
  const auto facing = foes.facing(i);
  if (facing && foes.taunt(i)) {
    const combat::Vec step = combat::dirVector(*facing);
    const float s = static_cast<float>(foes.speed(i));
    foe->x += step.x * s;
    foe->y += step.y * s;
  }
}

}  // namespace ostrevia
