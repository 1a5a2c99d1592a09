/*
 * Hands the scene manager factories that keep game by reference, so it must outlive them.
 */
#include "challenges/register.h"

#include <utility>

#include "challenges/challenges.h"

namespace ostrevia {

void registerChallengeScenes(Game& game) {
  registerSeleccionReto(game);
  const std::pair<const char*, std::unique_ptr<pf::Scene> (*)(Game&)> retos[] = {
      {"deathMatch1", &makeDeathMatch1}, {"deathMatch2", &makeDeathMatch2}, {"deathMatch3", &makeDeathMatch3}};
  // Each factory copies its function pointer, since retos is gone once this returns.
  for (const auto& [name, make] : retos)
    pf::SceneManager::registerScene(name, [&game, make = make] { return make(game); });
  registerResultadosReto(game);
}

}  // namespace ostrevia
