// The ring of twelve crosses round level14's crystal: still images cut from
// the outdoor sheet, eleven fixed like walls and one that a push moves.
#pragma once

#include <array>
#include <vector>

#include "levels/level_scene.h"
#include "platform/platform.h"

namespace ostrevia {

// The crosses' tiles, numbered 1 to 12: a row of four above the crystal,
// two on each side, a row of four below.
inline constexpr std::array<Tile, 12> kCruces = {{{7.35f, 5},
                                                  {8.65f, 5},
                                                  {11.35f, 5},
                                                  {12.65f, 5},
                                                  {6, 6.5f},
                                                  {14, 6.5f},
                                                  {6, 9.5f},
                                                  {14, 9.5f},
                                                  {7.35f, 11},
                                                  {8.65f, 11},
                                                  {11.35f, 11},
                                                  {12.65f, 11}}};

// How quickly a shoved cross comes to rest (per second): a stone cross on
// grass stops within a few pixels of where the hero lets go of it, so that
// it moves only while he pushes and stays where he leaves it.
inline constexpr float kFrenoCruz = 12;

// Makes "Cruz1" to "Cruz12" at their tiles, each on the still frame "on";
// cross `movil` (1 to 12) with a dynamic body of fixed rotation, the others
// with static ones. `poner` puts each into its layer before its body is
// made. Returns them in number order.
std::vector<pf::SpritePtr> crearCruces(int movil, const std::function<void(const pf::SpritePtr&)>& poner);

}  // namespace ostrevia
