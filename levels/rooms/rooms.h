// The rooms of the adventure. A room that is only a card (no objects or
// checks of its own) is a RoomConfig; the others are LevelScene subclasses
// made by their own file.
#pragma once

#include "levels/level_scene.h"

namespace ostrevia {

RoomConfig level0Card();
RoomConfig level2Card();

}  // namespace ostrevia
