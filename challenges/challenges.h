// What each file of challenges/ gives the registration.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

std::unique_ptr<pf::Scene> makeDeathMatch1(Game& game);   // the soldier waves
std::unique_ptr<pf::Scene> makeDeathMatch2(Game& game);   // the endless zombies
std::unique_ptr<pf::Scene> makeDeathMatch3(Game& game);   // the farm

void registerSeleccionReto(Game& game);     // "deathMatch"
void registerResultadosReto(Game& game);    // "victoryDeathMatch1" .. "victoryDeathMatch3"

}  // namespace ostrevia
