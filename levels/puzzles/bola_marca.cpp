/*
 * Builds marks and balls as sprites already placed and playing when returned, and tests a ball
 * against a mark from their positions alone, with no physics contact involved.
 */
#include "levels/puzzles/bola_marca.h"

#include <utility>

#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"

namespace ostrevia {

pf::SpritePtr nuevaMarca(const std::string& titulo, Tile tile, std::vector<pf::Sequence> secuencias,
                         const std::string& inicial) {
  auto sheet = pf::Display::newImageSheet("charas/hexagram.png", {32, 32, 96});
  auto s = pf::Display::newSprite(sheet, std::move(secuencias));
  colocar(s, tile);
  s->title = titulo;
  s->setSequence(inicial);
  s->play();
  return s;
}

pf::SpritePtr nuevaBola(const std::string& titulo, const std::string& imagen, Tile tile) {
  auto sheet = pf::Display::newImageSheet(imagen, {14, 14, 1});
  auto s = pf::Display::newSprite(sheet, {secuencia("parado", {1}, 500, 1)});
  colocar(s, tile);
  s->title = titulo;
  s->setSequence("parado");
  s->play();
  return s;
}

// The zone is a square, not a circle: with zona 8 and a mark at (100, 100), a ball at (108, 92)
// counts and one at (109, 100) does not.
bool bolaEnMarca(const pf::Object& bola, const pf::Object& marca, float zona) {
  return marca.x - zona <= bola.x && bola.x <= marca.x + zona && marca.y - zona <= bola.y &&
         bola.y <= marca.y + zona;
}

}  // namespace ostrevia
