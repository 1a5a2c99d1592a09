// The switch-and-fire puzzle of level1, level3 and level8: a row of floor
// switches on tile row 3, a row of fires on tile row 10. The hero works a
// switch with the action button while he stands right below it, touching it;
// each switch turns one or two fires from burning red to green or back. The
// exit crystal shows, with a chime, once every fire is green.
//
// A room is only its card: the level scene's card plus the fires, the
// switches and their wiring. Fires and switches are solid and harmless.
#pragma once

#include <optional>
#include <vector>

#include "levels/level_scene.h"

namespace ostrevia {

struct Fuego {
  Tile tile;
  bool encendido = true;   // burning at build; false: green
};

struct Interruptor {
  Tile tile;
  float xMin = 0, xMax = 0;       // hero x in map pixels, both ends included
  std::vector<int> fuegos;        // fires it toggles (1-based), in order
};

struct SwitchFireCard {
  RoomConfig room;                     // crystal hidden, action button shown
  std::vector<Fuego> fuegos;           // 1 … N
  std::vector<Interruptor> interruptores;
  bool paraCanal2 = false;             // level8 ends the ambient sound of level7
  std::optional<Tile> segundoCrystal;  // level3 builds a second crystal at the reveal
};

// The hero's y must lie strictly inside this band to touch a switch of row 3.
inline constexpr float kInterruptorYMin = 107, kInterruptorYMax = 113;

class SwitchFireRoom : public LevelScene {
 public:
  SwitchFireRoom(Game& game, SwitchFireCard card);

  // What tests read of a visit.
  bool puzzleResuelto() const { return puzzleResuelto_; }
  bool fuegoEncendido(int n) const { return fuegoEncendido_.at(static_cast<size_t>(n - 1)); }
  const pf::SpritePtr& fuego(int n) const { return fuegoSprites_.at(static_cast<size_t>(n - 1)); }
  const pf::SpritePtr& interruptor(int n) const { return interruptorSprites_.at(static_cast<size_t>(n - 1)); }
  const pf::SpritePtr& crystal() const { return Crystal_; }
  int fires() const { return static_cast<int>(fuegoSprites_.size()); }

 protected:
  void crearObjetosSala() override;
  void registrarSala() override;
  bool accion(const pf::TouchEvent& e) override;

 private:
  void crearFuegos();
  void crearInterruptores();
  void apareceCrystal();
  void cambiarFuego(int n);

  SwitchFireCard card_;
  bool puzzleResuelto_ = false;
  std::vector<bool> fuegoEncendido_;
  std::vector<pf::SpritePtr> fuegoSprites_, interruptorSprites_;
};

// The room card's defaults shared by the three rooms.
RoomConfig switchRoomBase(const char* name, const char* tituloEs, const char* mapFile, float mapX);

}  // namespace ostrevia
