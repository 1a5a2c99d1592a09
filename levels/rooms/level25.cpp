// level25: the colour memory. Five balls on row 4 show a colour each for two
// seconds, then all go black; the hero stands under a ball and turns it on,
// one colour a press of the action button. When every ball shows its first
// colour again the exit crystal shows; a ball turned on past it hides it.
#include <array>
#include <memory>
#include <string>

#include "levels/puzzles/room_objects.h"
#include "levels/puzzles/secuencia.h"
#include "levels/rooms/room_scene.h"

namespace ostrevia {

namespace {

const char* const kKnock = "audio/SE/Knock.mp3";
const char* const kMagic4 = "audio/SE/Magic4.mp3";
const char* const kSaint6 = "audio/SE/Saint6.mp3";
const char* const kUp3 = "audio/SE/Up3.mp3";

constexpr int kNumBolas = 5;
constexpr int kNegra = 6;
constexpr double kApagado = 2000;   // ms the colours show

// Code 1..6 to its sequence; the sheet's frame is the code.
const std::array<const char*, 7> kColores = {"", "verde", "rojo", "azul", "amarillo", "violeta", "negra"};

// The colour a press turns a ball to, by the one it shows: black and violet
// go back to green, the others on by one.
int siguienteColor(const std::string& actual) {
  for (int c = 1; c <= 4; ++c)
    if (actual == kColores[static_cast<size_t>(c)]) return c + 1;
  return 1;
}

pf::SpritePtr spriteBola() {
  auto sheet = pf::Display::newImageSheet("charas/bolasLvl25.png", {32, 30, 6});
  std::vector<pf::Sequence> seqs;
  for (int c = 1; c <= kNegra; ++c) seqs.push_back(secuencia(kColores[static_cast<size_t>(c)], {c}, 10, pf::kForever));
  return pf::Display::newSprite(sheet, std::move(seqs));
}

class Level25Scene : public LevelScene {
 public:
  explicit Level25Scene(Game& g) : LevelScene(g, level25Card()) {}

 protected:
  void crearObjetosSala() override {
    Crystal_->isVisible = false;   // the puzzle shows it
    crearBolas();
    despues(kApagado, [this] { apagarBolas(); });
  }

  std::function<void()> pasoSala(const std::string& n) override {
    if (n == "comprobarBolas") return [this] { comprobarBolas(); };
    return nullptr;
  }

  bool accion(const pf::TouchEvent& e) override {
    if (!soltarAccion(e, flechas_, *botonAccion_, finNivel_)) return false;
    for (int i = 0; i < kNumBolas; ++i)
      if (!finNivel_ && bajoBola(*bolas_[static_cast<size_t>(i)])) girarBola(i);
    return false;   // the screen-wide listener sees the touch too
  }

 private:
  void crearBolas() {
    std::string impreso;
    for (int i = 0; i < kNumBolas; ++i) {
      auto b = spriteBola();
      colocar(b, {3.0f + 2.0f * static_cast<float>(i + 1), 4});
      cuerpoEstatico(b);
      b->title = "Bola[" + std::to_string(i + 1) + "]";
      ponerEnCapa("paredes", b);
      const int color = pf::Random::range(1, 5);
      b->setSequence(kColores[static_cast<size_t>(color)]);
      b->play();
      coloresObjetivo_[static_cast<size_t>(i)] = color;
      coloresActuales_[static_cast<size_t>(i)] = kNegra;
      bolas_[static_cast<size_t>(i)] = b;
      impreso += std::to_string(color);
    }
    pf::print(impreso);
  }

  void apagarBolas() {
    for (auto& b : bolas_) {
      b->setSequence(kColores[kNegra]);
      b->play();
    }
    play(kMagic4);
  }

  // Right under the ball, against its lower side.
  bool bajoBola(const pf::Sprite& b) const {
    const float dx = rig_.heroe->x - b.x, dy = rig_.heroe->y - b.y;
    return -16 <= dx && dx <= 16 && 0 <= dy && dy <= 36;
  }

  void girarBola(int i) {
    auto& b = bolas_[static_cast<size_t>(i)];
    play(kKnock);
    const int color = siguienteColor(b->sequence());
    b->setSequence(kColores[static_cast<size_t>(color)]);
    b->play();
    coloresActuales_[static_cast<size_t>(i)] = color;
  }

  void comprobarBolas() {
    if (finNivel_) return;
    const bool iguales = coloresActuales_ == coloresObjetivo_;
    if (!Crystal_->isVisible && iguales) {
      play(kSaint6);
      Crystal_->isVisible = true;
    } else if (Crystal_->isVisible && !iguales) {
      play(kUp3);
      Crystal_->isVisible = false;
    }
  }

  std::array<pf::SpritePtr, kNumBolas> bolas_;
  std::array<int, kNumBolas> coloresObjetivo_{};
  std::array<int, kNumBolas> coloresActuales_{};
};

}  // namespace

RoomConfig level25Card() {
  RoomConfig c = salaCard("level25", {9, 9.5f}, {15, 9}, "level26");
  c.camera.reset();   // a fixed view
  c.botonAccionShown = true;
  masSonidos(c, {kKnock, kMagic4, "audio/SE/Chime2.mp3", "audio/SE/Cancel1.mp3"});
  pasoTras(c, "sala", "comprobarBolas");
  return c;
}

std::unique_ptr<pf::Scene> makeLevel25(Game& game) { return std::make_unique<Level25Scene>(game); }

}  // namespace ostrevia
