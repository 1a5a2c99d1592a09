// The room's controls: the arrow pad, the right-hand buttons, the HUD, the
// screen-wide touch listener and the hero's per-frame step.
#include <cstdio>

#include "levels/level_scene.h"

namespace ostrevia {

namespace {

const pf::Color kPressed{1, 0.3f, 0.2f};
const pf::Color kWhite{1, 1, 1};

// Both arrows and buttons are built here; `title` is the name the object carries.
pf::ImagePtr imagen(const std::string& file, float w, float h, float x, float y, float alpha,
                    const char* title) {
  auto img = pf::Display::newImageRect(file, w, h);
  img->x = x;
  img->y = y;
  img->alpha = alpha;
  img->title = title;
  return img;
}

// Velocity sign of each main arrow, by Dir.
constexpr int kDirX[4] = {0, 0, -1, 1};
// y grows downward, so up is -1.
constexpr int kDirY[4] = {-1, 1, 0, 0};
// Velocity sign of each diagonal, by Diag.
constexpr int kDiagX[4] = {-1, -1, 1, 1};
// Read in pairs with kDiagX: index 1 gives -1 and 1, which is left and down.
constexpr int kDiagY[4] = {-1, 1, -1, 1};

}  // namespace

// Must run before crearBotones, which reuses transparencia_. The diagonals ignore that value and
// are built with alpha 1.
void LevelScene::crearFlechas() {
  const Valores& v = game.valores;
  transparencia_ = cfg_.transparencia.value_or(v.flechaTransparencia);
  const float w = v.flechaAncho, h = v.flechaAlto;
  flechas_.flechaArriba() =
      imagen(v.flechaImagenArriba, w, h, v.flechaArribaX, v.flechaArribaY, transparencia_, "flechaArriba");
  flechas_.flechaAbajo() =
      imagen(v.flechaImagenAbajo, w, h, v.flechaAbajoX, v.flechaAbajoY, transparencia_, "flechaAbajo");
  flechas_.flechaIzquierda() = imagen(v.flechaImagenIzq, w, h, v.flechaIzquierdaX, v.flechaIzquierdaY,
                                      transparencia_, "flechaIzquierda");
  flechas_.flechaDerecha() = imagen(v.flechaImagenDer, w, h, v.flechaDerechaX, v.flechaDerechaY,
                                    transparencia_, "flechaDerecha");
  flechas_.flechaArribaIzq() =
      imagen(v.flechaImagenDiagonal, w, h, v.flechaArIzX, v.flechaArIzY, 1, "flechaArribaIzq");
  flechas_.flechaAbajoIzq() =
      imagen(v.flechaImagenDiagonal, w, h, v.flechaAbIzX, v.flechaAbIzY, 1, "flechaAbajoIzq");
  flechas_.flechaArribaDer() =
      imagen(v.flechaImagenDiagonal, w, h, v.flechaArDeX, v.flechaArDeY, 1, "flechaArribaDer");
  flechas_.flechaAbajoDer() =
      imagen(v.flechaImagenDiagonal, w, h, v.flechaAbDeX, v.flechaAbDeY, 1, "flechaAbajoDer");
  // All true, so the first touch on any arrow starts its walk.
  flechas_.changed = {true, true, true, true};
  mira_ = Facing{};
}

// Builds every button whatever the room allows and hides those it does not use, so later code
// finds the objects in place.
void LevelScene::crearBotones() {
  const Valores& v = game.valores;
  botonInvisible_ = imagen(v.botonInvisibleImagen, v.botonInvisibleAncho, v.botonInvisibleAlto,
                           v.botonInvisibleX, v.botonInvisibleY, v.botonInvisibleTransparencia,
                           "botonInvisible");
  botonAccion_ = imagen(v.botonAccionImagen, v.botonAccionAncho, v.botonAccionAlto, v.botonAccionX,
                        v.botonAccionY, transparencia_, "botonAccion");
  if (!cfg_.botonAccionShown) botonAccion_->isVisible = false;
  accion_ = ActionState{};
  botonAtaque_ = imagen(v.botonAtaqueImagen, v.botonAtaqueAncho, v.botonAtaqueAlto, v.botonAtaqueX,
                        v.botonAtaqueY, transparencia_, "botonAtaque");
  botonAtaque_->isVisible = cfg_.combatButtons;
  rig_.indiceBola = 1;
  botonEnergyBall_ = imagen(v.botonSkill1Imagen, v.botonSkill1Ancho, v.botonSkill1Alto, v.botonSkill1X,
                            v.botonSkill1Y, transparencia_, "botonEnergyBall");
  // The skill button needs a learnt skill, then combat buttons, then weapons not hidden. The later
  // lines can only hide it, so their order does no harm.
  botonEnergyBall_->isVisible = game.Skill > 0;
  if (!cfg_.combatButtons) botonEnergyBall_->isVisible = false;   // stage one: no skill, whatever the tier
  if (cfg_.armasOcultas) botonAtaque_->isVisible = botonEnergyBall_->isVisible = false;
}

void LevelScene::crearHUD() {
  menu_ = crearMainMenuHUDGeneral(game);
  hud_ = crearHUDHeroeGeneral(game);
  prompt_ = crearContinueScreen(game);
  // The prompt is built with the HUD but stays hidden until asked for.
  mostrarPrompt(prompt_, false);
}

void LevelScene::registrarFlechas() {
  for (int i = 0; i < 4; ++i) {
    Dir d = static_cast<Dir>(i);
    flechas_.main[i]->onTouch([this, d](const pf::TouchEvent& e) {
      flechaPrincipal(d, e);
      return false;   // the screen-wide listener sees the touch too
    });
  }
  // A diagonal's handler ignores the touch's phase, so a finger sliding onto it is enough.
  for (Diag d : {Diag::ArribaIzq, Diag::ArribaDer, Diag::AbajoIzq, Diag::AbajoDer}) {
    flechas_.diagonal[static_cast<int>(d)]->onTouch([this, d](const pf::TouchEvent&) {
      flechaDiagonal(d);
      return false;
    });
  }
}

// Runs for any phase of the touch. During an attack or a cast the hero keeps his facing and
// sequence but his velocity still changes, so he can move one way while striking another.
void LevelScene::flechaPrincipal(Dir d, const pf::TouchEvent&) {
  const int i = static_cast<int>(d);
  if (!accion_.atacando && !accion_.usandoSkill) {
    mira_.set(d);
    // `changed` says which arrows would start a new walk. Pressing arrow 2 leaves {true, true,
    // false, true}, so holding it does not restart the animation, while any other arrow does.
    if (flechas_.changed[i]) {
      for (int k = 0; k < 4; ++k) flechas_.changed[k] = k != i;
      // A visible weapon means a swing is under way, so the hero turns in his attack pose.
      rig_.heroe->setSequence(rig_.PJArma->isVisible ? attackSequence(d) : walkingSequence(d));
      rig_.heroe->play();
    }
    for (int k = 0; k < 4; ++k) flechas_.main[k]->setFillColor(k == i ? kPressed : kWhite);
  }
  rig_.velX = static_cast<float>(kDirX[i] * speed_);
  rig_.velY = static_cast<float>(kDirY[i] * speed_);
}

// Bends a movement already begun by a main arrow; from rest it does nothing. Facing and walk stay
// those of the main arrow.
void LevelScene::flechaDiagonal(Diag d) {
  if (rig_.velX == 0 && rig_.velY == 0) return;
  const int i = static_cast<int>(d);
  // SpeedDiagonal scales each axis: a speed of 4 with a factor of 0.7 moves 2.8 on x and 2.8 on y.
  const double s = speed_ * game.valores.SpeedDiagonal;
  rig_.velX = static_cast<float>(kDiagX[i] * s);
  rig_.velY = static_cast<float>(kDiagY[i] * s);
}

// One frame of the hero, either by the shared step or by the simpler one below, which leaves his
// animation to the touch handlers.
void LevelScene::movimientoFrame() {
  if (cfg_.heroStepGeneral) {
    movimientoPJ(game, finNivel_, accion_, rig_, mira_, flechas_);
    return;
  }
  if (!finNivel_) {
    const Valores& v = game.valores;
    // An attack takes precedence over a cast when both flags are up, and the factors are not
    // multiplied together.
    double factor = accion_.atacando ? v.SpeedAtaque : accion_.usandoSkill ? v.SpeedSkillUno : 1.0;
    rig_.heroe->x += static_cast<float>(rig_.velX * factor);
    rig_.heroe->y += static_cast<float>(rig_.velY * factor);
    // The weapon is placed after the hero has moved, 32 px from him on the side he faces, so it
    // does not trail a frame behind.
    static constexpr float kBeside[4][2] = {{0, -32}, {0, 32}, {-32, 0}, {32, 0}};   // by Dir
    const auto& off = kBeside[static_cast<int>(mira_.dir())];
    rig_.PJArma->x = rig_.heroe->x + off[0];
    rig_.PJArma->y = rig_.heroe->y + off[1];
  } else {
    // After the room's end the hero gets no more steps and the main arrows go dead.
    for (auto& f : flechas_.main) {
      f->removeTouch();
      f->setFillColor(kWhite);
    }
  }
  // The view is updated last, once the hero has his new position.
  if (mapa_) mapa_->updateView();
}

// Hears touches from the whole screen, including those the arrows let through by returning false.
// It is what stops the hero when a finger lifts.
bool LevelScene::touchGeneral(const pf::TouchEvent& e) {
  if (e.phase == pf::Phase::Ended) {
    for (int k = 0; k < 4; ++k) {
      // Rearms the arrows, so pressing the same one again restarts the walk that is paused below.
      flechas_.changed[k] = true;
      flechas_.main[k]->setFillColor(kWhite);
    }
    const std::string& s = rig_.heroe->sequence();
    // A cast's pose is left running; any other sequence freezes when a finger lifts.
    if (s != "skill_up" && s != "skill_down" && s != "skill_left" && s != "skill_right") rig_.heroe->pause();
    // Only a lift on the left half stops the movement, so letting go of a right-hand button does
    // not halt a walking hero.
    if (e.x < pf::Display::contentWidth * 0.5f) {
      rig_.velX = 0;
      rig_.velY = 0;
    }
    // Undoes the pause above while the attack lock lasts, so the swing's animation goes on.
    if (accion_.enfriamientoAtaque) rig_.heroe->play();
  }
  // Once the room is over a touch of any phase halts the hero and removes the arrows' listeners.
  if (finNivel_) {
    rig_.heroe->pause();
    for (auto& f : flechas_.main) f->removeTouch();
    rig_.velX = 0;
    rig_.velY = 0;
  }
  return false;
}

// Both texts put the maximum first, then the current value.
void LevelScene::refrescarHUDHeroe() {
  hud_.textoHPHeroe->setText("HP: " + std::to_string(game.HPMax) + " / " + std::to_string(game.HP));
  hud_.textoMPHeroe->setText("MP: " + std::to_string(game.MPMax) + " / " + std::to_string(game.MP));
  // Doubles keep the quarter exact: with HPMax 50 the limits are 25 and 12.5, so 26 is green, 25
  // and 13 are yellow and 12 is red.
  const double hp = game.HP, max = game.HPMax;
  if (hp > 0.5 * max) {
    hud_.textoHPHeroe->setFillColor(0.2f, 0.81f, 0.2f);
  } else if (hp > 0.25 * max) {
    hud_.textoHPHeroe->setFillColor(1, 0.85f, 0);
  } else {
    hud_.textoHPHeroe->setFillColor(1, 0, 0);
  }
}

}  // namespace ostrevia
