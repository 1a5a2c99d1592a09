// "victoryDeathMatch1" to "victoryDeathMatch3": the challenges' result scenes.
#include "challenges/challenges.h"

namespace ostrevia {

void registerResultadosReto(Game&) {}

}  // namespace ostrevia
