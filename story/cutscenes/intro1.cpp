// "intro1": Daz walks up the hall to the Prime Crystal and takes it
// (introText 1 to 3).
#include "story/cutscenes/cutscene.h"
#include "story/cutscenes/cutscene_sprites.h"
#include "story/cutscenes/intros.h"

namespace ostrevia {
namespace {

using namespace cutscene;

constexpr float kDazSpeed = 2;   // px per frame
constexpr const char* kUp3 = "audio/SE/Up3.mp3";

class Intro1 : public Cutscene {
 public:
  explicit Intro1(Game& g)
      : Cutscene(g, {.nombre = "intro1",
                     .mapa = "maps/intro1.json",
                     .siguiente = "intro2",
                     .primerCuadroMs = 2000,
                     .paraLaMusica = true,
                     .sonidos = {kUp3}}) {}

 private:
  void crearActores() override {
    const auto [x, y] = pf::TileMap::tilesToPixels(9, 13);
    const auto [cx, cy] = pf::TileMap::tilesToPixels(9, 3);
    daz_ = actor(crearPersonaje("Daz", kCicloDazIntro1, "Daz", x, y, capa("objetos")));
    daz_->isVisible = false;
    pf::Physics::addBody(daz_, {.type = pf::BodyType::Dynamic, .fixedRotation = true});
    dazY_ = y;
    crystal_ = actor(crearCristal(cx, cy, capa("paredes")));
    destello_ = actor(crearEfecto(Efecto::Destello, x, y - 16, capa("objetosSuperioresHeroe")));
    enVista(daz_);
    enVista(destello_);
  }

  void primerCuadro() override {   // mostrarDialogo1
    cuadro(1, [this] { despues(500, [this] { apareceDaz(); }); });
  }

  void apareceDaz() {
    daz_->isVisible = true;
    reproducir(daz_, "walking_up");
    cadaFrame([this] { return DazMovimiento(); });
  }

  // Up the carpet to 66 px below the crystal: 127 frames, from 400 to 146.
  bool DazMovimiento() {
    subir();
    if (dazY_ > crystal_->y + 66) return false;
    daz_->pause();
    despues(400, [this] { mostrarDialogo2(); });
    return true;
  }

  void mostrarDialogo2() {
    cuadro(2, [this] {
      daz_->play();
      cadaFrame([this] { return DazCogeCrystal(); });
    });
  }

  // The last steps to the crystal: 17 frames, to 112.
  bool DazCogeCrystal() {
    subir();
    if (dazY_ > crystal_->y + 33) return false;
    crystal_->isVisible = false;
    sonar(kUp3);
    mostrar(daz_, "walking_down");
    destello_->x = daz_->x;
    destello_->y = dazY_;
    reproducir(destello_, "on");
    despues(0, [this] { cuadro(3, [this] { salir(); }); });   // mostrarDialogo3, while the flash plays
    return true;
  }

  // Daz's walk is kept here rather than read back from his body, so that it
  // ends on its stop line whatever the physics step rounds.
  void subir() {
    dazY_ -= kDazSpeed;
    daz_->y = dazY_;
  }

  pf::SpritePtr daz_, crystal_, destello_;
  float dazY_ = 0;
};

}  // namespace

std::unique_ptr<pf::Scene> crearIntro1(Game& game) { return std::make_unique<Intro1>(game); }

}  // namespace ostrevia
