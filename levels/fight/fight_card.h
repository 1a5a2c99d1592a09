// What a room says about its fight: the foe kind, where its foes stand, how
// they come (a fixed set built at once, or waves), and the few rules that
// differ between fighting scenes. Pure data; the Fight reads it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/fight/foe_kinds.h"
#include "shell/toolkit/foe_record.h"

namespace ostrevia {

struct TileXY {
  float x = 0, y = 0;
};

// Where foe i goes once it is made at `inicial`: with `porIndice` the tile of
// index i is tiles[i - 1] (indices beyond the list stay at `inicial`);
// otherwise the tiles are a cycle, index i taking tiles[i % n].
struct Colocacion {
  TileXY inicial;
  std::vector<TileXY> tiles;
  bool porIndice = false;
};

// The wave spawner: `porOleada` foes each call, the next call `periodo` ms
// later, at most `tope` calls when set (the last one of those still builds).
struct Oleadas {
  int porOleada = 1;
  double periodo = 1000;
  std::optional<int> tope;
};

// How the foes chase: the shared chase (EnemyMovimientoGeneral), or the
// tutorial's, which steps on one axis while the hero is more than 30 px off
// and closes in on both axes at once nearer than that.
enum class Persecucion { General, Tutorial };

// A boss's fight: its blow on the hero is the boss's own (its sword sound and
// effect, played on the hero), and foe 1, the boss, swings its weapon over
// half its lock at each contact hit. The first boss lays its skill effect on
// the ground (`efectosLvl10`).
struct GolpeJefe {
  std::string nombreJefe;
  bool efectosLvl10 = false;
};

struct FightCard {
  std::string tipoEnemigo = "Zombies";
  FoeStats stats;
  Colocacion colocacion;
  std::optional<Oleadas> oleadas;   // unset: `cantidad` foes built at once
  int cantidad = 0;
  bool pielPorEnemigo = false;      // a skin drawn per foe, not per builder call
  // A dead foe leaves the map at once (wave rooms) or stays hidden on it
  // until the teardown, which then takes every foe off, dead or alive.
  bool muertoDejaElMapa = true;
  float golpeDy = -16;              // the strike effect's place above the hero's centre
  // The monster rooms' rules: the end of any foe's cool-down frees every
  // live foe, and each hit on the hero tints him for its own 100 ms while the
  // tints of earlier hits run on (elsewhere a hit's tint replaces the last).
  bool liberaTodos = false;
  bool tinteAcumulado = false;
  Persecucion persecucion = Persecucion::General;
  std::optional<GolpeJefe> jefe;    // a boss fight: foe 1 is the boss (built by its scene)
  // The soldier waves' rules. The layer the foes walk on; the blow they land
  // on the hero where it is not their kind's (unset: the kind's); every foe
  // strokes its weapon at each contact hit (elsewhere only a boss does), each
  // stroke's end kept by the foe that struck; and a fallen foe lies on
  // `terreno` showing "muerto", without its body, until the room clears it.
  std::string capaEnemigos = "paredes";
  std::optional<GolpeHeroe> golpe;
  bool golpeConArma = false;
  bool cadaveres = false;
};

}  // namespace ostrevia
