// levelX: a second ShadowMan fight that no scene enters. The same keep,
// prisoner and ball as level20, but with its own furniture: a Restart image
// with no label that leaves for the menu, a bold hero HUD, a continue prompt
// of three images chosen by language, a 1000 HP ShadowMan on every entry and
// no boss level. It reads no text table: its few texts follow `idioma`.
#pragma once

#include <string>

#include "levels/bosses/boss_scene.h"

namespace ostrevia {

// The prisoner's line in levelX: English, Spanish, and English for any other
// language.
std::string lineaPrisioneroX(const std::string& idioma);

class LevelXScene : public ShadowManScene {
 public:
  explicit LevelXScene(Game& game);

  // The prompt's three images (shown only after a death).
  const ContinuePrompt& prompt() const { return prompt_; }

 protected:
  void crearObjetosSala() override;
  std::string textoDialogo() override;
  // Restart leaves for the menu on "ended", whatever the hero's HP.
  void tocarBotonMenu(const pf::TouchEvent& e) override;

 private:
  void crearMenuPropio();
  void crearHUDPropio();
  void crearContinuePropio();
  void crearHUDEnemigoPropio();

  bool saliendo_ = false;
};

RoomConfig levelXRoom();
BossCard levelXBoss();

}  // namespace ostrevia
