// The tutorial won by script from its first frame, the way a player wins
// it: a finger on the real arrow pad walks the hero along the road, each
// dialogue box is tapped away as it comes (the pad finger lifted first),
// the action button works the switch, a second finger holds the attack
// button while the monster stands in the sword's reach, and the road ends
// on the exit crystal. Base is any level fixture (LevelFixture or one
// derived from it); call playTutorial() while the tutorial runs.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "level_support.h"
#include "story/tutorial/tutorial_scene.h"

namespace ostrevia::testing {

template <class Base>
class TutorialPlayer : public Base {
 public:
  // Called with each box open, before it is tapped (screenshots).
  std::function<void()> alVerCuadro;

  // Plays the running tutorial to its exit crystal; true once the crystal
  // is taken and "victoryLvlTutorial" asked for.
  bool playTutorial() {
    TutorialScene* t = dynamic_cast<TutorialScene*>(pf::SceneManager::current());
    if (!t) {
      ADD_FAILURE() << "the tutorial is not running";
      return false;
    }
    t_ = t;
    // Box 1, then east along the carpet past lessons 2 and 3 to the time
    // crystal, and on to the switch chamber, right under the switch.
    if (!esperarCuadro() || !ir(1584, 992) || !ir(1584, 960) || !ir(2224, 960) || !ir(2224, 892)) return false;
    if (!accion() || t_->puertaCerrada()) return fallo("the door did not open");
    // Round the switch, through the doorway and up the shaft into the hall
    // (lesson 4), then west toward the monster.
    if (!ir(2260, 892) || !ir(2260, 864) || !ir(2432, 864) || !ir(2432, 240)) return false;
    if (!matarMonstruo()) return fallo("the monster still lives");
    // Up off the monster's row, west along the top road (lesson 5), down the
    // steps and east along the last carpet onto the crystal.
    if (!ir(this->heroe()->x, 160) || !ir(304, 160) || !ir(304, 640) || !ir(760, 640)) return false;
    return ganado() || fallo("the exit crystal was not taken");
  }

 private:
  bool fallo(const std::string& why) {
    auto h = this->heroe();
    ADD_FAILURE() << why << " at (" << (h ? h->x : -1) << ", " << (h ? h->y : -1) << ")";
    this->lift();
    return false;
  }
  bool ganado() { return t_->finNivel() && this->asked("victoryLvlTutorial"); }
  bool vivo() { return pf::SceneManager::current() == t_ && !t_->finNivel(); }

  // One frame: a box that shows is tapped away (the pad finger lifted).
  void paso() {
    this->step();
    if (!this->find("cuadroDialogo")) return;
    this->lift();
    this->step();
    while (this->find("cuadroDialogo")) {
      if (alVerCuadro) alVerCuadro();
      this->tapTitle("cuadroDialogo");
      this->step();
    }
  }
  bool esperarCuadro() {
    for (int i = 0; i < 60 && !this->find("cuadroDialogo"); ++i) this->step();
    if (!this->find("cuadroDialogo")) return fallo("no first box");
    paso();
    return true;
  }

  // Walks to (x, y), x first, then y; false when he stops short (a wall) or
  // the tutorial ends on the way without its crystal.
  bool ir(float x, float y, int maxFrames = 900) {
    for (int i = 0; i < maxFrames; ++i) {
      if (ganado()) {
        this->lift();
        return true;
      }
      if (!vivo()) return fallo("the tutorial ended on the way");
      auto h = this->heroe();
      const std::string want = LevelFixture::arrowToward(x - h->x, y - h->y, 2.5f);
      if (want.empty()) {
        this->lift();
        paso();
        return true;
      }
      this->fingerOn(want);
      paso();
    }
    return fallo("stuck on the way to (" + std::to_string(x) + ", " + std::to_string(y) + ")");
  }

  bool accion() {
    this->lift();
    this->step();
    this->tapTitle("botonAccion");
    this->step();
    return true;
  }

  // West along the monster's row; while it stands in the sword's reach to
  // his left he holds the attack button, else he walks on toward it.
  bool matarMonstruo() {
    Fight* f = t_->pelea();
    if (!f) return fallo("no fight");
    const FoeRecord& foes = f->foes();
    bool atacando = false;
    for (int i = 0; i < 30 * 30 && foes.alive(1); ++i) {
      if (!vivo()) return fallo("the hero fell");
      auto h = this->heroe();
      auto m = foes.foe(1);
      const float wx = h->x - 5, wy = h->y + 9;   // the weapon, facing left
      const bool alAlcance = m->x >= wx - 56 && m->x <= wx && std::fabs(m->y - wy) <= 36;
      if (alAlcance != atacando) {
        if (alAlcance) {
          this->lift();
          this->pressTitle("botonAtaque", 2);
        } else {
          this->releaseTitle("botonAtaque", 2);
        }
        atacando = alAlcance;
      }
      if (!alAlcance) this->fingerOn("flechaIzquierda");
      paso();
    }
    if (atacando) this->releaseTitle("botonAtaque", 2);
    this->lift();
    paso();
    return !foes.alive(1);
  }

  TutorialScene* t_ = nullptr;
};

}  // namespace ostrevia::testing
