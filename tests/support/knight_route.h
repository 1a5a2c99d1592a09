// The Forgotten Knight won by script, the way a patient player wins it: walk
// up the carpet until he speaks, tap the box away, then never let him land a
// blow. The hero backs away from him up and down the hall with his back to
// the wall he heads for and his face to the Knight: a first finger turns him
// toward the Knight, a second holds the attack button (which keeps his
// facing while he walks) and the first slides onto the arrow that leads away.
// Held, the sword strikes every time it is free while the Knight gains only
// a little; lifted, the hero outruns him again. At the end of a leg he steps
// aside, runs past the Knight on the far side and turns to fight the next
// leg. Everything is steered by what the player sees: where the hero and the
// Knight stand. Base is a BossFixture; call playKnight() while level10 runs.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "boss_support.h"
#include "levels/bosses/level10.h"

namespace ostrevia::testing {

template <class Base>
class KnightPlayer : public Base {
 public:
  // Called once, a few swings into the fight (screenshots).
  std::function<void()> enPelea;
  // Contact hits the Knight landed on the hero during the last playKnight().
  int golpesRecibidos = 0;

  // Cron as a first run brings him to the first fight (progress 10,
  // BossForgotten 1, normal mode): the tutorial's 5 gold and stage one's
  // 600 spent on the sword (Att 3: 100 + 200), its speed (Ats 3: 50 + 100)
  // and HP 2 (100), 550 in all; 55 left.
  void presetCronKnight() {
    this->presetSave("Mode.txt", "normal");
    this->presetSave("PJ.txt", "Cron");
    this->presetSave("G.txt", "55");
    this->presetSave("W.txt", "10");
    this->presetSave("BossForgotten.txt", "1");
    this->presetSave("Cron_AT.txt", "3");
    this->presetSave("Cron_AS.txt", "3");
    this->presetSave("Cron_HP.txt", "2");
    this->presetSave("Cron_S.txt", "1");
  }

  // Plays the running level10 to its crystal; true once it is taken and
  // "victoryLvl10" asked for.
  bool playKnight() {
    k_ = dynamic_cast<KnightScene*>(pf::SceneManager::current());
    if (!k_) return fallo("level10 is not running");
    golpesRecibidos = 0;
    swings_ = 0;
    // Up the carpet until he speaks; the box tapped away.
    for (int i = 0; i < 120 && !k_->dialogoAbierto(); ++i) {
      this->fingerOn("flechaArriba");
      this->step();
    }
    this->lift();
    this->step(2);
    if (!k_->dialogoAbierto()) return fallo("he never spoke");
    this->tapTitle("cuadroDialogo");
    this->step(2);
    if (!k_->peleando()) return fallo("the fight did not start");
    if (!pelear()) return false;
    // He lies dead: up the carpet onto his crystal, the sword put away.
    this->lift();
    this->step(20);
    const auto& c = k_->crystal();
    if (!c || !c->isVisible) return fallo("no crystal after his death");
    const float cx = c->x, cy = c->y;
    for (int i = 0; i < 300 && !k_->finNivel(); ++i) {
      const auto h = this->heroe();
      const std::string flecha = this->arrowToward(cx - h->x, cy + 8 - h->y, 2.5f);
      if (flecha.empty()) {
        this->lift();
      } else {
        this->fingerOn(flecha);
      }
      this->step();
    }
    this->lift();
    if (!k_->finNivel()) return fallo("the crystal was not taken");
    return this->asked("victoryLvl10") || fallo("the crystal did not lead to victoryLvl10");
  }

 private:
  // The hall's open floor the legs run over (map pixels).
  static constexpr float kArriba = 112, kAbajo = 464;
  // The columns the legs may use, clear of the pillars, and the step aside.
  static constexpr float kIzquierda = 150, kDerecha = 520, kPaso = 110;
  // Within kAlcance (on the axis of the leg) the sword reaches him; nearer
  // than kCerca he is about to strike.
  static constexpr float kAlcance = 58, kCerca = 41;

  bool fallo(const std::string& why) {
    auto h = this->heroe();
    auto j = this->jefe();
    ADD_FAILURE() << why << ": hero at (" << (h ? h->x : -1) << ", " << (h ? h->y : -1) << "), Knight at ("
                  << (j ? j->x : -1) << ", " << (j ? j->y : -1) << "), HP " << this->game().HP;
    this->lift();
    return false;
  }
  bool muerto() {
    const Fight* f = k_->pelea();
    return f && f->foes().dead(1);
  }
  // One frame, counting his blows by the hero's HP.
  void paso() {
    const int hp = this->game().HP;
    this->step();
    if (this->game().HP < hp) ++golpesRecibidos;
  }

  // The legs, one after the other, until he falls or the hero does.
  bool pelear() {
    bool abajo = true;   // the first leg backs down the carpet, away from his throne
    for (int pierna = 0; pierna < 12; ++pierna) {
      if (!pelearPierna(abajo)) return false;
      if (muerto()) return true;
      if (!rodear(abajo)) return false;
      if (muerto()) return true;
      abajo = !abajo;
    }
    return fallo("he still stands after twelve legs");
  }

  float distancia() { return std::fabs(this->jefe()->y - this->heroe()->y); }
  bool espadaLibre() { return !this->room()->accionState().enfriamientoAtaque; }
  bool atacando() { return this->room()->accionState().atacando; }

  // Sideways to x (the Knight, straight above or below, does not follow
  // while he is within a tile of the hero's column).
  void aColumna(float x) {
    for (int i = 0; i < 40 && std::fabs(this->heroe()->x - x) > 2; ++i) {
      this->fingerOn(x > this->heroe()->x ? "flechaDerecha" : "flechaIzquierda");
      paso();
    }
    this->lift();
  }

  // One leg: facing him, the hero backs toward the top (abajo false) or the
  // bottom of the hall, striking while he is in reach.
  bool pelearPierna(bool abajo) {
    const char* haciaEl = abajo ? "flechaArriba" : "flechaAbajo";
    const char* huida = abajo ? "flechaAbajo" : "flechaArriba";
    const float fin = abajo ? kAbajo - 4 : kArriba + 4;
    auto cercaDelFinal = [&] { return abajo ? this->heroe()->y >= fin - 40 : this->heroe()->y <= fin + 40; };
    auto alFinal = [&] { return abajo ? this->heroe()->y >= fin : this->heroe()->y <= fin; };
    // While he comes, the hero stands so that his sword, which swings on
    // the hero's right going up and on his left going down, meets him.
    this->lift();
    paso();
    aColumna(this->jefe()->x + (abajo ? -8.0f : 8.0f));
    for (int i = 0; i < 300 && distancia() > kAlcance; ++i) {
      if (muerto()) return true;
      paso();
    }
    if (distancia() > kAlcance) return fallo("he never came");
    // Turned to him, the sword held (so that he stays turned), and away.
    this->fingerOn(haciaEl);
    paso();
    for (int i = 0; i < 30 && !espadaLibre(); ++i) paso();
    this->pressAttack();
    bool dedo = true;
    this->fingerOn(huida);
    // Held while he is in reach, the hero backs away slowly; let go when he
    // gets close, the hero outruns him into the edge of his reach.
    for (int i = 0; i < 1500; ++i) {
      if (muerto() || this->game().HP <= 0 || k_->finNivel()) break;
      const float d = distancia();
      const bool sujetar = !cercaDelFinal() && (dedo ? d > kCerca : d >= kAlcance - 4);
      if (dedo && (!sujetar || !atacando())) {
        this->releaseAttack();   // also when the press came while the sword was cooling
        dedo = false;
      } else if (!dedo && sujetar && espadaLibre()) {
        this->pressAttack();
        dedo = true;
        if (++swings_ == 3 && enPelea) enPelea();
      }
      if (cercaDelFinal() && !dedo && (alFinal() || d >= kAlcance + 6)) break;
      paso();
    }
    if (dedo) this->releaseAttack();
    if (this->game().HP <= 0 || (k_->finNivel() && !muerto())) return fallo("the hero fell");
    return true;
  }

  // At the end of a leg: a step aside, away from his side, then a run past
  // him on that far side until he is well behind, where the next leg starts.
  bool rodear(bool abajo) {
    const float jx = this->jefe()->x, hx = this->heroe()->x;
    float x = jx > hx ? hx - kPaso : hx + kPaso;
    if (x < kIzquierda || x > kDerecha) x = jx > hx ? hx + kPaso + 16 : hx - kPaso - 16;
    aColumna(x);
    const char* huida = abajo ? "flechaArriba" : "flechaAbajo";
    for (int i = 0; i < 120; ++i) {
      if (muerto()) return true;
      const float delante = abajo ? this->jefe()->y - this->heroe()->y : this->heroe()->y - this->jefe()->y;
      const bool pared = abajo ? this->heroe()->y <= kArriba + 40 : this->heroe()->y >= kAbajo - 40;
      if (delante >= 90 || pared) break;
      this->fingerOn(huida);
      paso();
    }
    this->lift();
    paso();
    return this->game().HP > 0 || fallo("the hero fell on the way round");
  }

  KnightScene* k_ = nullptr;
  int swings_ = 0;
};

}  // namespace ostrevia::testing
