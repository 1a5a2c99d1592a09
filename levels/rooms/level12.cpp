// level12: the bomb switches. Four coloured floor switches stand in a row;
// one of them, drawn at every build, is good, and a tuft of grass on the
// meadow's edge to the right of the row tells which: the k-th of the four
// tiles there for switch k. The good switch shows the exit crystal and,
// worked again, hides it; any other sets off the bomb on the hero.
#include <array>
#include <memory>
#include <string>

#include "levels/puzzles/bomba.h"
#include "levels/puzzles/interruptores_color.h"
#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/room_scene.h"
#include "levels/rooms/stage2.h"

namespace ostrevia {

namespace {

const char* const kSwitch2 = "audio/SE/Switch2.mp3";
const char* const kSaint6 = "audio/SE/Saint6.mp3";
const char* const kSleep = "audio/SE/Sleep.mp3";
const char* const kBomba = "audio/SE/Bomba.mp3";

// Switch k (1-based) stands on tile (5 + 2k, 11); the grass for it on (14 + k, 10).
constexpr int kInterruptores = 4;
Tile tileInterruptor(int k) { return {static_cast<float>(5 + 2 * k), 11}; }
Tile tileHierba(int k) { return {static_cast<float>(14 + k), 10}; }

class Level12Scene : public LevelScene {
 public:
  explicit Level12Scene(Game& g) : LevelScene(g, level12Card()) {}

 protected:
  void crearObjetosSala() override;
  bool accion(const pf::TouchEvent& e) override;

 private:
  void crearInterruptores();
  void crearHierba();
  void pulsar(int k);

  std::array<pf::SpritePtr, kInterruptores> Interruptor_;
  int InterruptorBueno_ = 1;
  pf::SpritePtr Hierba_, BombaAnimation_;
};

void Level12Scene::crearObjetosSala() {
  crearInterruptores();
  InterruptorBueno_ = pf::Random::range(1, kInterruptores);
  crearHierba();
  BombaAnimation_ = crearBomba();
  ponerEnCapa("objetosSuperioresHeroe", BombaAnimation_);
}

void Level12Scene::crearInterruptores() {
  for (int k = 1; k <= kInterruptores; ++k) {
    auto s = spriteInterruptorColor(kColoresInterruptor[static_cast<size_t>(k - 1)]);
    s->title = "Interruptor" + std::to_string(k);
    colocar(s, tileInterruptor(k));
    ponerEnCapa("terreno", s);
    cuerpoEstatico(s);
    Interruptor_[static_cast<size_t>(k - 1)] = s;
  }
}

void Level12Scene::crearHierba() {
  // The outdoor sheet holds 221 pictures on a page of 256; 178 is the tuft.
  auto sheet = pf::Display::newImageSheet("tilesets/Outside_B.png", {32, 32, 221});
  Hierba_ = pf::Display::newSprite(sheet, {secuencia("on", {178}, 0, 1)});
  Hierba_->title = "Hierba";
  Hierba_->setSequence("on");
  colocar(Hierba_, tileHierba(InterruptorBueno_));
  ponerEnCapa("terreno", Hierba_);
}

bool Level12Scene::accion(const pf::TouchEvent& e) {
  if (!soltarAccion(e, flechas_, *botonAccion_, finNivel_)) return false;
  // A bomb ends the round: the switches after it are not tried.
  for (int k = 1; k <= kInterruptores && !finNivel_; ++k) {
    const auto& s = Interruptor_[static_cast<size_t>(k - 1)];
    if (alAlcanceInterruptor(rig_.heroe->x, rig_.heroe->y, s->x, s->y)) pulsar(k);
  }
  return false;   // the screen-wide listener sees the touch too
}

void Level12Scene::pulsar(int k) {
  const ColorInterruptor& color = kColoresInterruptor[static_cast<size_t>(k - 1)];
  const auto& s = Interruptor_[static_cast<size_t>(k - 1)];
  play(kSwitch2);
  if (k != InterruptorBueno_) {
    s->setSequence(secuenciaOn(color));
    s->play();
    estallarBomba(BombaAnimation_, rig_.heroe->x, rig_.heroe->y);
    play(kBomba);
    pjMuere();
    return;
  }
  // The good switch: its lever and the crystal go together, on or off.
  const bool mostrar = !Crystal_->isVisible;
  s->setSequence(mostrar ? secuenciaOn(color) : secuenciaOff(color));
  s->play();
  play(mostrar ? kSaint6 : kSleep);
  Crystal_->isVisible = mostrar;
}

}  // namespace

RoomConfig level12Card() {
  RoomConfig c = etapaDosCard("level12", 128, {10, 12}, {10, 4}, {-160, 128, 137.6f, 108.8f}, "level13");
  c.crystalOculto = true;   // the good switch shows it, and hides it again
  c.botonAccionShown = true;
  c.sonidos = {kSwitch2, kSaint6, kSleep, kBomba};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel12(Game& game) { return std::make_unique<Level12Scene>(game); }

}  // namespace ostrevia
