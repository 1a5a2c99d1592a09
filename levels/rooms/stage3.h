// The combat rooms of stage three: their cards (for the map checks and the
// tests) and the makers of the rooms that add objects of their own.
#pragma once

#include <memory>

#include "levels/fight/combat_room.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

RoomConfig level21Card();
RoomConfig level23Card();
RoomConfig level27Card();
RoomConfig level28Card();
RoomConfig level29Card();

std::unique_ptr<pf::Scene> makeLevel21(Game& game);
std::unique_ptr<pf::Scene> makeLevel23(Game& game);
std::unique_ptr<pf::Scene> makeLevel28(Game& game);

// Registers the stage's combat rooms with the scene manager.
void registerStage3Rooms(Game& game);

}  // namespace ostrevia
