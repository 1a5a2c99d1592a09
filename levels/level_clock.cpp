// The stage clock in a room: its display, its once-a-second tick and the
// bonus seconds of the crystals.
#include "levels/level_scene.h"

namespace ostrevia {

void LevelScene::crearReloj() {
  reloj_ = crearTimeGeneral(game);
  iniciarCuentaAtras();
}

void LevelScene::tickReloj() {
  if (finNivel_) return;
  const Valores& v = game.valores;
  if (game.secondsLeft > 0) game.secondsLeft -= 1;
  const int s = game.secondsLeft;
  if (s > 9) {
    reloj_.relojTexto->setFillColor(v.clockR1, v.clockG1, v.clockB1);
  } else {
    if (s >= 4) {
      reloj_.relojTexto->setFillColor(v.clockR2, v.clockG2, v.clockB2);
    } else {
      reloj_.relojTexto->setFillColor(v.clockR3, v.clockG3, v.clockB3);
    }
    pf::Audio::play(pf::Audio::loadSound("audio/BGS/Clock.mp3"));
  }
  reloj_.minutos = s / 60;
  reloj_.segundos = s % 60;
  reloj_.relojTexto->setText(formatoReloj(s));
  if (s <= 0) pjMuere();
}

void LevelScene::iniciarCuentaAtras() {
  // As many ticks as seconds are left, the last one reaching 0; a clock
  // already at 0 still gets the one tick that ends the hero.
  const int ticks = game.secondsLeft > 0 ? game.secondsLeft : 1;
  countDownTimer_ = pf::Timers::repeat(1000, ticks, [this](int) { tickReloj(); });
}

void LevelScene::bonusReloj(int segundos, bool detener) {
  game.secondsLeft += segundos;
  if (!cfg_.conReloj) return;   // a scene without a clock only keeps the count
  // The old timer is cancelled; the new one's first tick comes a second
  // from now, and its last one is the tick that reaches 0.
  countDownTimer_.cancel();
  iniciarCuentaAtras();
  if (detener || controlesPausados_) countDownTimer_.pause();
}

}  // namespace ostrevia
