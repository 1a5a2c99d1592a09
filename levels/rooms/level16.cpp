// level16: three spiders and a grate. The grate "Puerta1" bars the one way
// into the crystal's chamber until the room's kill count reaches three; the
// door test runs right after the crystal's, so it sees the third death one
// frame after the death check counted it.
#include <memory>

#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/room_scene.h"

namespace ostrevia {

namespace {

constexpr Tile kPuerta{5, 9};
constexpr int kMonstruos = 3;
const char* const kOpen3 = "audio/SE/Open3.mp3";

class Level16Scene : public LevelScene {
 public:
  explicit Level16Scene(Game& g) : LevelScene(g, level16Card()) {}

 protected:
  // crearPuerta: right after the exit crystal, before the spiders.
  void crearObjetosSala() override {
    auto sheet = pf::Display::newImageSheet("charas/door1.png", {32, 32, 96});
    // Never played until it opens: it shows its first frame, 60.
    Puerta1_ = pf::Display::newSprite(sheet, {secuencia("reja_opening", {60, 72, 84, 96}, 400, 1)});
    Puerta1_->setSequence("reja_opening");
    Puerta1_->title = "Puerta1";
    colocar(Puerta1_, kPuerta);
    ponerEnCapa("paredes", Puerta1_);
    cuerpoEstatico(Puerta1_);
  }
  void crearObjetosPelea() override {
    pelea_->alMorir = [this](int) { ++EnemigosMuertos_; };
  }
  std::function<void()> pasoSala(const std::string& n) override {
    if (n == "abrirPuerta") return [this] { abrirPuerta(); };
    return nullptr;
  }

 private:
  void abrirPuerta() {
    if (EnemigosMuertos_ != kMonstruos) return;
    quitarPaso("abrirPuerta");
    play(kOpen3);
    Puerta1_->setSequence("reja_opening");
    Puerta1_->play();
    pf::Physics::removeBody(Puerta1_);
  }

  pf::SpritePtr Puerta1_;
  int EnemigosMuertos_ = 0;
};

}  // namespace

RoomConfig level16Card() {
  RoomConfig c = monstruosCard("level16", {5, 12}, {7, 6}, "level17", {{13, 6}, {23, 6}, {13, 15}});
  masSonidos(c, kSonidosSiete);
  pasoTras(c, "CrystalCollision", "abrirPuerta");
  return c;
}

std::unique_ptr<pf::Scene> makeLevel16(Game& game) { return std::make_unique<Level16Scene>(game); }

}  // namespace ostrevia
