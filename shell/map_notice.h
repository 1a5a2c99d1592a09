// What a scene shows in place of itself when its map cannot be loaded: over
// a plain background, a title, a line asking the player to report it, the
// loader's own line (the file and what is wrong with it, as it gave them,
// wrapped and if need be shrunk so that all of it stays on the screen) and
// one button that leads back. The scene builds nothing of its play.
//
// The button acts once, on "ended" (Cancel1, a fade of 800 ms); on the next
// frame the notice clears itself and calls `quitarEscena`, where the scene
// removes itself as its other ways out do.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/menu_furniture.h"

namespace ostrevia {

struct AvisoMapaCard {
  std::string titulo;     // "This room cannot be loaded", in the player's language
  std::string error;      // the loader's line: "maps/level2laberinto.json: ..."
  std::string destino;    // the scene the button leads to
  std::string etiqueta;   // the button's label
  bool noAdmitido = false;   // a valid map in a form the game does not take (not a damaged one)
};

// The layers every room, boss fight, challenge, the tutorial and the
// cutscenes put their sprites on.
inline const std::vector<std::string> kCapasDeSala = {"terreno", "paredes", "objetos", "objetosSuperioresHeroe"};

// What a scene needs of its map besides loading: its layers, and walls.
struct NecesidadesMapa {
  std::vector<std::string> capas = kCapasDeSala;
  bool paredes = true;   // some tile or object makes a wall
};

// A scene's map, loaded and checked against what the scene needs of it.
struct MapaDeEscena {
  pf::TileMapPtr mapa;        // nullptr when it cannot be used (nothing of it is left)
  std::string error;          // the line for the notice: "maps/x.json: has no layer \"objetos\""
  bool noAdmitido = false;
};
// Loads `archivo`; a map that loads but lacks what `necesita` asks is
// destroyed at once and named with what it lacks.
MapaDeEscena cargarMapaDeEscena(const std::string& archivo, const NecesidadesMapa& necesita = {});

class AvisoMapa {
 public:
  explicit AvisoMapa(pf::Scene& scene) : showing_(scene) {}

  void mostrar(const Game& game, AvisoMapaCard card, std::function<void()> quitarEscena);
  // Takes away everything the notice made.
  void quitar() { showing_.clear(); }
  bool mostrado() const { return !showing_.empty(); }

 private:
  bool salir();

  Showing showing_;
  LeaveGuard guard_;
  AvisoMapaCard card_;
  std::function<void()> quitarEscena_;
};

// `texto` with a line break wherever a box `ancho` wide would wrap it (the
// engine's own wrapping), so that it can be shown, measured and shrunk as
// lines of its own. `opts` gives the font and size to measure with.
std::string lineasEnAncho(const std::string& texto, const pf::TextOptions& opts, float ancho);

}  // namespace ostrevia
