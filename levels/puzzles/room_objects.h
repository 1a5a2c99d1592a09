// Small steps every room uses for the objects it adds to its map.
#pragma once

#include "levels/level_scene.h"
#include "platform/platform.h"

namespace ostrevia {

// Puts an object's centre on a tile (fractions allowed: 10.5 is an edge).
inline void colocar(const pf::ObjectPtr& o, Tile t) {
  auto [px, py] = pf::TileMap::tilesToPixels(t.x, t.y);
  o->x = px;
  o->y = py;
}

// A body that does not move: gates, fires, switches.
inline void cuerpoEstatico(const pf::ObjectPtr& o) {
  pf::BodyOptions b;
  b.type = pf::BodyType::Static;
  pf::Physics::addBody(o, b);
}

}  // namespace ostrevia
