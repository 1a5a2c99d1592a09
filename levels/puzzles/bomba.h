// The bomb of the trap rooms: the explosion "BombaAnimation" of
// "animations/Bomba.png" (20 frames of 192 by 192). At rest it shows its
// last, empty frame ("off") at its layer's origin; set off, it is centred on
// a point and plays frames 1 to 16 in 400 ms once ("on"), then stays on the
// last of them until its room is left.
#pragma once

#include "levels/puzzles/secuencia.h"
#include "platform/platform.h"

namespace ostrevia {

inline pf::SpritePtr crearBomba() {
  auto sheet = pf::Display::newImageSheet("animations/Bomba.png", {192, 192, 20});
  std::vector<int> estallido;
  for (int f = 1; f <= 16; ++f) estallido.push_back(f);
  auto b = pf::Display::newSprite(sheet, {secuencia("off", {20}, 0, 1), secuencia("on", estallido, 400, 1)});
  b->title = "BombaAnimation";
  b->setSequence("off");
  b->play();
  return b;
}

inline void estallarBomba(const pf::SpritePtr& bomba, float x, float y) {
  bomba->x = x;
  bomba->y = y;
  bomba->setSequence("on");
  bomba->play();
}

}  // namespace ostrevia
