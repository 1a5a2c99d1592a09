// The boss ball: ShadowMan's and Vira's ranged attack. The boss throws one
// ball at a time the way it faces; the ball flies straight at 8 px a frame
// through walls and sprites for one period, and a hit on the hero hides it
// and takes the boss's Pow. When the period ends the ball vanishes wherever
// it is and the next one is thrown at once, while the boss lives and the
// fight runs. The period is the boss's: ShadowMan's shortens as he weakens,
// Vira's is always 5000 ms.
//
// The ball, its direction flags and its timer belong to the fight that made
// it: a new fight starts with all four flags clear, and quitar() cancels the
// timer and takes the sprite off its layer at the teardown.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/toolkit/foe_record.h"

namespace ostrevia {

// ShadowMan's period at a throw, by his HP share: above 75 % 6000 ms, above
// 25 % 3500, above 2 % 2000, else 600.
double periodoShadowMan(double hp, double hpMax);
// Vira's, at every throw.
inline double periodoVira(double, double) { return 5000; }

// What the ball needs of its fight; every reference outlives it.
struct BolaHost {
  Game& game;
  FoeRecord& foes;   // index 1 is the boss
  const pf::SpritePtr& heroe;
  const bool& finNivel;
  pf::SpritePtr e1SkillAnimation;
  std::function<void()> refrescarHUDHeroe;
  std::function<void()> marcarFin;   // sets finNivel before the scene's death
  std::function<void()> pjMuere;
};

class BolaJefe {
 public:
  static constexpr float kVelocidad = 8;   // EnemyEnergyBallSpeed

  // Makes the hidden ball at the boss's place, on `capa`
  // (objetosSuperioresHeroe; Vira's on `skill`).
  BolaJefe(BolaHost host, const pf::TileMapPtr& mapa, const std::string& nombreJefe, const std::string& capa,
           double (*periodo)(double hp, double hpMax));

  // Throws if the boss lives, the fight runs and the ball is hidden; starts
  // the period either way it may.
  void EnemyEnergyBall();
  // Per frame: the flight, then the hit test on the hero.
  void EnemyEnergyBallMovimiento();
  // The end of a period: hide, clear the flags, throw again.
  void EnemyEnergyBallCoolDown();

  void ocultar() { bola_->isVisible = false; }
  void quitar();

  const pf::SpritePtr& sprite() const { return bola_; }
  const pf::Timer& timer() const { return EnemyEnergyBallTimer_; }
  // The flag set for the flight under way: "right", "left", "up", "down", or "".
  std::string direccion() const;
  double ultimoPeriodo() const { return ultimoPeriodo_; }

 private:
  BolaHost h_;
  std::string nombreJefe_;
  double (*periodo_)(double, double);
  pf::SpritePtr bola_;
  pf::Sound lanzar_, golpe_, grito_;
  bool e1EnergyBallDerecha = false, e1EnergyBallIzquierda = false, e1EnergyBallArriba = false,
       e1EnergyBallAbajo = false;
  pf::Timer EnemyEnergyBallTimer_, timerColor_;
  double ultimoPeriodo_ = 0;
};

}  // namespace ostrevia
