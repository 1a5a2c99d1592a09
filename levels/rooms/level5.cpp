// level5: two small balls and two floor marks. The hero pushes each ball by
// walking into it; the red ball belongs on the east mark, the blue one on
// the west mark. A ball on its own mark lights it and vanishes; with both
// marks lit the exit crystal shows between them. Leads to level6.
#include <array>

#include "levels/level_scene.h"
#include "levels/puzzles/bola_marca.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/stage1_rooms.h"

namespace ostrevia {

namespace {

const char* const kSaint7 = "audio/SE/Saint7.mp3";
const char* const kSaint6 = "audio/SE/Saint6.mp3";

struct Marca {
  const char* titulo;
  Tile tile;
  int parado;
  std::vector<int> activado;
};

struct Bola {
  const char* titulo;
  const char* imagen;
  Tile tile;
};

// A ball lights the mark of the same index; its goal is the square of 10 px
// to each side of that mark's centre, bounds included.
const std::array<Marca, 2> kMarcas = {{
    {"Hexagram1", {18, 4}, 9, {31, 32, 33}},
    {"Hexagram2", {3, 4}, 3, {25, 26, 27}},
}};
const std::array<Bola, 2> kBolas = {{
    {"Box1", "charas/bolitaRoja14x14.png", {5, 6}},
    {"Box2", "charas/bolitaAzul14x14.png", {16, 6}},
}};
constexpr float kZona = 10;

}  // namespace

RoomConfig level5Card() {
  RoomConfig c;
  c.nombreNivel = "level5";
  c.tituloEs = "nivel5";
  c.mapFile = "maps/level5boxes.json";
  c.mapX = 0;
  c.camera = CameraMargins{-16, 16, -9.6f, 6.4f};
  c.start = {10.5f, 5.5f};
  c.crystal = {10.5f, 3.5f};
  c.crystalFromStart = false;   // shown once both marks are lit
  c.siguiente = "level6";
  c.sonidos = {kSaint7, kSaint6};
  return c;
}

namespace {

class Level5 : public LevelScene {
 public:
  explicit Level5(Game& game) : LevelScene(game, level5Card()) {}

 protected:
  void crearObjetosSala() override {
    puzzleResuelto_ = false;
    crearHexagramas();
    crearBoxes();
  }

  void registrarSala() override {
    escucharFrame([this] { comprobarBoxes(); });
    escucharFrame([this] { apareceCrystal(); });
  }

 private:
  void crearHexagramas() {
    for (size_t k = 0; k < kMarcas.size(); ++k) {
      const Marca& m = kMarcas[k];
      pf::Sequence parado = secuencia("parado", {m.parado}, 500, 1);
      pf::Sequence activado = secuencia("activado", m.activado, 500, pf::kForever);
      auto s = nuevaMarca(m.titulo, m.tile, {parado, activado}, "parado");
      ponerEnCapa("paredes", s);
      marcas_[k] = s;
      activada_[k] = false;
    }
  }

  void crearBoxes() {
    for (size_t k = 0; k < kBolas.size(); ++k) {
      const Bola& b = kBolas[k];
      auto s = nuevaBola(b.titulo, b.imagen, b.tile);
      ponerEnCapa("paredes", s);
      pf::Physics::addBody(s);   // the world's defaults: dynamic, free to turn
      bolas_[k] = s;
    }
  }

  bool enZona(size_t k) const { return bolaEnMarca(*bolas_[k], *marcas_[k], kZona); }

  // At most one mark lights in a frame, the east one looked at first.
  void comprobarBoxes() {
    for (size_t k = 0; k < kMarcas.size(); ++k) {
      if (activada_[k] || !enZona(k)) continue;
      activada_[k] = true;
      play(kSaint7);
      marcas_[k]->setSequence("activado");
      marcas_[k]->play();
      bolas_[k]->removeSelf();   // gone, body and all
      return;
    }
  }

  void apareceCrystal() {
    if (!activada_[0] || !activada_[1] || puzzleResuelto_) return;
    puzzleResuelto_ = true;
    play(kSaint6);
    mostrarCrystal();
  }

  std::array<pf::SpritePtr, 2> marcas_, bolas_;
  std::array<bool, 2> activada_{};
  bool puzzleResuelto_ = false;
};

}  // namespace

std::unique_ptr<pf::Scene> makeLevel5(Game& game) { return std::make_unique<Level5>(game); }

}  // namespace ostrevia
