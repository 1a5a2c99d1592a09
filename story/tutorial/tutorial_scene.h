// The tutorial: the level scene on "maps/tutorial.json" with its own clock
// (90 s, 3600 in easy mode, started again at every entry), an exit crystal,
// a time crystal, a floor switch that opens and shuts a door, one monster
// fought with the sword, and five dialogue boxes that teach these things
// one after the other (tutorial_dialogue.cpp). A card plus this subclass:
// everything else is the level scene's.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "levels/level_scene.h"
#include "platform/platform.h"
#include "shell/game.h"
#include "shell/dialogue_box.h"

namespace ostrevia {

RoomConfig tutorialCard();

// Where the hero's centre must be to work the switch: within 16 px of its x
// either side, from its y down to 36 px below it (bounds included).
bool alAlcanceInterruptor(float hx, float hy, float sx, float sy);

// The five dialogue steps, in the order the road brings them.
inline constexpr int kPasosDialogo = 5;

class TutorialScene : public LevelScene {
 public:
  explicit TutorialScene(Game& game);

  void pjMuere() override;
  void eliminarTodo() override;

  // What tests read of a visit.
  bool puertaCerrada() const { return puertaCerrada_; }
  const pf::SpritePtr& interruptor() const { return Interruptor1_; }
  const pf::SpritePtr& reja() const { return Reja1_; }
  // Step n (1 to 5): its condition met (or, for step 1, its timer run), its
  // box open now.
  bool pasoDisparado(int n) const { return disparado_.at(static_cast<size_t>(n - 1)); }
  bool cuadroAbierto(int n) const { return cuadros_.at(static_cast<size_t>(n - 1)).abierto(); }
  int cuadrosAbiertos() const;
  bool persigue() const { return persecucion_.active(); }

 protected:
  void crearObjetosSala() override;
  void registrarSala() override;
  bool accion(const pf::TouchEvent& e) override;

 private:
  // The switch and the door.
  void crearInterruptor();
  void crearReja();
  void usarInterruptor();

  // The dialogue steps (tutorial_dialogue.cpp).
  void iniciarDialogos();
  void disparar(int n);
  void abrirDialogo(int n);
  void cerrarDialogo(int n);
  void cerrarDialogos();
  pf::Timer& timerDialogo(double ms, std::function<void()> fn);

  pf::SpritePtr Interruptor1_, Reja1_;
  bool puertaCerrada_ = true;

  std::array<CuadroDialogo, kPasosDialogo> cuadros_;
  std::array<bool, kPasosDialogo> disparado_{};
  std::array<pf::Listener, kPasosDialogo> comprobar_;
  pf::Listener persecucion_;
  std::vector<pf::Timer> timersDialogo_;   // the dialogue's own, cancelled when the hero dies
};

std::unique_ptr<pf::Scene> makeTutorial(Game& game);

}  // namespace ostrevia
