// The named globals listed by --dump-state.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

std::vector<std::pair<std::string, pf::DumpValue>> dumpGlobals(const Game& game);

}  // namespace ostrevia
