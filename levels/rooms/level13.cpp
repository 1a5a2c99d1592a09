// level13: the hexagram ball. A small green ball lies two tiles right of
// the hero's start; a green hexagram glows on the floor of the shrine in the
// north-east. The hero pushes the ball by walking into it; the first frame
// its centre lies within 16 px of the hexagram's on both axes, the hexagram
// lights, the ball vanishes and the exit crystal, hidden until then, shows
// in the north-west nook. Nothing but the walls holds the ball, and nothing
// puts it back: a ball wedged where the hero cannot get behind it waits for
// Restart. Leads to level14.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/puzzles/bola_marca.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/stage2.h"

namespace ostrevia {

namespace {

constexpr Tile kHexagrama{29, 3};
constexpr Tile kBola{4, 15};
constexpr float kZona = 16;
const char* const kSaint6 = "audio/SE/Saint6.mp3";

// The hexagram sheet's six sequences; this room plays the green two.
std::vector<pf::Sequence> secuenciasHexagrama() {
  return {secuencia("rojo_parado", {9}, 500, 1),
          secuencia("rojo_activado", {31, 32, 33}, 500, pf::kForever),
          secuencia("rojo_desactivado", {31, 19, 7}, 1000, 1),
          secuencia("verde_parado", {6}, 500, 1),
          secuencia("verde_activado", {28, 29, 30}, 500, pf::kForever),
          secuencia("verde_desactivado", {28, 16, 4}, 1000, 1)};
}

// The ball rolls on a little after the hero stops pushing and comes to rest
// (about half a tile from walking speed), and lies dead against the wall it
// runs into: a round body of its drawn size, damped, with no bounce and no
// rub, so a push along a wall keeps it on its line and it never spins.
pf::BodyOptions cuerpoBola() {
  pf::BodyOptions b;
  b.type = pf::BodyType::Dynamic;
  b.fixedRotation = false;
  b.radius = 7;
  b.friction = 0;
  b.bounce = 0;
  b.linearDamping = 6;
  return b;
}

class Level13Scene : public LevelScene {
 public:
  explicit Level13Scene(Game& g) : LevelScene(g, level13Card()) {}

 protected:
  // After the two crystals: the hexagram, then the ball above it on the
  // same layer.
  void crearObjetosSala() override {
    Hexagram1Activado_ = false;
    Hexagram1_ = nuevaMarca("Hexagram1", kHexagrama, secuenciasHexagrama(), "verde_parado");
    ponerEnCapa("terreno", Hexagram1_);
    // The ball goes with the map at the teardown, shown or hidden.
    Box1_ = nuevaBola("Box1", "charas/bolitaVerde14x14.png", kBola);
    if (pf::Group* terreno = mapa_ ? mapa_->layer("terreno") : nullptr) terreno->insert(Box1_);
    pf::Physics::addBody(Box1_, cuerpoBola());
  }

  std::function<void()> pasoSala(const std::string& n) override {
    if (n == "boxEnHexagram") return [this] { boxEnHexagram(); };
    return nullptr;
  }

 private:
  // Reads the two positions alone: not the hero, not whether the room is
  // over, not the ball's speed. The ball keeps its body once hidden.
  void boxEnHexagram() {
    if (Hexagram1Activado_ || !bolaEnMarca(*Box1_, *Hexagram1_, kZona)) return;
    quitarPaso("boxEnHexagram");
    Hexagram1Activado_ = true;
    Hexagram1_->setSequence("verde_activado");
    Hexagram1_->play();
    Box1_->isVisible = false;
    Crystal_->isVisible = true;
    play(kSaint6);
  }

  pf::SpritePtr Hexagram1_, Box1_;
  bool Hexagram1Activado_ = false;
};

}  // namespace

RoomConfig level13Card() {
  RoomConfig c = etapaDosCard("level13", 0, {2, 15}, {2.5f, 3}, {-144, 48, -64, 6.4f}, "level14");
  c.crystalOculto = true;   // shown once the ball lies on the hexagram
  c.crystalTime = Tile{10, 15};
  c.cajaTiempo = CajaTiempo{.halfWidth = 12};
  c.sonidos = {kSaint6};
  // The ball test before the crystals'.
  c.pasos = {"movimientoFrame", "boxEnHexagram", "CrystalCollision", "CrystalTimeCollision"};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel13(Game& game) { return std::make_unique<Level13Scene>(game); }

}  // namespace ostrevia
