// deathMatch3, the farm: pigs appear every two seconds at column 9 and run
// straight to the right; the hero catches one by walking into it; a pig that
// reaches x = 1024 escapes, and the tenth escape ends the run. The hero only
// walks here: no clock, no sword, no skill, nothing that hurts him.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "challenges/challenge_scene.h"

namespace ostrevia {

// The farm's card: map, hero start, camera, music, the per-frame order.
RoomConfig cartaGranja();

class Granja : public ChallengeScene {
 public:
  explicit Granja(Game& game);

  // One call of the spawner: the pigs it brings, then its next call
  // 2000 ms later. Stays stopped once the run is over.
  void generarEnemigo();

  // What tests read of the run.
  int cerditosAtrapados() const { return cuenta(); }
  int cerditosEscapados() const { return cerditosEscapados_; }
  double velocidadCerditos() const { return velocidadCerditos_; }
  int numGeneraciones() const { return numGeneraciones_; }
  int numEnemigos() const { return static_cast<int>(Enemy_.size()) - 1; }
  // Pig i (1-based) and its fields; nullptr / 0 / true outside the range.
  pf::SpritePtr cerdito(int i) const;
  double velocidadDe(int i) const;
  bool fuera(int i) const;   // EnemyDie: caught or escaped

 protected:
  void crearObjetosReto() override;
  // The pigs still in play leave `paredes` with the room's other sprites
  // (ponerEnCapa), before the map goes: no quitarEnemigos() of its own.
  int escapados() const override { return cerditosEscapados_; }
  std::function<void()> pasoSala(const std::string& name) override;

 private:
  bool valido(int i) const { return i >= 1 && i <= numEnemigos(); }
  void crearEnemigos(int i, double base);
  void atraparCerditos();
  void moverCerditos();
  // Hidden and off its layer: out of play for good.
  void sacar(int i);

  int cerditosEscapados_ = 0;
  double velocidadCerditos_ = 0;
  int numGeneraciones_ = 0;
  pf::Timer* timerOleada_ = nullptr;
  pf::ImageSheetPtr hoja_;
  // The pig record, index 0 unused.
  std::vector<pf::SpritePtr> Enemy_;
  std::vector<double> EnemySpeed_;
  std::vector<bool> EnemyDie_;
};

}  // namespace ostrevia
