// The puzzle rooms of stage one that add objects of their own: each made by
// its own file.
#pragma once

#include <memory>

#include "levels/puzzles/switch_fire.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

// The rooms' cards, for the map checks.
SwitchFireCard level1Card();
SwitchFireCard level3Card();
SwitchFireCard level8Card();
RoomConfig level4Card();
RoomConfig level5Card();

std::unique_ptr<pf::Scene> makeLevel1(Game& game);
std::unique_ptr<pf::Scene> makeLevel3(Game& game);
std::unique_ptr<pf::Scene> makeLevel4(Game& game);
std::unique_ptr<pf::Scene> makeLevel5(Game& game);
std::unique_ptr<pf::Scene> makeLevel8(Game& game);

}  // namespace ostrevia
