/*
 * Runs an obstacle that takes damage through two fight callbacks and changes state in a per-frame
 * step. crear must come before those callbacks can fire, since they read the sprite and effects it
 * makes. A hit that lands goes through golpe, which lowers hp_ and refreshes the HUD; EnemyLife
 * later turns hp_ into a look or the break. Once roto_ is set, the callbacks and EnemyLife do
 * nothing more.
 */
#include "levels/puzzles/breakable_rock.h"

#include <cmath>
#include <utility>

#include "levels/puzzles/secuencia.h"
#include "shell/toolkit/combat_foe_hud.h"

namespace ostrevia {

namespace {

// A still look: one pass over its one frame (looped forever at 0 ms it would
// spin the animation tens of thousands of times a frame).
pf::Sequence look(const char* name, int frame) { return secuencia(name, {frame}, 0, 1); }

}  // namespace

// dx and dy run from the hero to the rock, y growing downwards, so each box reaches out on the
// faced side only. Facing Derecha, a rock at (80, 30) is inside and one at (-1, 0) is not.
bool BreakableRock::enCajaPropia(Dir d, float dx, float dy) {
  switch (d) {
    case Dir::Derecha: return 0 <= dx && dx <= 88 && -22 <= dy && dy <= 30;
    case Dir::Izquierda: return -88 <= dx && dx <= 0 && -22 <= dy && dy <= 30;
    case Dir::Abajo: return -48 <= dx && dx <= 50 && 0 <= dy && dy <= 64;
    case Dir::Arriba: return -46 <= dx && dx <= 48 && -64 <= dy && dy <= 0;
  }
  return false;
}

void BreakableRock::crear(const Game& game, const pf::TileMapPtr& mapa, TileXY t, BreakableRockCard card,
                          HUDObstaculo hud) {
  const Valores& v = game.valores;
  card_ = std::move(card);
  hud_ = std::move(hud);
  hp_ = card_.hpMax;
  roto_ = false;
  caraPropia_ = nullptr;
  if (!card_.cara.empty()) {
    caraPropia_ = pf::Display::newImageRect(card_.cara, v.caraEnemigoAncho, v.caraEnemigoAlto);
    caraPropia_->x = v.caraEnemigoX;
    caraPropia_->y = v.caraEnemigoY;
    caraPropia_->title = "caraRoca";
    caraPropia_->isVisible = false;
    // With its own face stored in hud_, golpe shows the right one without looking at the card
    // again.
    hud_.caraEnemigo = caraPropia_;
  }
  auto sheet = pf::Display::newImageSheet(card_.hoja, card_.cuadros);
  sprite_ = pf::Display::newSprite(
      sheet, {look("full_hp", card_.full), look("half_hp", card_.half), look("low_hp", card_.low)});
  auto [px, py] = pf::TileMap::tilesToPixels(t.x, t.y);
  sprite_->x = px;
  sprite_->y = py;
  sprite_->title = card_.titulo;
  if (pf::Group* g = mapa ? mapa->layer("paredes") : nullptr) g->insert(sprite_);
  pf::BodyOptions body;
  body.type = pf::BodyType::Static;
  body.fixedRotation = true;
  pf::Physics::addBody(sprite_, body);
  sprite_->setSequence("full_hp");
  sprite_->play();
  animacionesPJ(1, 1, fx_, mapa, game.PJ, v);
}

void BreakableRock::unirA(Fight& pelea, const Game& game, const HeroRig& rig, const Facing& mira,
                          const bool& finNivel) {
  // The callbacks keep this and the references, so they see current values such as finNivel at
  // each hit; the rock must stay at the same address, and everything referred to must live, as
  // long as the fight can call them.
  ObjetivoExtra o;
  // One test per swing, at its start.
  o.alGolpear = [this, &pelea, &game, &rig, &mira, &finNivel] {
    if (finNivel || roto_) return;
    const bool alcanzado = card_.espada == CajaEspada::Propia
                               ? enCajaPropia(mira.dir(), sprite_->x - rig.heroe->x, sprite_->y - rig.heroe->y)
                               : pelea.alcanzaEspada(sprite_->x, sprite_->y);
    if (alcanzado) golpe(game.Atack, fx_.sword(1));
  };
  o.alAlcanzar = [this, &pelea, &finNivel](const pf::SpritePtr& bola) {
    if (finNivel || roto_) return false;
    if (std::fabs(bola->x - sprite_->x) > card_.bolaX || std::fabs(bola->y - sprite_->y) > card_.bolaY) return false;
    bola->isVisible = false;
    golpe(pelea.power(), fx_.pjSkillAnimation);
    return true;
  };
  pelea.agregarObjetivo(std::move(o));
}

void BreakableRock::golpe(double dano, const pf::SpritePtr& efecto) {
  playEffectAt(efecto, sprite_->x, sprite_->y);
  pf::Audio::play(pf::Audio::loadSound("audio/SE/Slash2.mp3"));
  // hp_ may fall below 0 here; the sprite and its body stay until EnemyLife next runs.
  hp_ -= dano;
  // refrescarHUDEnemigo: hidden again by the hit that breaks it.
  HUDParaUnTipoDeEnemigo(card_.hpMax, hp_, hud_.textoEnemigo, hud_.fondoEnemigo, hud_.caraEnemigo);
}

void BreakableRock::EnemyLife() {
  if (roto_) return;
  if (hp_ <= 0) {
    if (!card_.sonidoRotura.empty()) pf::Audio::play(pf::Audio::loadSound(card_.sonidoRotura));
    pf::Physics::removeBody(sprite_);
    sprite_->isVisible = false;
    roto_ = true;
    return;
  }
  const double m = card_.hpMax;
  // The comparisons are strict: with hpMax 100, 71 gives full_hp, 70 already half_hp, and 35
  // low_hp.
  const char* aspecto = hp_ > 0.7 * m ? "full_hp" : hp_ > 0.35 * m ? "half_hp" : "low_hp";
  if (sprite_->sequence() != aspecto) {
    sprite_->setSequence(aspecto);
    sprite_->play();
  }
}

void BreakableRock::quitar() {
  // A null or parentless entry is skipped. The face in caraPropia_ is not among the objects
  // removed.
  for (const pf::ObjectPtr& o : {static_cast<pf::ObjectPtr>(sprite_), static_cast<pf::ObjectPtr>(fx_.sword(1)),
                                 static_cast<pf::ObjectPtr>(fx_.pjSkillAnimation)})
    if (o && o->parent()) o->parent()->remove(o);
}

}  // namespace ostrevia
