// The front-end scenes, one factory each (registered by registerScreens).
#pragma once

#include <memory>

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

// The caller owns the returned scene. Splash and Upgrade keep the Game reference, so game must
// outlive them; a new factory can be reached by name once it has a row in registerScreens.
std::unique_ptr<pf::Scene> crearEscenaSplash(Game& game);
std::unique_ptr<pf::Scene> crearEscenaLoading(Game& game);
std::unique_ptr<pf::Scene> crearEscenaLanguage(Game& game);
std::unique_ptr<pf::Scene> crearEscenaMenu(Game& game);
std::unique_ptr<pf::Scene> crearEscenaOptions(Game& game);
std::unique_ptr<pf::Scene> crearEscenaCreditos(Game& game);
std::unique_ptr<pf::Scene> crearEscenaWorldMap(Game& game);
std::unique_ptr<pf::Scene> crearEscenaMyHeroes(Game& game);
std::unique_ptr<pf::Scene> crearEscenaUpgrade(Game& game);

}  // namespace ostrevia
