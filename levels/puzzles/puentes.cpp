/*
 * Builds one-tile bridge pieces and switches each between shown without a body and hidden with a
 * static one. Both crear and alternar go through poner, and the sprite's isVisible is the only
 * record of the state, which alternar and tendida read back.
 */
#include "levels/puzzles/puentes.h"

#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"

namespace ostrevia {

void Puentes::crear(const std::vector<PiezaPuente>& piezas, const std::function<void(const pf::SpritePtr&)>& enCapa) {
  // The bridge sheet holds 221 pictures on a page of 256.
  auto sheet = pf::Display::newImageSheet("tilesets/Outside_B.png", {32, 32, 221});
  piezas_.clear();
  for (const PiezaPuente& d : piezas) {
    auto p = pf::Display::newSprite(sheet, {secuencia("vertical", {33}, 0, 1), secuencia("horizontal", {34}, 0, 1)});
    p->setSequence(d.vertical ? "vertical" : "horizontal");
    p->title = "Puente";
    colocar(p, d.tile);
    if (enCapa) enCapa(p);
    poner(p, d.tendida);
    piezas_.push_back(p);
  }
}

void Puentes::poner(const pf::SpritePtr& p, bool tendida) {
  p->isVisible = tendida;
  if (tendida) {
    pf::Physics::removeBody(p);
  } else if (!pf::Physics::hasBody(p)) {
    cuerpoEstatico(p);
  }
}

void Puentes::alternar(int i) {
  // An index outside 1 to size() is ignored here; pieza would throw on it.
  if (i < 1 || i > size()) return;
  const auto& p = pieza(i);
  poner(p, !p->isVisible);
}

bool Puentes::tendida(int i) const { return i >= 1 && i <= size() && pieza(i)->isVisible; }

}  // namespace ostrevia
