#include "challenges/persecucion_zombies.h"

#include <cmath>
#include <optional>

#include "shell/toolkit/combat_common.h"
#include "shell/toolkit/hero.h"

namespace ostrevia {

namespace {

// The step of one speed along a facing.
void avanzar(pf::Sprite& z, Dir d, float s) {
  const combat::Vec v = combat::dirVector(d);
  z.x += v.x * s;
  z.y += v.y * s;
}

// Turns zombie i to d (walking that way) unless it faces d already, whose
// walk then runs on.
void mirar(FoeRecord& foes, int i, pf::Sprite& z, Dir d) {
  if (foes.faces(i, d)) return;
  foes.setFacing(i, d);
  z.setSequence(walkingSequence(d));
  z.play();
}

}  // namespace

void EnemyMovimientoZombies(const pf::SpritePtr& heroe, FoeRecord& foes, int i, bool finNivel) {
  if (finNivel || !heroe || !foes.alive(i)) return;
  pf::Sprite& z = *foes.foe(i);
  const float vision = static_cast<float>(foes.vision(i));
  if (std::fabs(heroe->x - z.x) > vision || std::fabs(heroe->y - z.y) > vision) {
    z.setSequence("walking_down");   // stops on its first frame
    foes.clearFacing(i);
    return;
  }
  const float s = static_cast<float>(foes.speed(i));
  std::optional<Dir> d;
  if (heroe->x <= z.x - kCercaZombie) {
    d = Dir::Izquierda;
  } else if (heroe->x >= z.x + kCercaZombie) {
    d = Dir::Derecha;
  } else if (heroe->y <= z.y - kCercaZombie) {
    d = Dir::Arriba;
  } else if (heroe->y >= z.y + kCercaZombie) {
    d = Dir::Abajo;
  }
  if (d) {
    avanzar(z, *d, s);
    mirar(foes, i, z, *d);
    return;
  }
  // Close on both axes: the facing stays; a taunting zombie pushes on.
  if (const std::optional<Dir> f = foes.facing(i); f && foes.taunt(i)) avanzar(z, *f, s);
}

}  // namespace ostrevia
