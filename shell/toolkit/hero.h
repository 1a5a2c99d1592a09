// The hero of a level-like scene: his sprite set-up (inicializarPJ) and the
// per-frame step used by the rooms outside stage one (movimientoPJ).
//
// The scene owns every value here; the toolkit functions take the scene's
// structs by reference and change them in place (what the original run of
// positional values did by returning them).
#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/platform.h"

namespace ostrevia {

struct Game;

// The four directions of the pad, in the order the main arrows are built.
enum class Dir { Arriba = 0, Abajo = 1, Izquierda = 2, Derecha = 3 };
// The diagonal arrows.
enum class Diag { ArribaIzq = 0, AbajoIzq = 1, ArribaDer = 2, AbajoDer = 3 };

// Facing flags of the running scene: exactly one is true, down at the start.
struct Facing {
  bool miraArriba = false;
  bool miraAbajo = true;
  bool miraIzquierda = false;
  bool miraDerecha = false;

  void set(Dir d) {
    miraArriba = d == Dir::Arriba;
    miraAbajo = d == Dir::Abajo;
    miraIzquierda = d == Dir::Izquierda;
    miraDerecha = d == Dir::Derecha;
  }
  Dir dir() const {
    if (miraArriba) return Dir::Arriba;
    if (miraIzquierda) return Dir::Izquierda;
    if (miraDerecha) return Dir::Derecha;
    return Dir::Abajo;
  }
};

// The eight arrows of the pad. The main arrows carry `changed`: true when the
// next touch on that arrow is to (re)start the hero's walk animation.
struct ArrowPad {
  std::array<pf::ImagePtr, 4> main;       // by Dir
  std::array<bool, 4> changed{true, true, true, true};
  std::array<pf::ImagePtr, 4> diagonal;   // by Diag

  pf::ImagePtr& flechaArriba() { return main[0]; }
  pf::ImagePtr& flechaAbajo() { return main[1]; }
  pf::ImagePtr& flechaIzquierda() { return main[2]; }
  pf::ImagePtr& flechaDerecha() { return main[3]; }
  pf::ImagePtr& flechaArribaIzq() { return diagonal[0]; }
  pf::ImagePtr& flechaAbajoIzq() { return diagonal[1]; }
  pf::ImagePtr& flechaArribaDer() { return diagonal[2]; }
  pf::ImagePtr& flechaAbajoDer() { return diagonal[3]; }
};

// The twenty values of inicializarPJ, in its order. Tables indexed from 1
// (the balls) are maps keyed by that index.
struct HeroRig {
  float inicioX = 0;                          // 1  read: start tile column
  float inicioY = 0;                          // 2  read: start tile row
  pf::SheetOptions sheetPJ;                   // 3  built
  pf::ImageSheetPtr sheet_PJ;                 // 4  built
  std::vector<pf::Sequence> secuencias_PJ;    // 5  built
  pf::SpritePtr heroe;                        // 6  built, title "PJ"
  float velX = 0;                             // 7  set to 0
  float velY = 0;                             // 8  set to 0
  pf::SheetOptions sheetArma;                 // 9  built
  pf::ImageSheetPtr sheet_Arma;               // 10 built
  std::vector<pf::Sequence> secuencias_Arma;  // 11 built
  pf::SpritePtr PJArma;                       // 12 built, title "PJArma", hidden
  double cooldownSkill = 0;                   // 13 computed, ms
  double velocidadEnergyBall = 0;             // 14 computed, px per frame
  pf::SheetOptions sheetEnergyBall;           // 15 built
  pf::ImageSheetPtr sheet_EnergyBall;         // 16 built
  std::vector<pf::Sequence> secuencias_EnergyBall;  // 17 built
  std::map<int, pf::SpritePtr> PJEnergyBall;  // 18 changed in place: slot indiceBola filled
  int indiceBola = 1;                         // 19 read
  pf::TileMapPtr mapa;                        // 20 read
};

// Attack and skill state of a level scene (inert in stage one).
struct ActionState {
  bool atacando = false;
  bool usandoSkill = false;
  bool enfriamientoAtaque = false;
  bool enfriamientoSkill = false;
};

// Builds hero, weapon and the spare ball in slot rig.indiceBola from the
// current hero's sheets; reads game.PJ, AttackSpeed, Speed and the layout
// constants; sets game.PJEnergyBallSpeed. rig.mapa must be loaded.
void inicializarPJ(Game& game, HeroRig& rig);

// One frame of hero movement for the rooms outside stage one: moves the hero
// by his velocity (slowed while attacking or casting), keeps the weapon at his
// side in the facing's drawing order, disarms the main arrows once the room is
// finished, and always runs the map's view update last.
void movimientoPJ(Game& game, bool finNivel, const ActionState& accion, HeroRig& rig,
                  const Facing& mira, ArrowPad& flechas);

// The hero sheet's sequences (the bosses' sheets are laid out alike): rows
// face down, left, right, up; columns 1-3 walk, 5 casts, 6 attacks; frame 4
// is the dead hero.
std::vector<pf::Sequence> heroSequences();

// Sequence names of a facing ("walking_up", "attack_left", ...).
const char* walkingSequence(Dir d);
const char* attackSequence(Dir d);

}  // namespace ostrevia
