// Something that blocks the way like a wall until the hero breaks it with
// his sword and his skill balls: level21's rock, level11's stone door. It is
// no foe: it never moves or strikes. Its look follows the share of its hit
// points left (above 70 %, above 35 %, above 0), the foe HUD shows them while
// it is being broken (green above 70 %, yellow above 25 %), and at 0 it
// disappears, its body with it, one frame after the killing hit. What
// differs from one to the other is its card.
#pragma once

#include <string>

#include "levels/fight/fight.h"
#include "levels/fight/fight_card.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

// Where the swing must find it: in a box of its own round the hero's centre
// (the rock), or in the fight's standard box in front of the weapon (the door).
enum class CajaEspada { Propia, Arma };

struct BreakableRockCard {
  std::string hoja;                // its image sheet
  pf::SheetOptions cuadros;        // frame size and count
  int full = 1, half = 2, low = 3; // the frames (from 1) of "full_hp", "half_hp", "low_hp"
  double hpMax = 0;
  std::string cara;                // its own face on the foe HUD ("caraRoca"); empty: the room's caraEnemigo
  std::string titulo;              // the sprite's title
  std::string sonidoRotura;        // played at the break; empty: it goes in silence
  CajaEspada espada = CajaEspada::Arma;
  float bolaX = 32, bolaY = 32;    // a ball strikes it this near on each axis (bounds included)
};

// The foe HUD of the room that the obstacle shows its hit points on.
struct HUDObstaculo {
  pf::TextPtr textoEnemigo;
  pf::ObjectPtr fondoEnemigo;
  pf::ObjectPtr caraEnemigo;   // used when the card has no face of its own
};

class BreakableRock {
 public:
  // The obstacle centred on a tile of `paredes`, with its static body of
  // fixed rotation, its own face (hidden) if its card has one, and its own
  // hit effects.
  void crear(const Game& game, const pf::TileMapPtr& mapa, TileXY t, BreakableRockCard card, HUDObstaculo hud);
  // Hooks it into a fight's swing and balls, after the foes.
  void unirA(Fight& pelea, const Game& game, const HeroRig& rig, const Facing& mira, const bool& finNivel);
  // Per frame: the look by hit points, and the break once they are gone.
  void EnemyLife();
  void quitar();

  const BreakableRockCard& card() const { return card_; }
  const pf::SpritePtr& sprite() const { return sprite_; }
  // Its own face, to be put into the room's view (nullptr without one).
  const pf::ImagePtr& caraPropia() const { return caraPropia_; }
  double hp() const { return hp_; }
  bool roto() const { return roto_; }
  void setHP(double hp) { hp_ = hp; }   // tests

  // The rock's own box, relative to the hero's centre, for each facing.
  static bool enCajaPropia(Dir d, float dx, float dy);

 private:
  void golpe(double dano, const pf::SpritePtr& efecto);

  BreakableRockCard card_;
  HUDObstaculo hud_;
  pf::SpritePtr sprite_;
  pf::ImagePtr caraPropia_;
  HeroHitEffects fx_;
  double hp_ = 0;
  bool roto_ = false;
};

}  // namespace ostrevia
