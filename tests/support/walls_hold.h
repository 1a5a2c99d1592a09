// Whether a fight's moving bodies stay on the floor they started on: the
// open tiles reachable from the hero's tile without crossing a wall tile.
// A centre on a wall tile, off the map or on floor walled off from the
// hero's is a body the crowd pushed through a wall.
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "levels/fight/fight.h"
#include "levels/level_scene.h"
#include "platform/platform.h"

namespace ostrevia::testing {

class WalledFloor {
 public:
  // The floor round (x, y), a point in the map's layers.
  WalledFloor(const pf::TileMap& map, float x, float y) : w_(map.widthTiles()), h_(map.heightTiles()) {
    open_.assign(static_cast<std::size_t>(w_ * h_), false);
    std::vector<int> todo;
    auto visit = [&](int tx, int ty) {
      if (tx < 1 || ty < 1 || tx > w_ || ty > h_ || map.isWall(tx, ty)) return;
      const int k = index(tx, ty);
      if (open_[static_cast<std::size_t>(k)]) return;
      open_[static_cast<std::size_t>(k)] = true;
      todo.push_back(k);
    };
    const auto [tx, ty] = tileOf(x, y);
    visit(tx, ty);
    while (!todo.empty()) {
      const int k = todo.back();
      todo.pop_back();
      const int cx = k % w_ + 1, cy = k / w_ + 1;
      visit(cx + 1, cy);
      visit(cx - 1, cy);
      visit(cx, cy + 1);
      visit(cx, cy - 1);
    }
  }
  bool holds(float x, float y) const {
    const auto [tx, ty] = tileOf(x, y);
    return tx >= 1 && ty >= 1 && tx <= w_ && ty <= h_ && open_[static_cast<std::size_t>(index(tx, ty))];
  }
  // The hero and every live foe with a body that are off the floor, as
  // "name at (x, y)"; empty when all hold.
  std::string outside(const LevelScene& room) const {
    std::ostringstream out;
    auto check = [&](const pf::ObjectPtr& o, const std::string& name) {
      if (o && !holds(o->x, o->y)) out << name << " at (" << o->x << ", " << o->y << ") ";
    };
    check(room.hero().heroe, "the hero");
    if (const Fight* f = room.pelea())
      for (int i = 1; i <= f->numEnemigos(); ++i)
        if (f->foes().alive(i) && pf::Physics::hasBody(f->foes().foe(i)))
          check(f->foes().foe(i), "foe " + std::to_string(i));
    return out.str();
  }

 private:
  static std::pair<int, int> tileOf(float x, float y) {
    return {static_cast<int>(std::floor(x / 32)) + 1, static_cast<int>(std::floor(y / 32)) + 1};
  }
  int index(int tx, int ty) const { return (ty - 1) * w_ + (tx - 1); }
  int w_, h_;
  std::vector<bool> open_;
};

}  // namespace ostrevia::testing
