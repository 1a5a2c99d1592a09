// level14: the hidden cross. The exit crystal stands in plain sight inside
// a ring of twelve crosses that all look alike; one of them, drawn at each
// build, gives way when the hero walks into it, and the others stand like
// walls. The room has nothing else of its own: pushing is silent, and the
// crosses go with the map.
#include <string>

#include "levels/puzzles/cruces.h"
#include "levels/rooms/stage2.h"

namespace ostrevia {

namespace {

class Level14Scene : public LevelScene {
 public:
  explicit Level14Scene(Game& g) : LevelScene(g, level14Card()) {}

 protected:
  // crearCruces: right after the exit crystal.
  void crearObjetosSala() override {
    cruzMovil_ = pf::Random::range(1, static_cast<int>(kCruces.size()));
    pf::print("CruzMovil: " + std::to_string(cruzMovil_));
    crearCruces(cruzMovil_, [this](const pf::SpritePtr& cruz) { ponerEnCapa("paredes", cruz); });
  }

 private:
  int cruzMovil_ = 0;
};

}  // namespace

RoomConfig level14Card() {
  return etapaDosCard("level14", 0, {4, 13}, {10, 7.5f}, {-144, 48, 64, -80}, "level15");
}

std::unique_ptr<pf::Scene> makeLevel14(Game& game) { return std::make_unique<Level14Scene>(game); }

}  // namespace ostrevia
