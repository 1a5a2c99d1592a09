// Foe kinds: what a kind of foe looks like and sounds like, apart from the
// state of any one foe. A fight builds every foe from its kind's row and the
// nine stats its room gives.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

namespace ostrevia {

struct FoeKind {
  std::string nombre;         // "Zombies": the sheet "charas/" + nombre + ".png"
  double tiempoPaso = 800;    // ms of one walking cycle
  bool conPieles = false;     // eight skins on one sheet
  std::string sonidoMuerte = "audio/SE/Monster7.mp3";
};

// The kinds the rooms use: "Zombies", "Soldado1". Unknown names give a plain
// kind of that sheet with a console line.
const FoeKind& foeKind(const std::string& nombre);

// The walking frames' offset of skin k (0..7): 0, 3, 6, 9, 48, 51, 54, 57.
int skinOffset(int k);

// The thirteen sequences of a foe sheet with the walking frames moved by
// `offset`; death and attack poses are fixed frames whatever the skin.
std::vector<pf::Sequence> secuenciasEnemigo(const FoeKind& kind, int offset);

}  // namespace ostrevia
