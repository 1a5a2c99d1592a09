// level17: bridges and switches. Four floor switches lay and withdraw six
// bridge sections over the room's waters; the first two each swap a laid
// section with a withdrawn one, the last two lay or withdraw one section.
// A time crystal lies near the start. The bridges are the puzzle's only
// state and start as the table below has them at every build.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "levels/puzzles/interruptores_color.h"
#include "levels/puzzles/puentes.h"
#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/room_scene.h"

namespace ostrevia {

namespace {

const char* const kSwitch2 = "audio/SE/Switch2.mp3";
const char* const kPuente = "audio/SE/Puente.mp3";

// A section of the bridges: its tiles, row by row from the top, left to right.
struct Tramo {
  bool vertical;
  int x0, x1, y0, y1;
  bool tendido;   // laid at build
};

// The six sections, in the order their pieces are numbered (vertical pieces
// 1-6, 7-12, 13-16; horizontal pieces 1-4, 5-10, 11-14).
constexpr std::array<Tramo, 6> kTramos = {{
    {true, 16, 17, 17, 19, true},     // 1: vertical 1-6
    {false, 14, 15, 15, 16, false},   // 2: horizontal 1-4
    {true, 3, 4, 17, 19, false},      // 3: vertical 7-12
    {false, 5, 7, 15, 16, true},      // 4: horizontal 5-10
    {false, 5, 6, 8, 9, false},       // 5: horizontal 11-14
    {true, 24, 25, 18, 19, true},     // 6: vertical 13-16
}};

// The switches' tiles and the sections each works.
struct InterruptorPuentes {
  Tile tile;
  std::vector<int> tramos;   // 1-based, flipped in this order
};
const std::array<InterruptorPuentes, 4> kInterruptores = {{
    {{12, 20}, {1, 2}},
    {{6, 20}, {3, 4}},
    {{4, 6}, {5}},
    {{15, 3}, {6}},
}};

pf::SpritePtr spriteInterruptor() {
  auto sheet = pf::Display::newImageSheet("charas/Switch2.png", {32, 32, 96});
  pf::Sequence on = secuencia("amarillo_on", {4, 16, 28, 40}, 150, 1);
  on.direction = pf::LoopDirection::Bounce;   // the lever goes over and comes back
  return pf::Display::newSprite(sheet, {on});
}

class Level17Scene : public LevelScene {
 public:
  explicit Level17Scene(Game& g) : LevelScene(g, level17Card()) {}

 protected:
  void crearObjetosSala() override;
  bool accion(const pf::TouchEvent& e) override;
  void quitarSala() override;

 private:
  void crearInterruptores();
  void crearPuentes();
  void alternarTramo(int tramo);

  std::array<pf::SpritePtr, 4> interruptores_;
  Puentes tramosVerticales_, tramosHorizontales_;
  std::array<std::vector<int>, 6> piezas_;   // each section's pieces in its kind's numbering
};

void Level17Scene::crearObjetosSala() {
  crearInterruptores();
  crearPuentes();
}

void Level17Scene::crearInterruptores() {
  for (size_t i = 0; i < kInterruptores.size(); ++i) {
    auto s = spriteInterruptor();
    s->title = "Interruptor" + std::to_string(i + 1);
    colocar(s, kInterruptores[i].tile);
    s->setSequence("amarillo_on");   // shows its first frame until used
    ponerEnCapa("terreno", s);
    cuerpoEstatico(s);
    interruptores_[i] = s;
  }
}

void Level17Scene::crearPuentes() {
  // Vertical pieces first, then horizontal ones, each kind numbered section
  // by section.
  std::vector<PiezaPuente> verticales, horizontales;
  piezas_ = {};
  for (size_t t = 0; t < kTramos.size(); ++t) {
    const Tramo& tr = kTramos[t];
    auto& lista = tr.vertical ? verticales : horizontales;
    for (int y = tr.y0; y <= tr.y1; ++y)
      for (int x = tr.x0; x <= tr.x1; ++x) {
        lista.push_back({{static_cast<float>(x), static_cast<float>(y)}, tr.vertical, tr.tendido});
        piezas_[t].push_back(static_cast<int>(lista.size()));
      }
  }
  auto enTerreno = [this](const pf::SpritePtr& p) { ponerEnCapa("terreno", p); };
  tramosVerticales_.crear(verticales, enTerreno);
  tramosHorizontales_.crear(horizontales, enTerreno);
}

void Level17Scene::alternarTramo(int tramo) {
  const size_t t = static_cast<size_t>(tramo - 1);
  Puentes& p = kTramos[t].vertical ? tramosVerticales_ : tramosHorizontales_;
  for (int i : piezas_[t]) p.alternar(i);
}

bool Level17Scene::accion(const pf::TouchEvent& e) {
  if (!soltarAccion(e, flechas_, *botonAccion_, finNivel_)) return false;
  const float hx = rig_.heroe->x, hy = rig_.heroe->y;
  for (size_t i = 0; i < kInterruptores.size(); ++i) {
    const auto& s = interruptores_[i];
    if (!alAlcanceInterruptor(hx, hy, s->x, s->y)) continue;
    play(kSwitch2);
    s->setSequence("amarillo_on");
    s->play();
    play(kPuente);
    for (int t : kInterruptores[i].tramos) alternarTramo(t);
  }
  return false;   // the screen-wide listener sees the touch too
}

void Level17Scene::quitarSala() {
  // The withdrawn pieces are hidden, and so not taken out with the shown
  // ones: every piece and switch leaves `terreno` here.
  auto fuera = [](const pf::SpritePtr& o) {
    if (o && o->parent()) o->parent()->remove(o);
  };
  for (Puentes* p : {&tramosVerticales_, &tramosHorizontales_})
    for (int i = 1; i <= p->size(); ++i) fuera(p->pieza(i));
  for (const auto& s : interruptores_) fuera(s);
}

}  // namespace

RoomConfig level17Card() {
  RoomConfig c = salaCard("level17", {9, 21}, {17, 14.5f}, "level18");
  c.botonAccionShown = true;
  c.crystalTime = Tile{7, 19.5f};
  c.cajaTiempo = CajaTiempo{.layer = "paredes", .halfWidth = 12, .boxAbove = 42, .boxBelow = 32, .needsShown = false};
  c.pasos.insert(c.pasos.begin() + 1, "CrystalTimeCollision");   // its test comes before the exit's
  masSonidos(c, {kSwitch2, kPuente});
  return c;
}

std::unique_ptr<pf::Scene> makeLevel17(Game& game) { return std::make_unique<Level17Scene>(game); }

}  // namespace ostrevia
