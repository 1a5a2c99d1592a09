// The victory scene, one design for the seven cards: a fanfare, a summary
// revealed row by row on a chain of one-shot timers (hero, continues, time,
// score, gold, what the win opens), then the WorldMap button.
//
// The scene stays loaded once entered: its load (the achievement request)
// runs once per app run; every entry builds a new showing, and one clear()
// of that showing takes all of it away (objects, timers, listeners).
//
// What the victory awards is saved at the gold step, in one batch: the gold,
// the progress step and, on boss cards, the raised boss level. The exit only
// empties the screen, resets the clock and goes to the world map.
#pragma once

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/menu_furniture.h"
#include "story/victory/victory_cards.h"

namespace ostrevia {

struct Texts;

class VictoryScene : public pf::Scene {
 public:
  VictoryScene(Game& game, const VictoryCard& card);

  void show(pf::ScenePhase phase) override;
  void hide(pf::ScenePhase phase) override;

  const VictoryCard& card() const { return card_; }
  // What this showing took and awarded (tests).
  int continuesUsados() const { return continuesUsados_; }
  int oroGanado() const { return oroGanado_; }

 private:
  void crearPantallaVictoria(const Texts& T);
  void crearHeroe();
  // A one-line text held inside maxW (the game's font runs wide).
  pf::TextPtr linea(pf::TextOptions opts, pf::Color color, const std::string& titulo, float anchorX,
                    float maxW);
  pf::TextPtr valor(int fila, const std::string& texto, pf::Color color, const std::string& titulo);
  void revelar(std::size_t paso);

  // The reveal, in order.
  void mostrarContinues();
  void mostrarTiempo();
  void puntuar();
  void mostrarOro();
  void mostrarDesbloqueo();
  void crearBotonWorldMap();

  void guardarPremio();
  void salirVictoria();

  struct Paso {
    double tras;   // ms after the step before (after show "will" for the first)
    void (VictoryScene::*hacer)();
  };
  static const Paso kRevelado[];

  Game& game_;
  const VictoryCard& card_;
  Showing showing_;
  LeaveGuard guard_;   // botonPulsado: one exit per showing

  // One showing's values, taken as it begins.
  int continuesUsados_ = 0;
  int oroGanado_ = 0;
  int progresoInicial_ = 0;
  pf::TextPtr scorePointsText_;
  pf::ImagePtr boton_;
};

}  // namespace ostrevia
