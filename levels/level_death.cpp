// Death in a room and the continue prompt.
#include "levels/level_scene.h"

namespace ostrevia {

// Carries the hero from death to the player's answer. pjMuere() empties HP and closes the room,
// and 1500 ms later continueSiNo() shows the prompt, if the card has one. The buttons were wired
// at the build by registrarContinue(), and respuestaContinue() turns a finished touch into a
// change of scene.
void mostrarPrompt(const ContinuePrompt& p, bool visible) {
  for (pf::Object* o : {static_cast<pf::Object*>(p.continueScreen.get()),
                        static_cast<pf::Object*>(p.continueSiButton.get()),
                        static_cast<pf::Object*>(p.continueNoButton.get()),
                        static_cast<pf::Object*>(p.continueText.get()),
                        static_cast<pf::Object*>(p.continueSiText.get()),
                        static_cast<pf::Object*>(p.continueNoText.get())})
    if (o) o->isVisible = visible;
}

void LevelScene::pjMuere() {
  game.HP = 0;
  refrescarHUDHeroe();
  if (pelea_) pelea_->ocultarArmas();   // the weapon and every ball go with him
  rig_.heroe->setSequence("muerto");
  // Set before the wait, so neither crystal can be taken while the hero lies dead.
  finNivel_ = true;
  play("audio/SE/" + heroName_ + "_Cry.mp3");
  timerContinue_ = pf::Timers::after(1500, [this] { continueSiNo(); });
}

void LevelScene::continueSiNo() {
  if (cfg_.conContinue) mostrarPrompt(prompt_, true);
}

void LevelScene::registrarContinue() {
  continueSiControl_ = false;
  prompt_.continueSiButton->onTouch([this](const pf::TouchEvent& e) { return respuestaContinue(true, e); });
  continueNoControl_ = false;
  prompt_.continueNoButton->onTouch([this](const pf::TouchEvent& e) { return respuestaContinue(false, e); });
}

bool LevelScene::respuestaContinue(bool si, const pf::TouchEvent& e) {
  // A reference, so setting control below latches the member and a second touch on the same button
  // is ignored.
  bool& control = si ? continueSiControl_ : continueNoControl_;
  if (e.phase != pf::Phase::Ended || control) return false;
  control = true;
  pf::Audio::play(pf::Audio::loadSound("audio/SE/Ice1.mp3"));
  mostrarPrompt(prompt_, false);
  if (si) {
    // Set before the scene changes. An empty nivelContinue re-enters this room by its own name.
    game.level = cfg_.nivelContinue.empty() ? nombreNivel_ : cfg_.nivelContinue;
    timerRespuesta_ = pf::Timers::after(10, [this] { siguienteEscena("continue"); });
  } else {
    timerRespuesta_ = pf::Timers::after(300, [this] { siguienteEscena("gameOver"); });
  }
  return true;
}

}  // namespace ostrevia
