// level22: a monster room whose one foe is a switch. It never moves, hits
// the hero like a monster while he stands close, and breaks at the first
// sword swing or skill ball (1 HP); breaking it lays the six-piece bridge
// over the canal for the rest of the visit. The pieces stand closed at the
// build: hidden, each with a static body that bars its tile. A time crystal
// lies on the start's side.
#include <memory>

#include "levels/puzzles/puentes.h"
#include "levels/rooms/room_scene.h"

namespace ostrevia {

namespace {

// Columns 7 and 8, rows 8 to 10, in the order they are laid.
const std::vector<PiezaPuente> kPuente = {
    {{7, 8}, true, false}, {{8, 8}, true, false},  {{7, 9}, true, false},
    {{8, 9}, true, false}, {{7, 10}, true, false}, {{8, 10}, true, false},
};

class Level22Scene : public LevelScene {
 public:
  explicit Level22Scene(Game& g) : LevelScene(g, level22Card()) {}

 protected:
  // Right after the switch: the bridge, closed, and the switch's death
  // wired to it. The death check runs once per foe, so the bridge opens once.
  void crearObjetosPelea() override {
    crearPuentes();
    pelea_->alMorir = [this](int) { alternarPuente(); };
  }

 private:
  void crearPuentes() {
    puente_.crear(kPuente, [this](const pf::SpritePtr& p) { ponerEnCapa("terreno", p); });
  }
  void alternarPuente() {
    for (int i = 1; i <= puente_.size(); ++i) puente_.alternar(i);
  }

  Puentes puente_;
};

}  // namespace

RoomConfig level22Card() {
  RoomConfig c = monstruosCard("level22", {9, 11.5f}, {12, 3.5f}, "level23", {{10, 4}});
  c.mapY = 120;
  c.camera = CameraMargins{-48, 48, 105.6f, 134.4f};
  c.crystalTime = Tile{6, 11};
  c.cajaTiempo =
      CajaTiempo{.layer = "objetosSuperioresHeroe", .halfWidth = 16, .boxAbove = 42, .boxBelow = 42, .needsShown = true};
  pasoTras(c, "CrystalCollision", "CrystalTimeCollision");
  masSonidos(c, {"audio/SE/Damage1.mp3", "audio/SE/Puente.mp3"});
  FightCard& f = *c.pelea;
  f.tipoEnemigo = "Switch1";
  f.stats = FoeStats{.hpMax = 1, .hp = 1, .atack = 3, .cooldownTime = 1500, .pow = 0, .speed = 0, .vision = 0,
                     .taunt = false, .contact = 33};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel22(Game& game) { return std::make_unique<Level22Scene>(game); }

}  // namespace ostrevia
