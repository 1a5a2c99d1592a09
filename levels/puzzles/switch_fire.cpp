// The switch-and-fire puzzle shared by level1, level3 and level8.
#include "levels/puzzles/switch_fire.h"

#include <algorithm>
#include <utility>

#include "levels/puzzles/boton_accion.h"
#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"

namespace ostrevia {

namespace {

const char* const kFire1 = "audio/SE/Fire1.mp3";
const char* const kSwitch2 = "audio/SE/Switch2.mp3";
const char* const kSaint6 = "audio/SE/Saint6.mp3";

pf::SpritePtr spriteFuego() {
  auto sheet = pf::Display::newImageSheet("charas/otros2.png", {32, 64, 96});
  // crearFuegos and cambiarFuego choose between these two sequences by name, so a name changed
  // here must change there too.
  pf::Sequence rojo = secuencia("rojo_movimiento", {83, 82, 83, 84}, 500, pf::kForever);
  pf::Sequence verde = secuencia("verde_movimiento", {71, 70, 71, 72}, 500, pf::kForever);
  return pf::Display::newSprite(sheet, {rojo, verde});
}

pf::SpritePtr spriteInterruptor() {
  auto sheet = pf::Display::newImageSheet("charas/Switch2.png", {32, 32, 96});
  // Played once, out to frame 37 and back to frame 1, so a switch looks the same at rest whatever
  // its fires are doing.
  pf::Sequence on = secuencia("on", {1, 13, 25, 37, 25, 13, 1}, 300, 1);
  return pf::Display::newSprite(sheet, {on});
}

}  // namespace

RoomConfig switchRoomBase(const char* name, const char* tituloEs, const char* mapFile, float mapX) {
  RoomConfig c;
  c.nombreNivel = name;
  c.tituloEs = tituloEs;
  c.mapFile = mapFile;
  c.mapX = mapX;
  c.crystalFromStart = false;   // hidden until every fire is green
  c.botonAccionShown = true;
  c.sonidos = {kFire1, kSwitch2, kSaint6};
  return c;   // no camera: the view stays at the map's offset
}

// The base takes card.room before card is moved into card_, because bases are initialised ahead of
// members.
SwitchFireRoom::SwitchFireRoom(Game& game, SwitchFireCard card)
    : LevelScene(game, card.room), card_(std::move(card)) {}

// Clearing the flag first lets apareceCrystal test the fires again when the room's objects are
// rebuilt.
void SwitchFireRoom::crearObjetosSala() {
  puzzleResuelto_ = false;
  crearFuegos();
  crearInterruptores();
  if (card_.paraCanal2) pf::Audio::stop(2);
}

// fuegoEncendido_ and fuegoSprites_ are filled together and share an index: fire n of the card's
// wiring sits at n - 1 in both.
void SwitchFireRoom::crearFuegos() {
  fuegoEncendido_.clear();
  fuegoSprites_.clear();
  for (size_t i = 0; i < card_.fuegos.size(); ++i) {
    auto s = spriteFuego();
    colocar(s, card_.fuegos[i].tile);
    fuegoEncendido_.push_back(card_.fuegos[i].encendido);
    fuegoSprites_.push_back(s);
  }
  for (size_t i = 0; i < fuegoSprites_.size(); ++i) {
    const auto& s = fuegoSprites_[i];
    s->title = "Fuego" + std::to_string(i + 1);
    ponerEnCapa("objetos", s);
    cuerpoEstatico(s);
    s->setSequence(fuegoEncendido_[i] ? "rojo_movimiento" : "verde_movimiento");
    s->play();
  }
}

void SwitchFireRoom::crearInterruptores() {
  interruptorSprites_.clear();
  for (const auto& sw : card_.interruptores) {
    auto s = spriteInterruptor();
    colocar(s, sw.tile);
    interruptorSprites_.push_back(s);
  }
  for (size_t i = 0; i < interruptorSprites_.size(); ++i) {
    const auto& s = interruptorSprites_[i];
    s->title = "Interruptor" + std::to_string(i + 1);
    ponerEnCapa("terreno", s);
    cuerpoEstatico(s);
  }
}

void SwitchFireRoom::registrarSala() {
  // The crystal's test is registered only at the reveal.
  escucharFrame([this] { apareceCrystal(); });
}

bool SwitchFireRoom::accion(const pf::TouchEvent& e) {
  if (!pulsacionAccion(e, flechas_, *botonAccion_, finNivel_)) return false;
  const float hx = rig_.heroe->x, hy = rig_.heroe->y;
  for (size_t k = 0; k < card_.interruptores.size(); ++k) {
    const Interruptor& sw = card_.interruptores[k];
    // The x ends count, the y ends do not. In level1 a hero at (360, 110) works switch 2, but at y
    // 113 he works none. The loop goes on after a match, so switches whose x ranges overlap would
    // all respond.
    if (hx < sw.xMin || hx > sw.xMax || hy <= kInterruptorYMin || hy >= kInterruptorYMax) continue;
    interruptorSprites_[k]->setSequence("on");
    interruptorSprites_[k]->play();
    play(kSwitch2);
    // Once the puzzle is solved a switch still moves and clicks, but the fires stay green.
    if (!puzzleResuelto_) {
      play(kFire1);
      // In level1 switch 2 turns fires 1 and 3 green and switch 1 turns fire 2 green, which solves
      // the room; working switch 1 or 3 in between would light fire 2 again.
      for (int n : sw.fuegos) cambiarFuego(n);
    }
  }
  return false;   // the screen-wide listener sees every touch here too
}

void SwitchFireRoom::cambiarFuego(int n) {
  if (n < 1 || n > static_cast<int>(fuegoSprites_.size())) return;
  const size_t i = static_cast<size_t>(n - 1);
  fuegoEncendido_[i] = !fuegoEncendido_[i];
  fuegoSprites_[i]->setSequence(fuegoEncendido_[i] ? "rojo_movimiento" : "verde_movimiento");
  fuegoSprites_[i]->play();
}

// Runs every frame and does nothing while a fire burns or after the reveal. With an empty fire
// list any_of is false, so the crystal would show on the first check.
void SwitchFireRoom::apareceCrystal() {
  if (puzzleResuelto_) return;
  if (std::any_of(fuegoEncendido_.begin(), fuegoEncendido_.end(), [](bool b) { return b; })) return;
  puzzleResuelto_ = true;
  // Must come before the swap below: afterwards Crystal_ names the new sprite, and the first one
  // would stay hidden.
  Crystal_->isVisible = true;
  if (card_.segundoCrystal) {
    // From now on the new sprite is the crystal; the first one stays shown
    // until the map goes.
    Crystal_ = crearCristal(*card_.segundoCrystal, {secuenciaCristal(cfg_.crystalStyle.sequence, {50, 49, 50, 51})},
                            cfg_.crystalStyle.sequence, "Crystal");
  }
  play(kSaint6);
  mostrarCrystal();
}

}  // namespace ostrevia
