// The ball rooms' two objects: a small ball that the hero pushes by walking
// into it, and a hexagram mark on the floor that a ball lights when its
// centre comes near the mark's.
#pragma once

#include <string>
#include <vector>

#include "levels/level_scene.h"
#include "platform/platform.h"

namespace ostrevia {

// A mark cut from "charas/hexagram.png" (96 frames of 32 by 32) with the
// room's sequences, centred on a tile, set to `inicial` and played. It has
// no body: hero and balls pass over it.
pf::SpritePtr nuevaMarca(const std::string& titulo, Tile tile, std::vector<pf::Sequence> secuencias,
                         const std::string& inicial);

// A ball from a sheet of one 14 by 14 frame, its one sequence "parado",
// centred on a tile and played. The room gives it its body once it lies in
// its layer.
pf::SpritePtr nuevaBola(const std::string& titulo, const std::string& imagen, Tile tile);

// Whether the ball's centre lies within `zona` px of the mark's on both
// axes, bounds included.
bool bolaEnMarca(const pf::Object& bola, const pf::Object& marca, float zona);

}  // namespace ostrevia
