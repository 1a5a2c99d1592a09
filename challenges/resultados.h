// "victoryDeathMatch1" .. "victoryDeathMatch3": the result of a challenge run.
// One design, three cards: a fanfare, then on a chain of one-shot timers the
// foe and the count, the gold, the record line and the Challenge button that
// returns to "deathMatch".
//
// The scenes stay loaded once entered; every entry takes the run's count
// from its hand-over global (which goes back to 0 at once), re-reads the
// record file and builds a new showing, which one clear() takes away whole.
//
// What the screen awards is saved as the gold shows: the gold and a new
// record as one save (a kill leaves both or neither), which the record line
// then announces. The button only submits a new record to the challenge's
// leaderboard (where the game has services), resets the clock and leaves.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/menu_furniture.h"

namespace ostrevia {

struct Texts;

// A gold band: a count above the band before and at most `hasta` is paid
// `porCada` for every one of it (the whole count at its band's rate).
struct BandaOro {
  int hasta;
  int porCada;
};

// The foe shown beside the count.
struct FiguraReto {
  std::string_view hoja;        // "charas/Soldado1.png"
  int lado;                     // frame side: 32 or 48
  std::string_view secuencia;   // "parado", "d"
  std::array<int, 4> frames;    // the first `numFrames` of them
  int numFrames;                // a still pose has one
  double ms;
  float bajoHeroe;              // below the hero, in content units
};

// A leaderboard: its identifier on each platform.
struct MarcadorReto {
  std::string_view android;
  std::string_view ios;
};

struct ResultadoReto {
  std::string_view escena;           // "victoryDeathMatch1"
  int Game::*entrega;                // enemigosDm1
  int nombre;                        // victoryText entry of the challenge's name
  int etiquetaCuenta;                // victoryText entry of the second caption
  FiguraReto figura;
  std::vector<BandaOro> bandas;      // in order; empty: every count at `resto`
  int resto;                         // rate above the last band
  std::string_view ficheroRecord;    // "RecordDm1.txt"
  std::string_view nombreRecord;     // "RecordDm1", as the console names it
  int Game::*record;                 // recordDm1
  std::string_view etiquetaRecord;   // "DM1", as the save line names it
  bool avisaFalta;                   // " FILE NOT FOUND" before the creation line
  MarcadorReto marcador;
};

const std::vector<ResultadoReto>& resultadosReto();
const ResultadoReto* resultadoReto(std::string_view escena);   // nullptr when unknown

// The gold a count earns: 0 for a count of 0 or less; never above INT_MAX.
int oroReto(const ResultadoReto& reto, int cuenta);

// The leaderboard identifier on a platform: iOS's on "iOS", Android's elsewhere.
std::string_view identificadorMarcador(const MarcadorReto& m, std::string_view plataforma);

class ResultadoRetoScene : public pf::Scene {
 public:
  ResultadoRetoScene(Game& game, const ResultadoReto& reto);

  void show(pf::ScenePhase phase) override;
  void hide(pf::ScenePhase phase) override;

  const ResultadoReto& reto() const { return reto_; }
  // This showing's values (tests).
  int cuenta() const { return cuenta_; }
  int oroGanado() const { return oro_; }
  bool nuevoRecord() const { return nuevoRecord_; }

 private:
  void cargarRecordDm();
  void crearPantallaDm(const Texts& T);
  void crearFiguras();
  void revelar(std::size_t paso);

  // The reveal, in order.
  void mostrarEnemigos();
  void calcularOroDm();
  void guardarResultado();
  void mostrarRecord();
  void crearBotonDm();
  void salirDm();

  // A one-line text placed as in a box of width `caja` centred at x, with
  // that alignment, and shrunk to fit the box.
  pf::TextPtr enCaja(pf::TextOptions opts, pf::Align align, float caja, pf::Color color,
                     const std::string& titulo);

  struct Paso {
    double tras;   // ms after the step before (after show "will" for the first)
    void (ResultadoRetoScene::*hacer)();
  };
  static const Paso kRevelado[];

  Game& game_;
  const ResultadoReto& reto_;
  Showing showing_;
  LeaveGuard guard_;   // the exit flag: one exit per showing

  int cuenta_ = 0;
  int oro_ = 0;
  bool nuevoRecord_ = false;
  pf::SpritePtr enemigo_;
  pf::ImagePtr boton_;
};

}  // namespace ostrevia
