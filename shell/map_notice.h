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

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/menu_furniture.h"

namespace ostrevia {

struct AvisoMapaCard {
  std::string titulo;     // "This room cannot be loaded", in the player's language
  std::string error;      // the loader's line: "maps/level2laberinto.json: ..."
  std::string destino;    // the scene the button leads to
  std::string etiqueta;   // the button's label
};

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
