// deathMatch1, "Daz Soldiers": waves of ten soldiers against a 60-second
// clock. When a wave's tenth soldier falls the time crystal shows up on its
// dais; taking it adds 60 s, clears the fallen away and brings the next,
// stronger wave. The score is the soldiers beaten, 100 at most.
#pragma once

#include <functional>
#include <string>

#include "challenges/challenge_scene.h"

namespace ostrevia {

class DeathMatch1Scene : public ChallengeScene {
 public:
  explicit DeathMatch1Scene(Game& game);

  // What tests read of a running challenge.
  const pf::SpritePtr& cristal() const { return crystal_; }
  const pf::ImagePtr& crystalHUD() const { return crystalHUD_; }
  int marcaOleada() const { return marcaOleada_; }
  int oleada() const { return oleada_; }   // the wave last built, 1..10

 protected:
  void crearObjetosReto() override;
  void crearObjetosPelea() override;
  void quitarEnemigos() override;
  std::function<void()> pasoSala(const std::string& nombre) override;

 private:
  void CrystalCollision();
  void comprobarOleada();
  void textoBonusCristal();

  int marcaOleada_ = 0;
  int oleada_ = 1;
  pf::SpritePtr crystal_;
  pf::ImagePtr crystalHUD_;
};

}  // namespace ostrevia
