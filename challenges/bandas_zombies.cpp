/*
 * Holds the zombie strength table and looks up a call number in it. bandasZombies() builds the
 * table once, through banda(), and bandaZombies() hands out references into that static table, so
 * they stay valid between calls.
 */
#include "challenges/bandas_zombies.h"

namespace ostrevia {

namespace {

// Every zombie sees 640 px each way, strikes within 33 px and throws nothing.
BandaZombies banda(int desde, double hp, double atack, double cooldown, double speed, bool taunt,
                   double siguiente) {
  BandaZombies b;
  b.desde = desde;
  b.stats = FoeStats{.hpMax = hp,
                     .hp = hp,
                     .atack = atack,
                     .cooldownTime = cooldown,
                     .pow = 0,
                     .speed = speed,
                     .vision = 640,
                     .taunt = taunt,
                     .contact = 33};
  b.siguiente = siguiente;
  return b;
}

}  // namespace

const std::vector<BandaZombies>& bandasZombies() {
  //                                     calls  HP  atack cool speed taunt  next
  static const std::vector<BandaZombies> kBandas{
      banda(1, 60, 4, 1000, 1, false, 3000),    banda(11, 60, 4, 1000, 1, false, 2500),
      banda(21, 80, 6, 900, 1, false, 2000),    banda(41, 80, 6, 800, 1, false, 1800),
      banda(61, 120, 6, 700, 1, true, 1600),    banda(81, 160, 7, 600, 1, true, 1300),
      banda(101, 250, 10, 500, 1, true, 1000),  banda(121, 400, 10, 400, 1, true, 900),
      banda(161, 1000, 50, 300, 4, true, 500),
  };
  return kBandas;
}

const BandaZombies& bandaZombies(int llamada) {
  const auto& bandas = bandasZombies();
  // Starting at the first band covers numbers below 1. The scan keeps the last band already begun,
  // which works only while the table ascends by desde: call 45 passes 1, 11, 21 and 41 but not 61,
  // so it gets 80 HP and 1800 ms.
  const BandaZombies* b = &bandas.front();
  for (const BandaZombies& x : bandas)
    if (llamada >= x.desde) b = &x;
  return *b;
}

}  // namespace ostrevia
