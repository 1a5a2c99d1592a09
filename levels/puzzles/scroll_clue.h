// The scroll of level23: standing in front of it and releasing the action
// button shows one of four dated facts at the top of the screen, above
// everything else there (the room's title and clock too), and writes
// the year's four digits into the game's safe combination, which the safe
// of level26 asks for. The fact is drawn each time the room is built; the
// digits come from the clue table, never from the translated text.
#pragma once

#include <array>

#include "platform/platform.h"
#include "shell/game.h"
#include "shell/toolkit/hero.h"

namespace ostrevia {

struct Pista {
  int texto;                    // entry of the text tables' introText (1-based)
  std::array<int, 4> digitos;   // the year, leftmost digit first
};
inline constexpr std::array<Pista, 4> kPistas{{
    {12, {1, 4, 9, 2}},   // Columbus, 1492
    {13, {1, 9, 4, 5}},   // the end of the Second World War, 1945
    {14, {0, 4, 7, 6}},   // the fall of Rome, 476
    {15, {1, 0, 9, 5}},   // the First Crusade, 1095
}};

class ScrollClue {
 public:
  // The scroll at tile (5, 1) above the hero, the clue drawn (1 to 4), and
  // the clue's text and box, hidden.
  void crear(const pf::TileMapPtr& mapa);
  // The action button's touch: every phase marks the straight arrows
  // changed; while the room runs, "began" tints the button and "ended"
  // whitens it and reads the scroll, or closes a clue that shows.
  void accion(const pf::TouchEvent& e, Game& game, const pf::Object& heroe, ArrowPad& flechas,
              pf::Object& botonAccion, pf::Object& botonMenu, bool finNivel);
  void quitar();

  // The read area, in map pixels, bounds included.
  static bool enLectura(float x, float y) { return 128 <= x && x <= 160 && 112 <= y && y <= 128; }

  int pistaElegida() const { return pistaElegida_; }
  const pf::ImagePtr& pergamino() const { return pistaPergamino_; }
  const pf::TextPtr& textoPista() const { return textoPista_; }
  const pf::ImagePtr& fondoPista() const { return fondoPista_; }

 private:
  int pistaElegida_ = 1;
  pf::ImagePtr pistaPergamino_, fondoPista_;
  pf::TextPtr textoPista_;
};

}  // namespace ostrevia
