/*
 * Shows a one-button message through the platform and, when that call returns false, builds the
 * same message from drawn pieces. mostrarAlerta() makes the choice; dibujarAlerta() measures the
 * text, sizes the box around it and hangs the pieces on one group. A handle to that group, shared
 * by the functions here, lets the button or a later alert take it away.
 */
#include "shell/alert_box.h"

#include <memory>

#include "shell/map_notice.h"
#include "shell/menu_furniture.h"

namespace ostrevia {
namespace {

// The layout, in content units of the 560 by 420 area.
constexpr float kCentroX = pf::Display::contentWidth / 2, kCentroY = pf::Display::contentHeight / 2;
constexpr float kAnchoCaja = 470, kAnchoTexto = 410;
constexpr float kMargen = 22, kEntreLineas = 12;
constexpr float kBotonAncho = 120, kBotonAlto = 40;
constexpr float kTituloSize = 22;
constexpr pf::Color kNegro{0, 0, 0};

// The drawn alert: one group on top of the current scene's view, so it
// shows, hides and fades with that scene and goes with it.
std::weak_ptr<pf::Group>& alerta() {
  // Weak, so this handle does not keep the group alive once its scene has gone; lock() then gives
  // null and quitarAlerta() has nothing to remove.
  static std::weak_ptr<pf::Group> g;
  return g;
}

void quitarAlerta() {
  if (auto g = alerta().lock()) g->removeSelf();
  alerta().reset();
}

// Inserts into the group found through alerta(), so that handle must be set before the first
// piece. The order of calls is the stacking order: veil, box, title, text, button, label.
template <class T>
std::shared_ptr<T> pieza(std::shared_ptr<T> o, const std::string& title) {
  o->title = title;
  if (auto g = alerta().lock()) g->insert(o);
  return o;
}

void dibujarAlerta(const Game& game, const std::string& titulo, const std::string& texto,
                   const std::string& boton) {
  quitarAlerta();
  auto grupo = pf::Display::newGroup();
  grupo->title = "alerta";
  if (pf::Scene* escena = pf::SceneManager::current()) escena->view().insert(grupo);
  alerta() = grupo;
  const Valores& v = game.valores;
  const pf::Color naranja{v.textoDialogoR, v.textoDialogoG, v.textoDialogoB};

  // The whole visible screen, letter-box bands included: no touch goes past.
  auto velo = pieza(pf::Display::newRect(pf::Display::screenOriginX(), pf::Display::screenOriginY(),
                                         pf::Display::actualContentWidth(), pf::Display::actualContentHeight()),
                    "veloAlerta");
  // Anchored at its top-left corner because the screen origin is a corner, not a centre.
  velo->anchorX = velo->anchorY = 0;
  velo->setFillColor(kNegro);
  velo->alpha = 0.5f;
  velo->onTouch([](const pf::TouchEvent&) { return true; });

  pf::TextOptions t{.text = titulo, .x = kCentroX, .y = 0, .font = pf::Font::SystemBold,
                    .fontSize = kTituloSize, .align = pf::Align::Center};
  pf::TextOptions m{.text = "", .x = kCentroX, .y = 0, .font = pf::Font::System,
                    .fontSize = static_cast<float>(v.textoDialogoSize), .align = pf::Align::Center};
  // The wrapping is measured with m's own font and size, so those fields must be filled in first.
  m.text = lineasEnAncho(texto, m, kAnchoTexto);
  // Measured first, so that the box fits title, text and button.
  const float altoTitulo = pf::Text(t).height(), altoTexto = pf::Text(m).height();
  // The fixed parts add up to 114 (22 + 12 + 18 + 40 + 22). With a title 26 high and a text 60
  // high the box is 200: it starts 100 above the centre, and the button's top lies 18 below the
  // text.
  const float alto = kMargen + altoTitulo + kEntreLineas + altoTexto + kEntreLineas * 1.5f + kBotonAlto + kMargen;
  const float arriba = kCentroY - alto / 2;

  auto caja = pieza(pf::Display::newImageRect("backgrounds/cuadroDialogo.png", kAnchoCaja, alto), "cajaAlerta");
  caja->x = kCentroX;
  caja->y = kCentroY;
  t.y = arriba + kMargen + altoTitulo / 2;
  auto tituloTexto = pieza(pf::Display::newText(t), "tituloAlerta");
  tituloTexto->setFillColor(naranja);
  ajustarAncho(tituloTexto, kAnchoTexto);
  m.y = arriba + kMargen + altoTitulo + kEntreLineas + altoTexto / 2;
  auto cuerpo = pieza(pf::Display::newText(m), "textoAlerta");
  cuerpo->setFillColor(naranja);

  const float botonY = arriba + alto - kMargen - kBotonAlto / 2;
  auto fondoBoton = pieza(pf::Display::newImageRect("elements/menuFondoBoton.png", kBotonAncho, kBotonAlto),
                          "botonAlerta");
  fondoBoton->x = kCentroX;
  fondoBoton->y = botonY;
  auto etiqueta = pieza(pf::Display::newText({.text = boton, .x = kCentroX, .y = botonY, .font = pf::Font::File,
                                              .fontSize = 26, .align = pf::Align::Center}),
                        "botonAlertaText");
  etiqueta->setFillColor(kNegro);
  ajustarAncho(etiqueta, kBotonAncho - 2 * kBordePlaca);
  botonTocable(fondoBoton, kAzulPulsado, [] {
    // Taken away on the next frame, not inside its own touch.
    pf::Timers::after(0, [] { quitarAlerta(); });
    return true;
  });
}

}  // namespace

void mostrarAlerta(const Game& game, const std::string& titulo, const std::string& texto,
                   const std::string& boton) {
  // A true result ends the call here, so the two versions are not shown together.
  if (pf::System::showAlert(titulo, texto, {boton})) return;
  dibujarAlerta(game, titulo, texto, boton);
}

}  // namespace ostrevia
