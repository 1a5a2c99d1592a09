/*
 * Runs a boss's energy ball: one sprite that is launched, flown and hidden again and again.
 * EnemyEnergyBall() launches it and starts a timer; when that ends, EnemyEnergyBallCoolDown()
 * hides the ball and launches the next. EnemyEnergyBallMovimiento() has to be called repeatedly,
 * as it moves the ball and tests it against the hero. The sprite's visibility is the shared sign
 * that a ball is in flight.
 */
#include "levels/bosses/boss_ball.h"

#include <cmath>

#include "levels/puzzles/secuencia.h"
#include "shell/toolkit/combat_common.h"
#include "shell/toolkit/combat_effects.h"

namespace ostrevia {

// The limits are strict: with hpMax 200, hp 151 gives 6000 ms but hp 150 gives 3500.
double periodoShadowMan(double hp, double hpMax) {
  if (hp > hpMax * 0.75) return 6000;
  if (hp > hpMax * 0.25) return 3500;
  if (hp > hpMax * 0.02) return 2000;
  return 600;
}

BolaJefe::BolaJefe(BolaHost host, const pf::TileMapPtr& mapa, const std::string& nombreJefe,
                   const std::string& capa, double (*periodo)(double, double))
    : h_(std::move(host)), nombreJefe_(nombreJefe), periodo_(periodo) {
  auto sheet = pf::Display::newImageSheet("charas/" + nombreJefe + "_Skill1.png", {48, 48, 3});
  bola_ = pf::Display::newSprite(sheet, {secuencia("energy_ball", {1, 2, 3}, 400, pf::kForever)});
  if (const auto& jefe = h_.foes.foe(1)) {
    bola_->x = jefe->x;
    bola_->y = jefe->y;
  }
  bola_->title = "PJEnergyBall[1]";
  combat::insertOnLayer(mapa, capa, bola_);
  // Starts hidden, since EnemyEnergyBall() refuses to launch a visible ball.
  bola_->isVisible = false;
  lanzar_ = pf::Audio::loadSound("audio/SE/" + nombreJefe + "_Skill1.mp3");
  golpe_ = pf::Audio::loadSound("audio/SE/Slash2.mp3");
}

std::string BolaJefe::direccion() const {
  if (e1EnergyBallDerecha) return "right";
  if (e1EnergyBallIzquierda) return "left";
  if (e1EnergyBallAbajo) return "down";
  if (e1EnergyBallArriba) return "up";
  return "";
}

void BolaJefe::EnemyEnergyBall() {
  const FoeRecord& f = h_.foes;
  // Returning here starts no timer, so the chain of launches ends until this is called again.
  if (!f.canStrike(1) || h_.finNivel || bola_->isVisible) return;
  pf::Audio::play(lanzar_);
  bola_->setSequence("energy_ball");   // shown on its first frame, not played
  pf::TweenTo giro;
  giro.rotation = bola_->rotation + 2040;
  giro.time = 4000;
  pf::Tweens::to(bola_, giro);
  bola_->isVisible = true;
  bola_->x = f.Enemy[1]->x;
  bola_->y = f.Enemy[1]->y;
  // The way the boss faces, tested left, right, up, down; left before it turns.
  const Dir d = f.facing(1).value_or(Dir::Izquierda);
  e1EnergyBallIzquierda = d == Dir::Izquierda;
  e1EnergyBallDerecha = d == Dir::Derecha;
  e1EnergyBallArriba = d == Dir::Arriba;
  e1EnergyBallAbajo = d == Dir::Abajo;
  // Read at launch, so damage to the boss during a flight shortens only the next wait.
  ultimoPeriodo_ = periodo_(f.hp(1), f.hpMax(1));
  EnemyEnergyBallTimer_ = pf::Timers::after(ultimoPeriodo_, [this] { EnemyEnergyBallCoolDown(); });
}

void BolaJefe::EnemyEnergyBallMovimiento() {
  if (bola_->isVisible) {
    if (e1EnergyBallDerecha) {
      bola_->x += kVelocidad;
    } else if (e1EnergyBallIzquierda) {
      bola_->x -= kVelocidad;
    } else if (e1EnergyBallAbajo) {
      bola_->y += kVelocidad;
    } else if (e1EnergyBallArriba) {
      bola_->y -= kVelocidad;
    }
  }
  const auto& heroe = h_.heroe;
  // Checked on each axis separately, which makes a square: a width of 48 would give 32 units each
  // way.
  const float reach = static_cast<float>(h_.game.valores.sheetPJSkill1Width) / 1.5f;
  if (!heroe || !bola_->isVisible || h_.finNivel || !h_.foes.canStrike(1)) return;
  if (std::fabs(heroe->x - bola_->x) > reach || std::fabs(heroe->y - bola_->y) > reach) return;
  // Hiding it also makes one ball hit only once.
  bola_->isVisible = false;   // the period runs on: the next ball waits for it
  playEffectAt(h_.e1SkillAnimation, heroe->x, heroe->y);
  pf::Audio::play(golpe_);
  Game& g = h_.game;
  // The cast drops the fraction: a power of 12.9 takes 12 HP.
  g.HP -= static_cast<int>(h_.foes.EnemyPow[1]);
  if (h_.refrescarHUDHeroe) h_.refrescarHUDHeroe();
  heroe->setFillColor(1, 0, 0);
  // Without this, the timer of an earlier hit could end the new red flash too soon.
  timerColor_.cancel();
  timerColor_ = pf::Timers::after(100, [this] {
    if (h_.heroe) h_.heroe->setFillColor(1, 1, 1);
  });
  if (g.HP <= 0) {
    heroe->setSequence("muerto");
    if (h_.marcarFin) h_.marcarFin();
    if (h_.pjMuere) h_.pjMuere();
  }
}

// The ball must be hidden before the launch, or the guard there would reject it.
void BolaJefe::EnemyEnergyBallCoolDown() {
  bola_->isVisible = false;
  e1EnergyBallDerecha = e1EnergyBallIzquierda = e1EnergyBallArriba = e1EnergyBallAbajo = false;
  EnemyEnergyBall();
}

// Both timers call back into this object, so they are cancelled before it goes away.
void BolaJefe::quitar() {
  EnemyEnergyBallTimer_.cancel();
  timerColor_.cancel();
  if (bola_ && bola_->parent()) bola_->parent()->remove(bola_);
}

}  // namespace ostrevia
