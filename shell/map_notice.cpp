#include "shell/map_notice.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "languages/texts.h"

namespace ostrevia {
namespace {

// The layout, in content units of the 560 by 420 area.
constexpr float kCentroX = pf::Display::contentWidth / 2;
constexpr float kAnchoTexto = 500;
constexpr float kTituloY = 80, kAyudaY = 130, kErrorArriba = 165;
constexpr float kBotonY = 365, kBotonAncho = 140, kBotonAlto = 45;
constexpr float kErrorAbajo = kBotonY - kBotonAlto / 2 - 15;
constexpr pf::Color kFondo{0.08f, 0.08f, 0.1f};
constexpr pf::Color kGrisClaro{0.8f, 0.8f, 0.8f};
constexpr pf::Color kRosaError{1, 0.6f, 0.55f};
constexpr pf::Color kNegro{0, 0, 0};

float anchoDe(const pf::TextOptions& opts, const std::string& texto) {
  pf::TextOptions o = opts;
  o.text = texto;
  o.width = 0;
  return pf::Text(o).width();   // measured, never shown
}

}  // namespace

std::string lineasEnAncho(const std::string& texto, const pf::TextOptions& opts, float ancho) {
  std::string out, linea;
  bool primera = true;
  auto cerrar = [&] {
    out += (primera ? "" : "\n") + linea;
    primera = false;
    linea.clear();
  };
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
    const std::string parrafo = texto.substr(inicio, fin - inicio);
    std::size_t i = 0;
    while (i <= parrafo.size()) {
      const std::size_t sp = std::min(parrafo.find(' ', i), parrafo.size());
      const std::string palabra = parrafo.substr(i, sp - i);
      const std::string prueba = linea.empty() ? palabra : linea + " " + palabra;
      // French puts a space before ":", "!" and "?": the mark stays with its word.
      const bool signo = palabra.size() == 1 && std::string_view(":;!?").find(palabra[0]) != std::string_view::npos;
      if (!linea.empty() && !signo && anchoDe(opts, prueba) > ancho) {
        cerrar();
        linea = palabra;
      } else {
        linea = prueba;
      }
      i = sp + 1;
    }
    cerrar();
    inicio = fin + 1;
  }
  return out;
}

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
  ayuda.text = lineasEnAncho(T.mapaRotoAyudaText, ayuda, kAnchoTexto);
  ajustarAncho(showing_.text(ayuda, kGrisClaro, "ayudaAvisoMapa"), kAnchoTexto);

  // The loader's line, whole: wrapped to the width, then shrunk (both axes
  // alike, from its top edge) until it also fits above the button.
  pf::TextOptions error{.text = "", .x = kCentroX, .y = kErrorArriba, .font = pf::Font::SystemBold, .fontSize = 16,
                        .align = pf::Align::Center};
  error.text = lineasEnAncho(card_.error, error, kAnchoTexto);
  auto linea = showing_.text(error, kRosaError, "errorAvisoMapa");
  linea->anchorY = 0;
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
  showing_.onTouch([pulsado](const pf::TouchEvent& e) {
    if (auto b = pulsado.lock(); b && e.phase == pf::Phase::Ended) b->setFillColor(kBlanco);
    return false;
  });
}

bool AvisoMapa::salir() {
  if (guard_.left() || !guard_.claim(card_.destino)) return true;
  sonido("audio/SE/Cancel1.mp3");
  pf::SceneManager::gotoScene(card_.destino, pf::Effect::Fade, 800);
  showing_.after(0, [this] {
    quitar();
    if (quitarEscena_) quitarEscena_();   // may remove the scene: nothing of it is touched after
  });
  return true;
}

}  // namespace ostrevia
