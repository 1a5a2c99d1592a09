// Foe kinds: what a kind of foe looks like and sounds like, apart from the
// state of any one foe. A fight builds every foe from its kind's row and the
// nine stats its room gives.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace ostrevia {

// The blow a kind lands on the hero: the zombie's slash (from the zombie
// sheet, on the hero), the claw of the monsters (animations/Attack1.png,
// 16 px above him, under the kind's own title) or the soldier's sword
// (animations/Soldado1_Sword.png, fitted, 16 px above him, under the kind's
// own title).
enum class GolpeHeroe { Zombie, Garra, Espada };

struct FoeKind {
  std::string nombre;         // "Zombies": the sheet "charas/" + nombre + ".png"
  std::string hoja;           // the sheet's name where it is not the kind's
  double tiempoPaso = 800;    // ms of one walking cycle
  bool conPieles = false;     // eight skins on one sheet
  std::string sonidoMuerte = "audio/SE/Monster7.mp3";
  int desplazamiento = 0;     // the walking frames' place on the sheet (skins add theirs)
  bool soloCaminar = false;   // only the four walking sequences: no pose for death or attack
  std::vector<pf::Sequence> propias;   // a kind with a list of its own (the switch)
  std::string secuenciaInicial = "walking_down";
  bool conArma = true;        // a weapon sprite of the sheet beside each foe
  // What death leaves: empty, the foe hidden without its body; else the
  // sequence it shows from then on, visible and solid where it broke.
  std::string muerte;
  GolpeHeroe golpe = GolpeHeroe::Zombie;
  std::string tituloGolpe = "e1SwordAnimation";
  // The weapon's own sheet, "charas/" + nombre + "_Arma1.png" (one frame,
  // sequence "on", held at its grip), instead of a pose of the foe's sheet.
  bool armaPropia = false;
  // Holds the first frame of its first sequence until it first notices the
  // hero, instead of playing it at once.
  bool quietoAlInicio = false;
  // The frames of "attack_down", "attack_left", "attack_right", "attack_up".
  std::array<int, 4> framesAtaque{10, 24, 34, 48};
};

// The kinds the rooms use: "Zombies", "Soldado1", "Monster3" (the spiders of
// the monster rooms), "Scorpion" (the tutorial's monster, from the Monster3
// sheet), "Switch1" (level22's switch, fought as a foe). Unknown
// names give a plain kind of that sheet with a console line.
const FoeKind& foeKind(const std::string& nombre);
// The kind's image sheet, "charas/" + its sheet's name + ".png".
std::string hojaEnemigo(const FoeKind& kind);

// The walking frames' offset of skin k (0..7): 0, 3, 6, 9, 48, 51, 54, 57.
int skinOffset(int k);

// The sequences of a foe sheet with the walking frames moved by `offset`
// (on top of the kind's own place); death and attack poses are fixed frames
// whatever the skin. A kind with its own list gets that list.
std::vector<pf::Sequence> secuenciasEnemigo(const FoeKind& kind, int offset);

}  // namespace ostrevia
