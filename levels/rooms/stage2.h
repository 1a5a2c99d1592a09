// The first five rooms of stage two, level11 to level15, Hunter's Valley:
// the stone door, the bomb switches, the hexagram ball, the hidden cross and
// the random crystal. They share one frame: the level scene with the stage
// clock counted on from room to room (level11 alone starts it, and the
// stage's music), the hero stepped by the toolkit, the exit crystal taken
// only while it shows and the sword is put away, and the map offset, start,
// crystals, camera and buttons of each room's card.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/level_scene.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

// The hero, the exit crystal, the time crystal, then the room's own checks.
// A room whose check must run first (level13's ball) names "sala" earlier.
inline const std::vector<std::string> kPasosEtapaDos = {"movimientoFrame", "CrystalCollision",
                                                        "CrystalTimeCollision", "sala"};

// A room's card in this frame: title "nivelNN" in Spanish, map
// "maps/" + name + ".json" at (0, mapY), the hero stepped by the toolkit,
// no button but the arrows and Restart, the crystal "girando" on `paredes`
// (16 px either side, 42 above, 32 below; only while shown and the sword is
// away), no clock or music of its own and the background colour left as
// it is.
RoomConfig etapaDosCard(const std::string& nombre, float mapY, Tile start, Tile crystal, CameraMargins camara,
                        const std::string& siguiente);

RoomConfig level11Card();
RoomConfig level12Card();
RoomConfig level13Card();
RoomConfig level14Card();
RoomConfig level15Card();

std::unique_ptr<pf::Scene> makeLevel11(Game& game);
std::unique_ptr<pf::Scene> makeLevel12(Game& game);
std::unique_ptr<pf::Scene> makeLevel13(Game& game);
std::unique_ptr<pf::Scene> makeLevel14(Game& game);
std::unique_ptr<pf::Scene> makeLevel15(Game& game);

// Registers level11 to level15 with the scene manager.
void registerStage2Rooms(Game& game);

}  // namespace ostrevia
