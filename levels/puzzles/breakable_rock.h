// A rock that blocks the way like a wall until the hero breaks it with his
// sword and his skill balls. It is no foe: it never moves or strikes. Its
// look follows the share of its hit points left (70 % and 35 %), the foe HUD
// shows them with the rock's face while it is being broken (green above
// 70 %, yellow above 25 %), and at 0 it disappears, its body with it, one
// frame after the killing hit.
#pragma once

#include "levels/fight/fight.h"
#include "levels/fight/fight_card.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

class BreakableRock {
 public:
  static constexpr double kHPMax = 850;

  // The rock at a tile of `paredes` with its static body, its face on the
  // foe HUD's place (hidden) and its own hit effects. The HUD's text and
  // panel are the room's foe HUD.
  void crear(const Game& game, const pf::TileMapPtr& mapa, TileXY t, pf::TextPtr textoEnemigo,
             pf::ObjectPtr fondoEnemigo);
  // Hooks the rock into a fight's swing and balls, after the foes.
  void unirA(Fight& pelea, const Game& game, const HeroRig& rig, const Facing& mira, const bool& finNivel);
  // Per frame: the look by hit points, and the break once they are gone.
  void EnemyLife();
  void quitar();

  const pf::SpritePtr& roca() const { return roca_; }
  const pf::ImagePtr& caraRoca() const { return caraRoca_; }
  double rocaHP() const { return rocaHP_; }
  bool rocaRota() const { return rocaRota_; }
  void setRocaHP(double hp) { rocaHP_ = hp; }   // tests

  // Relative to the hero's centre, the swing's box for each facing.
  static bool enCajaEspada(Dir d, float dx, float dy);

 private:
  void golpe(double dano, const pf::SpritePtr& efecto);

  pf::SpritePtr roca_;
  pf::ImagePtr caraRoca_;
  pf::TextPtr textoEnemigo_;
  pf::ObjectPtr fondoEnemigo_;
  HeroHitEffects fx_;
  double rocaHP_ = kHPMax;
  bool rocaRota_ = false;
};

}  // namespace ostrevia
