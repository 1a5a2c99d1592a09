// level4: three levers and six gates in three rows of two, in the shaft
// straight below the exit crystal. Each lever opens and shuts one row; every
// press flips the lever and its row. A time crystal lies in the west wing.
// Leads to level5.
#include <array>

#include "levels/level_scene.h"
#include "levels/puzzles/boton_accion.h"
#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/stage1_rooms.h"

namespace ostrevia {

namespace {

const char* const kSwitch2 = "audio/SE/Switch2.mp3";
const char* const kOpen3 = "audio/SE/Open3.mp3";
const char* const kClose2 = "audio/SE/Close2.mp3";

// A lever, the box in which the hero works it (map pixels, bounds included)
// and the gate pair it works.
struct Palanca {
  Tile tile;
  float xMin, xMax, yMin, yMax;
  std::array<Tile, 2> rejas;
};

const std::array<Palanca, 3> kPalancas = {{
    {{9.5f, 2}, 280, 300, 65, 82, {{{12, 9.2f}, {13, 9.2f}}}},
    {{22.5f, 2}, 694, 714, 65, 82, {{{12, 7.2f}, {13, 7.2f}}}},
    {{22.5f, 12}, 694, 714, 385, 402, {{{12, 5.2f}, {13, 5.2f}}}},
}};

}  // namespace

RoomConfig level4Card() {
  RoomConfig c;
  c.nombreNivel = "level4";
  c.tituloEs = "nivel4";
  c.mapFile = "maps/level4Rejas.json";
  c.mapX = 0;
  c.camera = CameraMargins{-192, -16, -9.6f, 6.4f};
  c.start = {5, 15.8f};
  c.crystal = {12.5f, 2.5f};
  c.crystalTime = Tile{7, 10.5f};
  c.siguiente = "level5";
  c.botonAccionShown = true;
  c.sonidos = {kSwitch2, kOpen3, kClose2};
  return c;
}

namespace {

class Level4 : public LevelScene {
 public:
  explicit Level4(Game& game) : LevelScene(game, level4Card()) {}

 protected:
  void crearObjetosSala() override {
    crearPalancas();
    crearRejas();
  }

  bool accion(const pf::TouchEvent& e) override {
    if (!pulsacionAccion(e, flechas_, *botonAccion_, finNivel_)) return false;
    const float hx = rig_.heroe->x, hy = rig_.heroe->y;
    for (size_t k = 0; k < kPalancas.size(); ++k) {
      const Palanca& p = kPalancas[k];
      if (hx >= p.xMin && hx <= p.xMax && hy >= p.yMin && hy <= p.yMax) usarPalanca(k);
    }
    return false;   // the screen-wide listener sees every touch here too
  }

 private:
  void crearPalancas() {
    auto sheet = pf::Display::newImageSheet("charas/Switch2.png", {32, 32, 96});
    pf::Sequence on = secuencia("on", {7, 19, 31, 43}, 300, 1);
    pf::Sequence off = secuencia("off", {43, 31, 19, 7}, 300, 1);
    for (size_t k = 0; k < kPalancas.size(); ++k) {
      auto s = pf::Display::newSprite(sheet, {on, off});   // rests on frame 7
      colocar(s, kPalancas[k].tile);
      s->title = "Interruptor" + std::to_string(k + 1);
      ponerEnCapa("objetos", s);
      cuerpoEstatico(s);
      palancas_[k] = s;
      palancaActiva_[k] = false;
    }
  }

  void crearRejas() {
    auto sheet = pf::Display::newImageSheet("charas/door1.png", {32, 32, 96});
    pf::Sequence opening = secuencia("opening", {55, 67, 79, 91}, 200, 1);
    pf::Sequence closing = secuencia("closing", {91, 79, 67, 55}, 200, 1);
    int n = 1;
    for (size_t k = 0; k < kPalancas.size(); ++k) {
      for (size_t j = 0; j < 2; ++j) {
        auto s = pf::Display::newSprite(sheet, {opening, closing});   // rests on frame 55
        colocar(s, kPalancas[k].rejas[j]);
        s->title = "Reja" + std::to_string(n++);
        ponerEnCapa("paredes", s);
        cuerpoEstatico(s);
        rejas_[k][j] = s;
      }
      rejasCerradas_[k] = true;
    }
  }

  void usarPalanca(size_t k) {
    palancaActiva_[k] = !palancaActiva_[k];
    palancas_[k]->setSequence(palancaActiva_[k] ? "on" : "off");
    palancas_[k]->play();
    play(kSwitch2);
    if (rejasCerradas_[k]) {
      play(kOpen3);
      rejasCerradas_[k] = false;
      for (auto& r : rejas_[k]) {
        r->setSequence("opening");
        r->play();
        pf::Physics::removeBody(r);
      }
    } else {
      // Shutting does not look at where the hero stands.
      play(kClose2);
      rejasCerradas_[k] = true;
      for (auto& r : rejas_[k]) {
        cuerpoEstatico(r);
        r->setSequence("closing");
        r->play();
      }
    }
  }

  std::array<pf::SpritePtr, 3> palancas_;
  std::array<std::array<pf::SpritePtr, 2>, 3> rejas_;
  std::array<bool, 3> palancaActiva_{};
  std::array<bool, 3> rejasCerradas_{true, true, true};
};

}  // namespace

std::unique_ptr<pf::Scene> makeLevel4(Game& game) { return std::make_unique<Level4>(game); }

}  // namespace ostrevia
