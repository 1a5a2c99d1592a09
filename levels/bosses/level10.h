// level10: the Forgotten Knight's hall. The Knight stands before his throne
// from the start and throws no ball; the box's touch only sets him on the
// hero. Each blow he lands makes him faster once its lock has run out, five
// steps in all, the last of which shakes the ground under him.
#pragma once

#include <string>

#include "levels/bosses/boss_scene.h"

namespace ostrevia {

class KnightScene : public BossScene {
 public:
  KnightScene(Game& game, RoomConfig room, BossCard boss);

  // What tests read: the boss's phase (0 to 5), the unused action button.
  int faseJefe() const { return faseJefe_; }
  const pf::ImagePtr& botonAccion() const { return botonAccion_; }

 protected:
  void crearObjetosPelea() override;
  void alCerrarDialogo() override;

 private:
  // The end of a contact lock while the Knight lives: his voice and one step.
  void alEnfriar(int i);

  int faseJefe_ = 0;
};

RoomConfig level10Room();
BossCard level10Boss();

}  // namespace ostrevia
