// The room scenes of the adventure, each made from its own file.
#pragma once

#include <memory>

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

std::unique_ptr<pf::Scene> makeLevel0(Game& game);
std::unique_ptr<pf::Scene> makeLevel2(Game& game);

}  // namespace ostrevia
