// level15: the random crystal. The exit crystal stands at one of two spots
// in the far north-east, one column, four tiles apart, drawn at each build;
// the other spot stays empty. A time crystal near the start adds a minute.
#include <array>
#include <string>

#include "levels/rooms/stage2.h"

namespace ostrevia {

namespace {

constexpr std::array<Tile, 2> kSitiosCrystal = {{{36.5f, 3}, {36.5f, 7}}};

class Level15Scene : public LevelScene {
 public:
  explicit Level15Scene(Game& g) : LevelScene(g, level15Card()) {}

 protected:
  // The spot is drawn once the hero stands at his start; the crystal, made
  // at the card's first spot, goes to the one drawn.
  void crearObjetosSala() override {
    const int posicionCrystal = pf::Random::range(1, static_cast<int>(kSitiosCrystal.size()));
    pf::print("CrystalPosition: " + std::to_string(posicionCrystal));
    moverCrystal(kSitiosCrystal[static_cast<size_t>(posicionCrystal - 1)]);
  }
};

}  // namespace

RoomConfig level15Card() {
  RoomConfig c = etapaDosCard("level15", 0, {3, 21}, kSitiosCrystal[0], {-176, 48, -80, 6.4f}, "level16");
  c.crystalTime = Tile{7, 7};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel15(Game& game) { return std::make_unique<Level15Scene>(game); }

}  // namespace ostrevia
