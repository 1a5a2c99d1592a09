// The challenge: the level scene as the three score runs have it. No title,
// no exit crystal and no continue prompt; the run counts what the player
// achieves, shows the count, and when the run ends hands it to its result
// scene 1500 ms later, once. Restart (on "ended", while the run is on)
// leaves for the menu with no result.
//
// A challenge is a ChallengeCard (its number, result scene, hand-over global,
// console line and counter) on a RoomConfig made by challengeRoom(), and a
// thin subclass that fills crearObjetosReto() and names its own steps.
#pragma once

#include <string>

#include "levels/level_scene.h"

namespace ostrevia {

// How the count is shown beside the clock plate.
enum class Contador {
  Solo,      // a bare red number at the clock's height (the soldier waves)
  EnCaja,    // a red number on the clock's plate (the zombies)
  Cerditos,  // pigs caught and pigs escaped "n/10" on the plate (the farm)
};

struct ChallengeCard {
  int numero = 1;                       // 1..3
  std::string resultado;                // "victoryDeathMatch1"
  int Game::*entrega = &Game::enemigosDm1;   // the hand-over global
  std::string lineaConsola = "CONTADOR ENEMIGOS: ";
  Contador contador = Contador::Solo;
};

// The frame's card: the map "maps/" + name + ".json" at (0, 0), the hero at
// `start`, the camera's constants, the challenge's music (started at every
// entry), the stepping hero, the attack and skill buttons (hidden for the
// whole run when `sinArmas`), the foe face on a left-aligned foe HUD in the
// view with its plate at alpha 0.85; no title, crystal, prompt or clock.
RoomConfig challengeRoom(const std::string& nombre, Tile start, CameraMargins camara, const std::string& musica,
                         const std::string& caraEnemigo, bool sinArmas);

// The fight every fighting challenge starts from: foes of `tipoEnemigo`,
// built by the challenge itself (no fixed set, no wave card).
FightCard challengeFight(const std::string& tipoEnemigo);

class ChallengeScene : public LevelScene {
 public:
  ChallengeScene(Game& game, RoomConfig config, ChallengeCard card);

  // The run's build: the challenge names itself as the scene to come back
  // to, then the level scene's standard order.
  void show(pf::ScenePhase phase) override;

  // The hero's death (a fatal hit, the clock at 0): the level scene's
  // death without the prompt; the first call of a run ends it.
  void pjMuere() override;
  // Every way out writes the count into the hand-over global first.
  void siguienteEscena(const std::string& name) override;

  const ChallengeCard& card() const { return card_; }
  int cuenta() const { return cuenta_; }
  // True from the end of the run (death, the farm's last escape) on: the
  // hand-over is pending and Restart does nothing.
  bool terminado() const { return terminado_; }
  bool enCurso() const { return !finNivel_ && !terminado_; }
  const pf::TextPtr& contadorTexto() const { return contadorTexto_; }
  const pf::ImagePtr& fondoContador() const { return fondoContador_; }
  const pf::TextPtr& escapadosTexto() const { return escapadosTexto_; }

 protected:
  // The challenge's own objects and foes (after the hero).
  virtual void crearObjetosReto() {}
  // The challenge's teardown of its foes, before the map goes.
  virtual void quitarEnemigos() {}
  // What the farm shows beside the count: pigs escaped.
  virtual int escapados() const { return 0; }

  // Adds to the count and rewrites the counter.
  void contar(int n = 1);
  void refrescarContador();
  // Ends the run: one hand-over to the result scene, 1500 ms later.
  void terminarReto();

  void tocarBotonMenu(const pf::TouchEvent& e) override;

 private:
  void crearObjetosSala() final;
  void quitarSala() final;
  void crearContador();

  ChallengeCard card_;
  int cuenta_ = 0;
  bool terminado_ = false;
  bool saliendo_ = false;
  pf::TextPtr contadorTexto_, escapadosTexto_;
  pf::ImagePtr fondoContador_;
};

}  // namespace ostrevia
