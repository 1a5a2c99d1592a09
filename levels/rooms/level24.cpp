// level24: a search. The exit crystal stands in one of four far corners of
// the town, drawn at each build (so a continue may move it), and a green
// flame, solid, burns on the tile right above the hero's start. The room has
// no foes, and no action, attack or skill.
#include <array>
#include <memory>
#include <string>

#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/room_scene.h"

namespace ostrevia {

namespace {

constexpr Tile kFuego{20.5f, 14};
// The corners by their number: bottom right, top right, top left, and any
// other number bottom left.
constexpr std::array<Tile, 4> kEsquinas{{{39, 27}, {39, 2}, {2, 2}, {2, 27}}};

Tile esquina(int n) { return n >= 1 && n <= 3 ? kEsquinas[static_cast<size_t>(n - 1)] : kEsquinas[3]; }

class Level24Scene : public LevelScene {
 public:
  explicit Level24Scene(Game& g) : LevelScene(g, level24Card()) {}

 protected:
  // Right after the hero: the flame, then the corner's draw, which moves the
  // exit crystal from the card's tile onto its corner.
  void crearObjetosSala() override {
    crearFuego();
    esquinaCrystal_ = pf::Random::range(1, 4);
    pf::print("Coordenada Crystal = " + std::to_string(esquinaCrystal_));
    if (Crystal_) colocar(Crystal_, esquina(esquinaCrystal_));
  }

 private:
  void crearFuego() {
    auto sheet = pf::Display::newImageSheet("charas/otros2.png", {32, 64, 96});
    fuego_ = pf::Display::newSprite(sheet, {secuencia("rojo_movimiento", {83, 82, 83, 84}, 500, pf::kForever),
                                            secuencia("verde_movimiento", {71, 70, 71, 72}, 500, pf::kForever),
                                            secuencia("apagado", {95, 96}, 800, 1)});
    fuego_->title = "Fuego";
    colocar(fuego_, kFuego);
    ponerEnCapa("terreno", fuego_);
    cuerpoEstatico(fuego_);
    fuego_->setSequence("verde_movimiento");
    fuego_->play();
  }

  int esquinaCrystal_ = 0;   // unset until the build draws it
  pf::SpritePtr fuego_;
};

}  // namespace

RoomConfig level24Card() {
  RoomConfig c = salaCard("level24", {20.5f, 15}, {39, 27}, "level25");
  c.camera = CameraMargins{-240, 240, -105.6f, 105.6f};
  masSonidos(c, kSonidosSiete);
  return c;
}

std::unique_ptr<pf::Scene> makeLevel24(Game& game) { return std::make_unique<Level24Scene>(game); }

}  // namespace ostrevia
