/*
 * Works out which level a stat value stands at, what the next one costs, and carries out purchases
 * of levels and heroes. Levels are derived by searching the table of the hero named in game.PJ,
 * and that name also starts the file a level is saved in. Both purchases keep one order: check
 * ownership or top level, check the gold, record the batch, and only then change the gold in
 * memory, so a purchase that was not recorded costs nothing.
 */
#include "screens/hero_rules.h"

#include "platform/platform.h"
#include "shell/save_batch.h"
#include "shell/save_store.h"

namespace ostrevia {

namespace {

// bandera selects the ownership flag inside Game, so one row serves the price, the availability
// check and the purchase.
struct HeroeEnVenta {
  std::string_view nombre;
  int precio;
  bool Game::*bandera;
};

constexpr std::array<HeroeEnVenta, 4> kEnVenta = {{
    {"ShadowMan", 3000, &Game::ShadowManUnlock},
    {"Gren", 3000, &Game::GrenUnlock},
    {"ForgottenKnight", 8000, &Game::ForgottenKnightUnlock},
    {"Vira", 8000, &Game::ViraUnlock},
}};

const HeroeEnVenta* enVenta(std::string_view hero) {
  for (const auto& h : kEnVenta)
    if (h.nombre == hero) return &h;
  return nullptr;
}

// A purchase is one save: what it grants and the gold it costs reach their
// files together (a kill at any moment leaves both or neither). Once the
// batch's journal is on disk the purchase has happened, even when a file
// failed after it: the next start finishes it, and the loaders read the
// batch's values meanwhile.
bool guardarCompra(const std::string& concedido, const std::string& valor, int oroDespues) {
  SaveBatch compra;
  compra.set(concedido, valor);
  compra.set("G.txt", std::to_string(oroDespues));
  if (compra.commit()) pf::print(" Actualizamos fichero oro: " + std::to_string(oroDespues));
  return compra.recorded();
}

}  // namespace

// Keeps the last level whose entry v has reached. Ats runs the other way: a smaller value is
// better, so an entry is reached when v is at or below it. In a rising table with v equal to the
// third entry, levels 1 to 3 pass, giving current 3, next 4, values[3] and prices[2]. A value
// short of the first entry still counts as level 1, and at level n the next level stays n.
EstadoMejora buscarNivel(const StatTable& tabla, Stat stat, double v) {
  const int n = statMaxLevel(stat);
  EstadoMejora e;
  e.nivelActual = 1;
  e.nivelSiguiente = n > 1 ? 2 : 1;
  for (int i = 1; i <= n; ++i) {
    const double entrada = tabla.values[i - 1];
    const bool alcanzada = stat == Stat::Ats ? v <= entrada : entrada <= v;
    if (alcanzada) {
      e.nivelActual = i;
      e.nivelSiguiente = i == n ? i : i + 1;
    }
  }
  e.valorSiguiente = tabla.values[e.nivelSiguiente - 1];
  // Prices start at the step to level 2, hence the offset of 2; a stat with a single level falls
  // back to prices[0] instead of index -1.
  e.precio = e.nivelSiguiente >= 2 ? tabla.prices[e.nivelSiguiente - 2] : tabla.prices[0];
  return e;
}

bool enTope(const StatTable& tabla, double v) { return v == tabla.values[9]; }

bool asequible(int dinero, int precio) { return dinero >= precio; }

// The top is tested first because e.precio still holds the price of the last step there.
EstadoFila estadoFila(const StatTable& tabla, double v, const EstadoMejora& e, int dinero) {
  if (enTope(tabla, v)) return EstadoFila::Max;
  return asequible(dinero, e.precio) ? EstadoFila::Verde : EstadoFila::Rojo;
}

double valorStat(const Game& game, Stat s) {
  switch (s) {
    case Stat::Att: return game.Atack;
    case Stat::Ats: return game.AttackSpeed;
    case Stat::Pow: return game.Power;
    case Stat::HP: return game.HPMax;
    case Stat::MP: return game.MPMax;
    case Stat::Speed: return game.Speed;
    case Stat::Skill: return game.Skill;
  }
  return 0;
}

// Only Speed keeps its fraction; the others are cut toward zero, so 12.9 is stored as 12.
void ponerValorStat(Game& game, Stat s, double v) {
  switch (s) {
    case Stat::Att: game.Atack = int(v); break;
    case Stat::Ats: game.AttackSpeed = int(v); break;
    case Stat::Pow: game.Power = int(v); break;
    case Stat::HP: game.HPMax = int(v); break;
    case Stat::MP: game.MPMax = int(v); break;
    case Stat::Speed: game.Speed = v; break;
    case Stat::Skill: game.Skill = int(v); break;
  }
}

EstadosMejora calculoValoresSiguientes(Game& game) {
  EstadosMejora out{};
  for (std::size_t i = 0; i < kStats.size(); ++i) {
    const Stat s = kStats[i];
    const double v = valorStat(game, s);
    loadStatPJ(game, s);
    // A stat without a table keeps the initial entry from out{}.
    if (const StatTable* t = atributos(game.PJ, s)) out[i] = buscarNivel(*t, s, v);
  }
  return out;
}

int nivelHeroe(Game& game) {
  int suma = 0;
  for (Stat s : kStats) suma += loadStatPJ(game, s);
  // Seven stats at level 1 add up to 7, which makes hero level 1.
  return suma - 6;
}

ResultadoCompra comprarMejora(Game& game, Stat s) {
  const StatTable* tabla = atributos(game.PJ, s);
  if (!tabla) return ResultadoCompra::YaTiene;
  // Confirming decides again from what is saved now, not from the screen.
  loadStatPJ(game, s);
  const double v = valorStat(game, s);
  if (enTope(*tabla, v)) return ResultadoCompra::EnTope;
  const EstadoMejora e = buscarNivel(*tabla, s, v);
  // Catches stats with fewer than ten levels, which enTope does not recognise by the tenth entry:
  // at their last level the search returns the same level twice.
  if (e.nivelSiguiente > statMaxLevel(s) || e.nivelSiguiente == e.nivelActual)
    return ResultadoCompra::EnTope;
  if (!asequible(game.dinero, e.precio)) return ResultadoCompra::SinOro;

  const std::string fichero = game.PJ + std::string(statFileEnding(s));
  if (!guardarCompra(fichero, std::to_string(e.nivelSiguiente), game.dinero - e.precio)) {
    pf::print(" Mejora no guardada: " + fichero + " sigue en el nivel " +
              std::to_string(e.nivelActual) + "; no se cobra el oro");
    loadStatPJ(game, s);
    return ResultadoCompra::FalloEscritura;
  }
  game.dinero -= e.precio;
  // The purchase saved only a level number; the stat's new value is left to this reload.
  cargarAtributos(game);
  return ResultadoCompra::Comprado;
}

// 0 means the hero is not in the sale table, not that it is free.
int precioHeroe(std::string_view hero) {
  const HeroeEnVenta* h = enVenta(hero);
  return h ? h->precio : 0;
}

bool heroeDisponible(const Game& game, std::string_view hero) {
  if (hero == "Cron" || hero == "Sol") return true;
  const HeroeEnVenta* h = enVenta(hero);
  return h && game.*(h->bandera);
}

ResultadoCompra comprarHeroe(Game& game, std::string_view hero) {
  const HeroeEnVenta* h = enVenta(hero);
  // A name outside the sale table, Cron for example, also gets YaTiene and is never charged.
  if (!h || game.*(h->bandera)) return ResultadoCompra::YaTiene;
  if (!asequible(game.dinero, h->precio)) return ResultadoCompra::SinOro;
  const std::string fichero = std::string(hero) + "_unlock.txt";
  if (!guardarCompra(fichero, "1", game.dinero - h->precio)) {
    pf::print(" Compra no guardada: " + fichero + "; no se cobra el oro");
    return ResultadoCompra::FalloEscritura;
  }
  game.*(h->bandera) = true;
  game.dinero -= h->precio;
  return ResultadoCompra::Comprado;
}

}  // namespace ostrevia
