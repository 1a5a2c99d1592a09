// "deathMatch": the challenge selection screen.
#include "challenges/challenges.h"

namespace ostrevia {

void registerSeleccionReto(Game&) {}

}  // namespace ostrevia
