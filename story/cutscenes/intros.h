// The four scenes of the opening story.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

std::unique_ptr<pf::Scene> crearIntro1(Game& game);   // Daz takes the crystal
std::unique_ptr<pf::Scene> crearIntro2(Game& game);   // Daz cuts down four soldiers
std::unique_ptr<pf::Scene> crearIntro3(Game& game);   // the Forgotten Knight turns away
std::unique_ptr<pf::Scene> crearIntro4(Game& game);   // the last card

}  // namespace ostrevia
