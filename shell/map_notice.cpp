/*
 * Loads a scene's map and, when it cannot be used, shows a notice with one way out.
 * cargarMapaDeEscena gives either a map that meets the stated needs or an error line for the card.
 * mostrar builds background, texts and button from that card inside the Showing. The button runs
 * salir, where the guard lets one exit through, the fade starts, and a deferred step clears the
 * notice and calls the scene's own removal.
 */
#include "shell/map_notice.h"

#include <algorithm>
#include <utility>

#include "languages/texts.h"

namespace ostrevia {
namespace {

// The layout, in content units of the 560 by 420 area.
constexpr float kCentroX = pf::Display::contentWidth / 2;
constexpr float kAnchoTexto = 500;
constexpr float kTituloY = 80, kAyudaY = 130, kErrorArriba = 165;
constexpr float kBotonY = 365, kBotonAncho = 140, kBotonAlto = 45;
// 365 - 22.5 - 15 = 327.5: the error text has to end 15 units above the button's top edge.
constexpr float kErrorAbajo = kBotonY - kBotonAlto / 2 - 15;
constexpr pf::Color kFondo{0.08f, 0.08f, 0.1f};
constexpr pf::Color kGrisClaro{0.8f, 0.8f, 0.8f};
constexpr pf::Color kRosaError{1, 0.6f, 0.55f};
constexpr pf::Color kNegro{0, 0, 0};

}  // namespace

MapaDeEscena cargarMapaDeEscena(const std::string& archivo, const NecesidadesMapa& necesita) {
  MapaDeEscena out;
  pf::MapFault fault = pf::MapFault::None;
  out.mapa = pf::TileMap::load(archivo, &out.error, &fault);
  if (!out.mapa) {
    if (out.error.empty()) out.error = archivo + ": cannot be loaded";
    // Keeps an unsupported form apart from a damaged file, a difference that selects the help line
    // in mostrar. A map rejected below for its layers or walls leaves this false.
    out.noAdmitido = fault == pf::MapFault::Unsupported;
    return out;
  }
  // Missing layers are gathered before reporting, so one message names them together: three read
  // as has no layers "a", "b" and "c".
  std::vector<std::string> faltan;
  for (const std::string& capa : necesita.capas)
    if (!out.mapa->layer(capa)) faltan.push_back("\"" + capa + "\"");
  std::string falta;
  if (faltan.size() == 1) falta = "has no layer " + faltan[0];
  if (faltan.size() > 1) {
    falta = "has no layers ";
    for (std::size_t i = 0; i < faltan.size(); ++i)
      falta += (i == 0 ? "" : i + 1 == faltan.size() ? " and " : ", ") + faltan[i];
  }
  if (falta.empty() && necesita.paredes && !out.mapa->hasWalls())
    falta = "has no walls (no tile or object with the property \"collision\")";
  if (falta.empty()) return out;
  out.mapa->destroy();
  out.mapa.reset();
  out.error = archivo + ": " + falta;
  return out;
}

std::string lineasEnAncho(const std::string& texto, const pf::TextOptions& opts, float ancho) {
  pf::TextOptions o = opts;
  o.text = texto;
  o.width = ancho;
  std::string out;
  for (const std::string& linea : pf::Text(o).lines()) out += (out.empty() ? "" : "\n") + linea;   // measured, never shown
  return out;
}

// May be called again: the old showing is cleared and the guard reset first, as a spent guard
// would leave the new button without effect.
void AvisoMapa::mostrar(const Game& game, AvisoMapaCard card, std::function<void()> quitarEscena) {
  showing_.clear();
  guard_.reset();
  card_ = std::move(card);
  quitarEscena_ = std::move(quitarEscena);
  const Texts& T = idiomaControl(game);

  // The whole visible screen, letter-box bands included.
  auto fondo = showing_.add(pf::Display::newRect(pf::Display::screenOriginX(), pf::Display::screenOriginY(),
                                                 pf::Display::actualContentWidth(),
                                                 pf::Display::actualContentHeight()));
  fondo->anchorX = fondo->anchorY = 0;
  fondo->setFillColor(kFondo);
  fondo->title = "fondoAvisoMapa";

  auto titulo = showing_.text({.text = card_.titulo, .x = kCentroX, .y = kTituloY, .font = pf::Font::File,
                               .fontSize = 32, .align = pf::Align::Center},
                              kOro, "tituloAvisoMapa");
  ajustarAncho(titulo, kAnchoTexto);

  pf::TextOptions ayuda{.text = "", .x = kCentroX, .y = kAyudaY, .font = pf::Font::System, .fontSize = 16,
                        .align = pf::Align::Center};
  ayuda.text = lineasEnAncho(card_.noAdmitido ? T.mapaNoAdmitidoAyudaText : T.mapaRotoAyudaText, ayuda, kAnchoTexto);
  ajustarAncho(showing_.text(ayuda, kGrisClaro, "ayudaAvisoMapa"), kAnchoTexto);

  // The loader's line, whole: wrapped to the width, then shrunk (both axes
  // alike, from its top edge) until it also fits above the button.
  pf::TextOptions error{.text = "", .x = kCentroX, .y = kErrorArriba, .font = pf::Font::SystemBold, .fontSize = 16,
                        .align = pf::Align::Center};
  error.text = lineasEnAncho(card_.error, error, kAnchoTexto);
  auto linea = showing_.text(error, kRosaError, "errorAvisoMapa");
  linea->anchorY = 0;
  // The tighter of two limits sets one scale. The room is 327.5 - 165 = 162.5 high, so a text 500
  // wide and 325 high gets 0.5; one that fits keeps 1, and a zero size skips its division.
  const float w = linea->width(), h = linea->height();
  const float escala =
      std::min({1.0f, w > 0 ? kAnchoTexto / w : 1.0f, h > 0 ? (kErrorAbajo - kErrorArriba) / h : 1.0f});
  linea->xScale = linea->yScale = escala;

  auto boton = showing_.image("elements/menuFondoBoton.png", kBotonAncho, kBotonAlto, kCentroX, kBotonY,
                              "botonAvisoMapa");
  auto etiqueta = showing_.text({.text = card_.etiqueta, .x = kCentroX, .y = kBotonY, .font = pf::Font::File,
                                 .fontSize = 28, .align = pf::Align::Center},
                                kNegro, "botonAvisoMapaText");
  ajustarAncho(etiqueta, kBotonAncho - 14);
  botonTocable(boton, kAzulPulsado, [this] { return salir(); });
  // A touch that began on the button and ended off it.
  std::weak_ptr<pf::Object> pulsado = boton;
  // botonTocable restores the colour only when the touch ends on the button, so this listener
  // covers the other case. It returns false to leave the touch to others.
  showing_.onTouch([pulsado](const pf::TouchEvent& e) {
    if (auto b = pulsado.lock(); b && e.phase == pf::Phase::Ended) b->setFillColor(kBlanco);
    return false;
  });
}

bool AvisoMapa::salir() {
  // A press after the exit, or one with an unknown target, is still consumed but starts no fade.
  if (guard_.left() || !guard_.claim(card_.destino)) return true;
  sonido("audio/SE/Cancel1.mp3");
  pf::SceneManager::gotoScene(card_.destino, pf::Effect::Fade, 800);
  // salir runs inside the button's own touch handler, so the removal waits for a timer instead of
  // taking the button away under it.
  showing_.after(0, [this] {
    quitar();
    if (quitarEscena_) quitarEscena_();   // may remove the scene: nothing of it is touched after
  });
  return true;
}

}  // namespace ostrevia
