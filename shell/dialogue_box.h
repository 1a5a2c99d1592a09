// A dialogue box: "backgrounds/cuadroDialogo.png" with one orange text in
// the system font centred on it. It is drawn above every scene (on the
// stage, outside any scene's view), so a scene's fade does not dim it; it
// still belongs to the scene that opened it: that scene's owner holds its
// objects, and the scene closes it in its teardown (the destructor does too).
//
// A touch that begins on the box closes it and then calls the step that
// follows, once; every other phase, and every touch elsewhere, does nothing
// and goes on to what lies below.
#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

// Size and centre of a box, in content units.
struct FormaCuadro {
  float ancho = 650, alto = 100;
  float x = 280, y = 357;
};

// The cutscenes' box: 650 by 100 centred at (0.5 W, 0.85 H).
FormaCuadro cuadroCutscene(float alto = 100);

class CuadroDialogo {
 public:
  CuadroDialogo() = default;
  ~CuadroDialogo() { cerrar(); }
  CuadroDialogo(const CuadroDialogo&) = delete;
  CuadroDialogo& operator=(const CuadroDialogo&) = delete;

  // Opens a box (closing one still open). `alTocar` runs after the box and
  // its text are gone, so it may open the next box at once.
  // With `desdeElFrameSiguiente` the box takes no touch during the frame it
  // opens in: a box opened by a touch is not closed at once by a second
  // finger that came down in the same frame (it takes that touch, unused).
  void abrir(const Game& game, const std::string& texto, FormaCuadro forma,
             std::function<void()> alTocar, bool desdeElFrameSiguiente = false);
  // Removes box and text without running the step that follows.
  void cerrar();
  bool abierto() const { return static_cast<bool>(caja_); }
  const pf::ImagePtr& caja() const { return caja_; }
  const pf::TextPtr& texto() const { return texto_; }

 private:
  pf::ImagePtr caja_;
  pf::TextPtr texto_;
};

}  // namespace ostrevia
