// Bridge pieces over a gap, one tile each (level17's six sections, level22's
// bridge). A laid piece shows and lets the hero cross its tile; a withdrawn
// piece is hidden and holds a static body the size of its tile, so the tile
// is a wall. Its look and its body always change together.
#pragma once

#include <functional>
#include <vector>

#include "levels/level_scene.h"
#include "platform/platform.h"

namespace ostrevia {

struct PiezaPuente {
  Tile tile;
  bool vertical = true;   // the sequence "vertical" (frame 33) or "horizontal" (34)
  bool tendida = false;   // laid at build
};

class Puentes {
 public:
  // Makes the pieces in order (indices from 1), titled "Puente", and hands
  // each to `enCapa` to put it on its layer before it is laid or withdrawn.
  void crear(const std::vector<PiezaPuente>& piezas, const std::function<void(const pf::SpritePtr&)>& enCapa);
  // Flips piece i: a laid one is withdrawn, a withdrawn one laid.
  void alternar(int i);
  bool tendida(int i) const;
  const pf::SpritePtr& pieza(int i) const { return piezas_.at(static_cast<size_t>(i - 1)); }
  int size() const { return static_cast<int>(piezas_.size()); }

 private:
  void poner(const pf::SpritePtr& p, bool tendida);
  std::vector<pf::SpritePtr> piezas_;
};

}  // namespace ostrevia
