// The tutorial's five dialogue steps. The first box opens 500 ms after the
// build, with the straight arrows invisible (and so deaf) until it closes;
// the other four open the first time the hero's centre reaches their place,
// in whatever order he gets there. While any box is open the hero's step,
// the pad and the buttons are taken away and the clock stands still; the
// last box to close gives them back. Closing box 3 shows the action button,
// box 4 the attack button; reaching box 4's place sets the monster on him.
#include <algorithm>
#include <array>

#include "languages/texts.h"
#include "story/tutorial/tutorial_scene.h"

namespace ostrevia {

namespace {

const char* const kChime2 = "audio/SE/Chime2.mp3";
const char* const kCancel1 = "audio/SE/Cancel1.mp3";

struct PasoDialogo {
  const char* nombre;
  int texto;                        // entry of introText
  bool (*llega)(float x, float y);  // the hero's centre in map pixels; none: the first box's timer
};

const std::array<PasoDialogo, kPasosDialogo> kPasos = {{
    {"dialogoInicio", 16, nullptr},
    {"dialogoCrystalTime", 17, [](float x, float) { return x >= 640; }},
    {"dialogoAccion", 18, [](float x, float) { return x >= 1000; }},
    {"dialogoAtaque", 19, [](float, float y) { return y <= 260; }},
    {"dialogoFinal", 20, [](float x, float y) { return x <= 500 && y <= 220; }},
}};

constexpr int kInicio = 1, kAccion = 3, kAtaque = 4;
constexpr double kEsperaInicio = 500;

// 616 by 252 on the content area, centred on it.
FormaCuadro formaTutorial() {
  const float W = pf::Display::contentWidth, H = pf::Display::contentHeight;
  return {W * 1.1f, H * 0.6f, W * 0.5f, H * 0.5f};
}

}  // namespace

void TutorialScene::registrarSala() { iniciarDialogos(); }

void TutorialScene::iniciarDialogos() {
  for (auto& f : flechas_.main) f->alpha = 0;
  timerDialogo(kEsperaInicio, [this] {
    disparado_[kInicio - 1] = true;
    abrirDialogo(kInicio);
  });
  for (int n = 1; n <= kPasosDialogo; ++n) {
    if (!kPasos[n - 1].llega) continue;
    comprobar_[n - 1] = escucharFrame([this, n] {
      if (!kPasos[n - 1].llega(rig_.heroe->x, rig_.heroe->y)) return;
      comprobar_[n - 1].remove();
      disparar(n);
    });
  }
}

void TutorialScene::disparar(int n) {
  disparado_[n - 1] = true;
  // The monster sets off at once, before its box opens.
  if (n == kAtaque && pelea_) persecucion_ = escucharFrame(pelea_->paso("EnemyMovimiento"));
  timerDialogo(0, [this, n] { abrirDialogo(n); });
}

void TutorialScene::abrirDialogo(int n) {
  if (finNivel_ || tornDown()) return;   // no lesson for a hero who died or won
  const Texts& T = idiomaControl(game);
  cuadros_[n - 1].abrir(game, item(T.introText, kPasos[n - 1].texto), formaTutorial(),
                        [this, n] { cerrarDialogo(n); });
  timerDialogo(0, [this] {
    play(kChime2);
    pausarControles();
  });
}

void TutorialScene::cerrarDialogo(int n) {
  if (n == kInicio)
    for (auto& f : flechas_.main) f->alpha = 1;
  timerDialogo(0, [this] {
    play(kCancel1);
    if (cuadrosAbiertos() == 0) reanudarControles();
  });
  if (n == kAccion) botonAccion_->isVisible = true;
  if (n == kAtaque) botonAtaque_->isVisible = true;
}

void TutorialScene::cerrarDialogos() {
  for (auto& c : cuadros_) c.cerrar();
  for (auto& t : timersDialogo_) t.cancel();
  timersDialogo_.clear();
}

int TutorialScene::cuadrosAbiertos() const {
  return static_cast<int>(std::count_if(cuadros_.begin(), cuadros_.end(), [](const CuadroDialogo& c) { return c.abierto(); }));
}

pf::Timer& TutorialScene::timerDialogo(double ms, std::function<void()> fn) {
  std::erase_if(timersDialogo_, [](const pf::Timer& t) { return !t.active(); });
  timersDialogo_.push_back(despues(ms, std::move(fn)));
  return timersDialogo_.back();
}

}  // namespace ostrevia
