/*
 * Puts a plate over the stage when a save fails, at most once for each install.
 * instalarAvisoSinGuardar resets the shared Aviso and points the failure hook at mostrar, which
 * builds the plate and starts a frame listener that keeps it on top and later removes it. The hook
 * holds the Game by reference, so quitarAvisoSinGuardar must run before that Game goes.
 */
#include "shell/save_notice.h"

#include "languages/texts.h"
#include "shell/menu_furniture.h"
#include "shell/save_file.h"

namespace ostrevia {
namespace {

constexpr float kBajoElBorde = 26;

struct Aviso {
  bool dicho = false;
  pf::GroupPtr grupo;
  pf::Listener frame;
};
Aviso& aviso() {
  static Aviso a;
  return a;
}

void quitar() {
  Aviso& a = aviso();
  // Also runs when no plate was ever shown, with grupo still null.
  a.frame.remove();
  if (a.grupo) a.grupo->removeSelf();
  a.grupo.reset();
}

void mostrar(const Game& game) {
  Aviso& a = aviso();
  if (a.dicho) return;
  a.dicho = true;
  // Lasts until mostrar returns, so the group, its contents and the listener are all made under
  // the app's owner.
  pf::OwnerScope app(pf::kAppOwner);
  const Valores& v = game.valores;
  const float x = pf::Display::contentWidth / 2, y = pf::Display::screenOriginY() + kBajoElBorde;
  a.grupo = pf::Display::newGroup();
  a.grupo->title = "avisoSinGuardar";
  auto placa = pf::Display::newImageRect("backgrounds/cuadroDialogo.png", kPlacaSinGuardarAncho,
                                         kPlacaSinGuardarAlto, a.grupo.get());
  placa->x = x;
  placa->y = y;
  placa->title = "placaSinGuardar";
  auto texto = pf::Display::newText({.text = idiomaControl(game).sinGuardarText, .x = x, .y = y,
                                     .font = pf::Font::System,
                                     .fontSize = static_cast<float>(v.textoDialogoSize),
                                     .align = pf::Align::Center},
                                    a.grupo.get());
  texto->setFillColor(v.textoDialogoR, v.textoDialogoG, v.textoDialogoB);
  texto->title = "textoSinGuardar";
  ajustarLetras(texto, kPlacaSinGuardarAncho - 2 * kBordePlaca);
  // Scenes shown later go on top of the stage: the plate goes back above them.
  double desde = -1;
  // The time counts from the first frame seen, not from the failed save: a first frame at 1200 ms
  // takes the plate down at 5200.
  a.frame = pf::Runtime::onFrame([&a, desde](const pf::FrameEvent& e) mutable {
    if (desde < 0) desde = e.timeMs;
    if (e.timeMs - desde >= kAvisoSinGuardarMs) {
      quitar();
      return;
    }
    const auto& encima = pf::Display::stage().children();
    if (a.grupo && (encima.empty() || encima.back() != a.grupo)) pf::Display::stage().insert(a.grupo);
  });
}

}  // namespace

void quitarAvisoSinGuardar() {
  quitar();
  setSaveFailureHook({});
}

void instalarAvisoSinGuardar(Game& game) {
  quitar();
  aviso().dicho = false;
  setSaveFailureHook([&game](const std::string&, const std::string&) { mostrar(game); });
}

}  // namespace ostrevia
