/*
 * Opens and closes a one-text dialogue box and chains the step that follows it. abrir first closes
 * whatever is open, builds image and text from the layout values, and leaves a touch handler on
 * the image. That handler closes the box before it runs the step, so one object can carry a whole
 * conversation.
 */
#include "shell/dialogue_box.h"

#include <utility>

namespace ostrevia {

FormaCuadro cuadroCutscene(float alto) {
  return {650, alto, pf::Display::contentWidth * 0.5f, pf::Display::contentHeight * 0.85f};
}

void CuadroDialogo::abrir(const Game& game, const std::string& texto, FormaCuadro forma,
                          std::function<void()> alTocar, bool desdeElFrameSiguiente) {
  cerrar();
  const Valores& v = game.valores;
  caja_ = pf::Display::newImageRect("backgrounds/cuadroDialogo.png", forma.ancho, forma.alto);
  caja_->x = forma.x;
  caja_->y = forma.y;
  caja_->title = "cuadroDialogo";
  texto_ = pf::Display::newText({.text = texto, .x = forma.x, .y = forma.y,
                                 .font = pf::Font::System,
                                 .fontSize = static_cast<float>(v.textoDialogoSize),
                                 .align = pf::Align::Center});
  texto_->setFillColor(v.textoDialogoR, v.textoDialogoG, v.textoDialogoB);
  texto_->title = "textoDialogo";
  const int abiertoEn = desdeElFrameSiguiente ? pf::Engine::frame() : -1;
  caja_->onTouch([this, abiertoEn, alTocar = std::move(alTocar)](const pf::TouchEvent& e) {
    if (e.phase != pf::Phase::Began || !caja_) return false;
    if (pf::Engine::frame() == abiertoEn) return true;
    auto siguiente = alTocar;   // this handler dies with the box
    cerrar();
    // caja_ is already null here, so a step that calls abrir finds nothing to close; run before
    // cerrar, its new box would be removed at once.
    if (siguiente) siguiente();
    return true;
  });
}

void CuadroDialogo::cerrar() {
  if (texto_) {
    texto_->setText("");
    texto_->removeSelf();
  }
  if (caja_) caja_->removeSelf();
  texto_.reset();
  caja_.reset();
}

}  // namespace ostrevia
