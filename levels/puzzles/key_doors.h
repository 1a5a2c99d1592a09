// Keys on the floor and the doors they open, with the key counter beside
// the hero's face. Walking over a key takes it; walking up into a closed
// door from below while holding one opens the door and spends the key.
// The room owns one KeyDoors: it makes the sprites on the map's `paredes`,
// runs the two per-frame checks, puts the counter into its view and calls
// quitar() at its teardown.
#pragma once

#include <string>
#include <vector>

#include "levels/fight/fight_card.h"
#include "platform/platform.h"

namespace ostrevia {

// One key: a fixed tile, or several with a console label for the draw
// ("Llave1 = " followed by the number drawn, 1 to the number of tiles).
struct LlaveSitio {
  std::vector<TileXY> tiles;
  std::string etiqueta;
};

struct KeyDoorsCard {
  std::vector<LlaveSitio> llaves;   // placed in this order, drawing as they go
  std::vector<TileXY> puertas;      // door 1 first
};

class KeyDoors {
 public:
  // The counter (by the hero's face), then the keys (drawing their tiles),
  // then the closed doors, each with a static body.
  void crear(const pf::TileMapPtr& mapa, const pf::Object& caraHeroe, const KeyDoorsCard& card);
  // Per frame: keys within 16 px of the hero on both axes are taken.
  void recogerLlaves(const pf::Object& heroe);
  // Per frame: a closed door within 16 px across and 0 to 34 px above the
  // hero opens while a key is held.
  void abrirPuertas(const pf::Object& heroe);
  // Keys and doors off the map (the teardown, before the map goes).
  void quitar();

  int llaves() const { return llaves_; }
  int llavesTotal() const { return static_cast<int>(llave_.size()); }
  const std::vector<pf::SpritePtr>& llave() const { return llave_; }       // key 1 first
  const std::vector<pf::SpritePtr>& puerta() const { return puerta_; }     // door 1 first
  bool puertaAbierta(int i) const { return abierta_[static_cast<std::size_t>(i) - 1]; }
  const pf::ImagePtr& iconoLlave() const { return iconoLlave_; }
  const pf::TextPtr& textoLlaves() const { return textoLlaves_; }

 private:
  void refrescarContadorLlaves();

  int llaves_ = 0;
  std::vector<pf::SpritePtr> llave_, puerta_;
  std::vector<bool> abierta_;
  pf::ImagePtr iconoLlave_;
  pf::TextPtr textoLlaves_;
};

}  // namespace ostrevia
