// level18: the spikes. Fourteen spikes in two rows, one above the way and
// one below it, strike across the hero's corridor and draw back, each on its
// own rhythm; a striking spike that touches the hero kills him. Spike 9
// never moves. Everything stops once the room is finished.
#include <memory>

#include "levels/puzzles/pinchos.h"
#include "levels/rooms/room_scene.h"

namespace ostrevia {

namespace {

const char* const kPincho = "audio/SE/Pincho.mp3";
const char* const kSlash2 = "audio/SE/Slash2.mp3";

class Level18Scene : public LevelScene {
 public:
  explicit Level18Scene(Game& g) : LevelScene(g, level18Card()) {}

 protected:
  void crearObjetosSala() override {
    pinchos_.crear(kPinchosNivel18, [this](const pf::SpritePtr& s) { ponerEnCapa("objetosSuperioresHeroe", s); });
  }

  std::function<void()> pasoSala(const std::string& n) override {
    if (n == "moverPinchos") return [this] { moverPinchos(); };
    return nullptr;
  }

 private:
  void moverPinchos() {
    if (finNivel_) return;
    pinchos_.mover(
        *rig_.heroe, [this] { return !finNivel_; }, [this] { play(kPincho); },
        [this] {
          play(kSlash2);
          pjMuere();
        });
  }

  Pinchos pinchos_;
};

}  // namespace

RoomConfig level18Card() {
  RoomConfig c = salaCard("level18", {2, 5.5f}, {33, 5}, "level19");
  masSonidos(c, {kPincho});
  pasoTras(c, "CrystalCollision", "moverPinchos");
  return c;
}

std::unique_ptr<pf::Scene> makeLevel18(Game& game) { return std::make_unique<Level18Scene>(game); }

}  // namespace ostrevia
