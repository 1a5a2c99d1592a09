// level30: Vira, the plague, in the square of the ghost town. She does not
// walk at the hero: she roams the middle of her arena, sent back into it by
// four zones around it, and opens the fight by raising four waves of twelve
// zombies, 7 s apart; her ball comes with the last wave. Her zombies share
// her foe record (indices 2 to 49), strike with her sword and sounds, and
// fight on after she falls.
#pragma once

#include "levels/bosses/boss_scene.h"
#include "shell/toolkit/combat_foe_move.h"

namespace ostrevia {

RoomConfig level30Room();
BossCard level30Boss();

// The zombies' stats, the same in every fight.
inline constexpr FoeStats kZombieLvl30{200, 200, 2, 1000, 0, 1, 384, false, 33};
inline constexpr int kZombiesPorOleada = 12;
inline constexpr int kUltimoZombie = 49;   // the fourth wave's last
inline constexpr double kPeriodoOleada = 7000;

// Where zombie i rises: the first three right under Vira, then every wave
// over the twelve tiles of the arena by i mod 12.
TileXY tileZombie(int i);

class ViraScene : public BossScene {
 public:
  ViraScene(Game& game, RoomConfig room, BossCard boss);

  void pjMuere() override;
  void eliminarTodo() override;

  // What tests read.
  const pf::ImagePtr& caraZombie() const { return caraZombie_; }
  const BossStep& pasoVira() const { return paso_; }
  const pf::Timer& timerOleada() const { return timerOleada_; }
  bool viraMuerta() const { return viraMuerta_; }

 protected:
  void crearObjetosSala() override;
  void crearObjetosPelea() override;
  std::function<void()> pasoSala(const std::string& nombre) override;
  void iniciarDialogoJefe() override;
  void alCerrarDialogo() override;
  // Every foe's death, then Vira's, once.
  void comprobarMuerteJefe() override;

 private:
  void invocarOleada();
  void EnemyMovimiento();
  void muerteVira();
  // The HUD after a hit on foe i: Vira's face for her, the zombies' for them.
  void refrescarHUD(int i);

  pf::ImagePtr caraZombie_;
  BossStep paso_;
  pf::Timer timerOleada_;
  bool viraMuerta_ = false;
};

}  // namespace ostrevia
