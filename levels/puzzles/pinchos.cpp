/*
 * Moves a set of wall spikes, each by its own steps, between a rest row and a far row. crear
 * places them and resets their states; mover then advances each moving one through pasoPincho,
 * copies the new y to its sprite, and acts on the phase that ended: a body and sound at the
 * strike's end, no body at the retreat's.
 */
#include "levels/puzzles/pinchos.h"

#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"

namespace ostrevia {

FinFase pasoPincho(const DatosPincho& d, EstadoPincho& e) {
  if (d.golpe <= 0) return FinFase::Ninguno;
  const double haciaFin = d.haciaAbajo ? 1 : -1;
  if (!e.retroceso) {
    // With a strike step of 6 from 112, eleven frames give 178, past 176; a retreat step of 1 then
    // needs 66 frames back to 112.
    e.y += haciaFin * d.golpe;
    const bool fin = d.haciaAbajo ? e.y >= kFinArriba : e.y <= kFinAbajo;
    if (!fin) return FinFase::Ninguno;
    e.retroceso = true;
    e.cuerpo = true;
    return FinFase::Golpe;
  }
  e.y -= haciaFin * d.retirada;
  const bool fin = d.haciaAbajo ? e.y <= kReposoArriba : e.y >= kReposoAbajo;
  if (!fin) return FinFase::Ninguno;
  e.retroceso = false;
  e.cuerpo = false;
  return FinFase::Retirada;
}

void Pinchos::crear(const std::array<DatosPincho, kNumPinchos>& datos,
                    const std::function<void(const pf::SpritePtr&)>& enCapa) {
  datos_ = datos;
  auto sheet = pf::Display::newImageSheet("charas/door2.png", {32, 32, 96});
  for (size_t i = 0; i < datos_.size(); ++i) {
    // A still: one pass over its one frame (looped forever at 0 ms it would
    // spin the animation tens of thousands of times a frame).
    auto s = pf::Display::newSprite(sheet, {secuencia("on", {60}, 0, 1)});
    s->title = "Pincho[" + std::to_string(i + 1) + "]";
    colocar(s, datos_[i].tile);
    if (enCapa) enCapa(s);
    cuerpoEstatico(s);
    s->setSequence("on");
    s->play();
    if (datos_[i].haciaAbajo) s->rotation = 180;
    sprites_[i] = s;
    estados_[i] = EstadoPincho{s->y, false, true};
  }
}

void Pinchos::mover(const pf::Object& heroe, const std::function<bool()>& vivo, const std::function<void()>& suena,
                    const std::function<void()>& mata) {
  for (size_t i = 0; i < sprites_.size(); ++i) {
    const DatosPincho& d = datos_[i];
    if (d.golpe <= 0) continue;   // still: keeps its body and never kills
    EstadoPincho& e = estados_[i];
    const pf::SpritePtr& s = sprites_[i];
    // Read before the step, since pasoPincho sets retroceso on the frame that reaches the far end;
    // that frame still counts as striking and can kill.
    const bool golpeando = !e.retroceso;
    const FinFase fin = pasoPincho(d, e);
    s->y = static_cast<float>(e.y);
    if (fin == FinFase::Golpe) {
      if (d.suena && suena) suena();
      // The first strike still has the body from crear, so none is added then.
      if (!pf::Physics::hasBody(s)) cuerpoEstatico(s);
    } else if (fin == FinFase::Retirada) {
      pf::Physics::removeBody(s);
    }
    if (golpeando && vivo() && cajaPincho(s->x, s->y, heroe.x, heroe.y)) mata();
  }
}

}  // namespace ostrevia
