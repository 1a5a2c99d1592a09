// deathMatch2, the endless zombies: zombies come one at a time at three
// spawn points, sooner and stronger band after band, and chase the hero; each
// one killed scores a point. The run ends with the hero's death (or Restart).
//
// The scene is the challenge frame with a fight of "Zombies" that builds no
// foes of its own: the spawner generarEnemigo builds each zombie through the
// fight's builder, and the chase is this scene's own (persecucion_zombies.h),
// put in the place of the fight's "EnemyMovimiento".
#pragma once

#include <functional>
#include <string>

#include "challenges/challenge_scene.h"

namespace ostrevia {

// The three spawn tiles, taken in turn by the zombie's index: 1, 4, 7 ... at
// (13, 5), 2, 5, 8 ... at (22, 12), 3, 6, 9 ... at (4, 10).
TileXY aparicionZombie(int i);

// The scene's card: the frame's settings for "deathMatch2", the fight of
// "Zombies" with the spawn cycle and a skin per zombie, the per-frame order.
RoomConfig cartaDeathMatch2();

class ZombiesScene : public ChallengeScene {
 public:
  explicit ZombiesScene(Game& game);

  // Calls of the spawner so far, the one that finds the run over included.
  int numGeneraciones() const { return numGeneraciones_; }
  // The timer of the spawner's next call (none before the first call).
  const pf::Timer* timerOleada() const { return timerOleada_; }

 protected:
  // The first zombie, built with the scene, right after the fight's set-up.
  void crearObjetosPelea() override;
  std::function<void()> pasoSala(const std::string& nombre) override;

 private:
  void generarEnemigo();
  void EnemyMovimiento();

  int numGeneraciones_ = 0;
  pf::Timer* timerOleada_ = nullptr;
};

}  // namespace ostrevia
