// Rules of the hero roster and the upgrade screen as plain logic: the level
// search over a stat table, the top and affordability tests, the row state,
// the hero level, the hero prices, and the two purchases (a hero, a stat
// level). The screens draw what these functions decide.
//
// Both purchases save what they grant and the gold they take as one batch
// (shell/save_batch.h): after a kill at any moment both are on disk or
// neither, and a failed save neither costs gold nor grants anything. Both
// re-check price and cap when confirmed, so gold never goes negative and no
// stat passes its top.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/game.h"
#include "shell/stats.h"

namespace ostrevia {

// ---- Upgrade rules -------------------------------------------------------

// One row of the upgrade grid after the level search.
struct EstadoMejora {
  int nivelActual = 1;        // level found, 1..N
  int nivelSiguiente = 2;     // level a purchase reaches (== nivelActual at N)
  double valorSiguiente = 0;  // value list at nivelSiguiente
  int precio = 0;             // price list at nivelSiguiente - 1
};

enum class EstadoFila { Max, Verde, Rojo };

// The level search of one row: the last level i in 1..N whose entry is
// reached by v (list[i] <= v, or v <= list[i] for Ats, whose list falls).
// A value that reaches no entry stands at level 1.
EstadoMejora buscarNivel(const StatTable& tabla, Stat stat, double v);

// At its top when v equals the 10th entry (Skill's 10th equals its 4th).
bool enTope(const StatTable& tabla, double v);
bool asequible(int dinero, int precio);
EstadoFila estadoFila(const StatTable& tabla, double v, const EstadoMejora& e, int dinero);

// The hero global of a stat row (Atack, AttackSpeed, Power, HPMax, MPMax,
// Speed, Skill) as a number, and setting it.
double valorStat(const Game& game, Stat s);
void ponerValorStat(Game& game, Stat s, double v);

// The seven rows of the current hero, recomputed from the saved levels
// (runs the row's loader first, as calculoValoresSiguientes does).
using EstadosMejora = std::array<EstadoMejora, 7>;
EstadosMejora calculoValoresSiguientes(Game& game);

// Sum of the seven saved levels of game.PJ minus 6 (1..58). Runs the seven
// loaders, which also refill HP and MP.
int nivelHeroe(Game& game);

enum class ResultadoCompra {
  Comprado,       // granted, gold taken and saved
  SinOro,         // gold below the price: nothing changed
  EnTope,         // already at the top: nothing changed
  FalloEscritura, // the grant could not be written: nothing changed
  YaTiene,        // hero already owned (or not for sale)
};

// Buys one level of stat s for game.PJ: re-checks top and price, saves the
// next level and the gold left together, and only when that save holds takes
// the price from the gold; then reloads the seven stats.
ResultadoCompra comprarMejora(Game& game, Stat s);

// ---- Hero roster ---------------------------------------------------------

// Price of a hero that is bought with gold; 0 for Cron, Sol and any name
// that is not for sale.
int precioHeroe(std::string_view hero);
bool heroeDisponible(const Game& game, std::string_view hero);

// Buys a hero: owned heroes are refused (YaTiene), short gold is refused;
// otherwise the unlock flag and the gold left are saved together, and the
// flag is set and the gold taken only when that save holds.
ResultadoCompra comprarHeroe(Game& game, std::string_view hero);

}  // namespace ostrevia
