// "continue": the pass-through after a YES on a room's continue prompt, and
// "gameOver": the dead hero, a tip and the way back to the menu.
#pragma once

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

class ContinueScene : public pf::Scene {
 public:
  explicit ContinueScene(Game& game) : game_(game) {}
  void show(pf::ScenePhase phase) override;

 private:
  Game& game_;
};

class GameOverScene : public pf::Scene {
 public:
  explicit GameOverScene(Game& game);
  void show(pf::ScenePhase phase) override;
  void hide(pf::ScenePhase phase) override;

 private:
  bool botonTouch(const pf::TouchEvent& e);
  void irAlMenu();

  Game& game_;
  bool botonPulsado_ = false;
  pf::ImagePtr fondo_, boton_;
  pf::TextPtr mainMenuText_, consejo_;
  pf::SpritePtr pjMuerto_;
  pf::Listener colorASuOrigen_;
};

}  // namespace ostrevia
