/*
 * Moves one foe by one frame and keeps its facing record in step with its walking sequence. The
 * function handles the scene's end, then a dead foe, then a hero out of sight, and only after
 * those chooses a straight step or the closing move. The facing record decides whether a walk must
 * be started, so the branches that stop or close in clear it.
 */
#include "levels/fight/persecucion_tutorial.h"

#include <cmath>

namespace ostrevia {

namespace {

void ocultarArma(const FoeRecord& foes, int i) {
  if (auto arma = foes.weapon(i)) arma->isVisible = false;
}

// A step along one axis, turning to it if the foe faced elsewhere.
void pasoRecto(FoeRecord& foes, int i, Dir d, float dx, float dy, const char* secuencia) {
  auto foe = foes.foe(i);
  const float s = static_cast<float>(foes.speed(i));
  foe->x += dx * s;
  foe->y += dy * s;
  // A foe already facing this way keeps its running walk; setting the sequence each frame would
  // hold it at its start.
  if (foes.faces(i, d)) return;
  foes.setFacing(i, d);
  foe->setSequence(secuencia);
  foe->play();
}

// Close by: both axes at once toward the hero; level with him on x, no step.
void acercarse(const pf::Object& heroe, FoeRecord& foes, int i) {
  auto foe = foes.foe(i);
  // With no facing recorded, the next straight step starts its walk anew.
  foes.clearFacing(i);
  if (heroe.x == foe->x) return;
  const float s = static_cast<float>(foes.speed(i));
  foe->x += heroe.x < foe->x ? -s : s;
  foe->y += heroe.y <= foe->y ? -s : s;
}

}  // namespace

void EnemyMovimientoTutorial(const pf::SpritePtr& heroe, FoeRecord& foes, int i, bool finNivel) {
  auto foe = foes.foe(i);
  if (!foe || !heroe) return;
  if (finNivel) {
    if (!foes.alive(i)) return;
    ocultarArma(foes, i);
    foe->setSequence("walking_up");
    return;
  }
  if (!foes.alive(i)) {
    ocultarArma(foes, i);
    foes.clearFacing(i);
    return;
  }
  const float vision = static_cast<float>(foes.vision(i));
  // Sight is a square, measured on each axis apart.
  if (std::fabs(heroe->x - foe->x) > vision || std::fabs(heroe->y - foe->y) > vision) {
    foe->setSequence("walking_down");
    ocultarArma(foes, i);
    foes.clearFacing(i);
    return;
  }
  // At exactly 30 px the axes differ: a foe at x 100 with the hero at 130 is near on x, but the
  // same gap on y still takes a straight step.
  if (heroe->x < foe->x - kCercaTutorial) {
    pasoRecto(foes, i, Dir::Izquierda, -1, 0, "walking_left");
  } else if (heroe->x > foe->x + kCercaTutorial) {
    pasoRecto(foes, i, Dir::Derecha, 1, 0, "walking_right");
  } else if (heroe->y <= foe->y - kCercaTutorial) {
    pasoRecto(foes, i, Dir::Arriba, 0, -1, "walking_up");
  } else if (heroe->y >= foe->y + kCercaTutorial) {
    pasoRecto(foes, i, Dir::Abajo, 0, 1, "walking_down");
  } else {
    acercarse(*heroe, foes, i);
  }
}

}  // namespace ostrevia
