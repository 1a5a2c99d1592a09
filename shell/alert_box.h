// An alert with a title, a text and one button. The platform's own box is
// shown where it can be; where it cannot (a desktop without the program
// SDL asks to draw it, a headless run), the game draws the same title, text
// and button itself in its dialogue look: "backgrounds/cuadroDialogo.png"
// with orange text over a dimmed screen that takes every touch, as a native
// box does. Its button closes it; nothing else follows.
//
// The drawn alert lies on top of the current scene's view, is made in the
// current owner (the scene whose touch or frame asked for it) and dies with
// that scene; one shows at a time.
#pragma once

#include <string>

#include "shell/game.h"

namespace ostrevia {

void mostrarAlerta(const Game& game, const std::string& titulo, const std::string& texto,
                   const std::string& boton);

}  // namespace ostrevia
