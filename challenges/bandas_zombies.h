// The zombie challenge's strength bands: which zombie a spawner call builds
// and how long it waits before the next call. The band goes by the number of
// the call (1 for the one made while the scene is built); from call 161 on
// the last band holds for good.
#pragma once

#include <vector>

#include "shell/toolkit/foe_record.h"

namespace ostrevia {

struct BandaZombies {
  int desde = 1;          // the band's first call
  FoeStats stats;         // the zombie it builds
  double siguiente = 0;   // ms until the next call
};

// Every band in call order.
const std::vector<BandaZombies>& bandasZombies();
// The band of call `llamada` (1-based; anything below 1 reads as 1).
const BandaZombies& bandaZombies(int llamada);

}  // namespace ostrevia
