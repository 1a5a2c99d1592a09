#include "levels/puzzles/breakable_rock.h"

#include <cmath>

#include "levels/puzzles/secuencia.h"
#include "shell/toolkit/combat_foe_hud.h"

namespace ostrevia {

namespace {

pf::Sequence look(const char* name, int frame) { return secuencia(name, {frame}, 0, pf::kForever); }

// A ball reaches the rock 52 px to either side (the ball's 32 widened by 20)
// and 32 px above or below.
constexpr float kBolaX = 52, kBolaY = 32;

}  // namespace

bool BreakableRock::enCajaEspada(Dir d, float dx, float dy) {
  switch (d) {
    case Dir::Derecha: return 0 <= dx && dx <= 88 && -22 <= dy && dy <= 30;
    case Dir::Izquierda: return -88 <= dx && dx <= 0 && -22 <= dy && dy <= 30;
    case Dir::Abajo: return -48 <= dx && dx <= 50 && 0 <= dy && dy <= 64;
    case Dir::Arriba: return -46 <= dx && dx <= 48 && -64 <= dy && dy <= 0;
  }
  return false;
}

void BreakableRock::crear(const Game& game, const pf::TileMapPtr& mapa, TileXY t, pf::TextPtr textoEnemigo,
                          pf::ObjectPtr fondoEnemigo) {
  const Valores& v = game.valores;
  rocaHP_ = kHPMax;
  rocaRota_ = false;
  textoEnemigo_ = std::move(textoEnemigo);
  fondoEnemigo_ = std::move(fondoEnemigo);
  caraRoca_ = pf::Display::newImageRect("faces/RocaLvl21.png", v.caraEnemigoAncho, v.caraEnemigoAlto);
  caraRoca_->x = v.caraEnemigoX;
  caraRoca_->y = v.caraEnemigoY;
  caraRoca_->title = "caraRoca";
  caraRoca_->isVisible = false;
  auto sheet = pf::Display::newImageSheet("charas/rocaLvl21.png", {96, 64, 3});
  roca_ = pf::Display::newSprite(sheet, {look("full_hp", 1), look("half_hp", 2), look("low_hp", 3)});
  auto [px, py] = pf::TileMap::tilesToPixels(t.x, t.y);
  roca_->x = px;
  roca_->y = py;
  roca_->title = "Objeto";
  if (pf::Group* g = mapa ? mapa->layer("paredes") : nullptr) g->insert(roca_);
  pf::BodyOptions body;
  body.type = pf::BodyType::Static;
  body.fixedRotation = true;
  pf::Physics::addBody(roca_, body);
  roca_->setSequence("full_hp");
  roca_->play();
  animacionesPJ(1, 1, fx_, mapa, game.PJ, v);
}

void BreakableRock::unirA(Fight& pelea, const Game& game, const HeroRig& rig, const Facing& mira,
                          const bool& finNivel) {
  ObjetivoExtra o;
  // The swing is tested against the hero's own centre, once at its start.
  o.alGolpear = [this, &game, &rig, &mira, &finNivel] {
    if (finNivel || rocaRota_) return;
    if (!enCajaEspada(mira.dir(), roca_->x - rig.heroe->x, roca_->y - rig.heroe->y)) return;
    golpe(game.Atack, fx_.sword(1));
  };
  o.alAlcanzar = [this, &pelea, &finNivel](const pf::SpritePtr& bola) {
    if (finNivel || rocaRota_) return false;
    if (std::fabs(bola->x - roca_->x) > kBolaX || std::fabs(bola->y - roca_->y) > kBolaY) return false;
    bola->isVisible = false;
    golpe(pelea.power(), fx_.pjSkillAnimation);
    return true;
  };
  pelea.agregarObjetivo(std::move(o));
}

void BreakableRock::golpe(double dano, const pf::SpritePtr& efecto) {
  playEffectAt(efecto, roca_->x, roca_->y);
  pf::Audio::play(pf::Audio::loadSound("audio/SE/Slash2.mp3"));
  rocaHP_ -= dano;
  HUDParaUnTipoDeEnemigo(kHPMax, rocaHP_, textoEnemigo_, fondoEnemigo_, caraRoca_);   // refrescarHUDRoca
}

void BreakableRock::EnemyLife() {
  if (rocaRota_) return;
  if (rocaHP_ <= 0) {
    pf::Audio::play(pf::Audio::loadSound("audio/SE/Earth1.mp3"));
    pf::Physics::removeBody(roca_);
    roca_->isVisible = false;
    rocaRota_ = true;
    return;
  }
  const char* aspecto = rocaHP_ > 0.7 * kHPMax ? "full_hp" : rocaHP_ > 0.35 * kHPMax ? "half_hp" : "low_hp";
  if (roca_->sequence() != aspecto) {
    roca_->setSequence(aspecto);
    roca_->play();
  }
}

void BreakableRock::quitar() {
  for (const pf::ObjectPtr& o : {static_cast<pf::ObjectPtr>(roca_), static_cast<pf::ObjectPtr>(fx_.sword(1)),
                                 static_cast<pf::ObjectPtr>(fx_.pjSkillAnimation)})
    if (o && o->parent()) o->parent()->remove(o);
}

}  // namespace ostrevia
