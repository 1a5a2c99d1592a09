// "intro3": the Forgotten Knight and two soldiers stand before Daz, then
// turn their backs on him and march out of the castle (introText 6 and 7).
#include <array>

#include "story/cutscenes/cutscene.h"
#include "story/cutscenes/cutscene_sprites.h"
#include "story/cutscenes/intros.h"

namespace ostrevia {
namespace {

using namespace cutscene;

constexpr float kPaso = 3;        // px per frame, all three
constexpr float kSalida = 400;    // the y at which each one is gone

class Intro3 : public Cutscene {
 public:
  explicit Intro3(Game& g)
      : Cutscene(g, {.nombre = "intro3",
                     .mapa = "maps/intro3.json",
                     .siguiente = "intro4",
                     .primerCuadroMs = 3000,
                     .sonidos = {}}) {}

 private:
  void crearActores() override {
    auto en = [](float tx, float ty) { return pf::TileMap::tilesToPixels(tx, ty); };
    const auto [dx, dy] = en(9, 4);
    daz_ = actor(crearPersonaje("Daz", kCicloDazIntro3, "Daz", dx, dy, capa("objetos")));
    mostrar(daz_, "walking_down");
    pf::Physics::addBody(daz_, {.type = pf::BodyType::Dynamic, .fixedRotation = true});
    pf::Group* paredes = capa("paredes");
    const auto [s1x, s1y] = en(8, 7);
    const auto [s2x, s2y] = en(10, 7);
    const auto [kx, ky] = en(9, 6.5);
    soldados_[0] = actor(crearSoldado(Soldado::Escolta, "Soldier1", s1x, s1y, paredes));
    soldados_[1] = actor(crearSoldado(Soldado::Escolta, "Soldier2", s2x, s2y, paredes));
    caballero_ = actor(crearPersonaje("ForgottenKnight", kCicloCaballero, "Enemy1", kx, ky, paredes));
    for (const auto& s : {soldados_[0], soldados_[1], caballero_}) mostrar(s, "walking_up");   // facing Daz
    enVista(daz_);
    enVista(soldados_[0]);
    enVista(soldados_[1]);
    enVista(caballero_);
  }

  void primerCuadro() override {   // mostrarDialogo1
    cuadro(6, [this] {
      for (const auto& s : {caballero_, soldados_[0], soldados_[1]}) reproducir(s, "walking_down");
      cadaFrame([this] { return salidaCaballero(); });
    });
  }

  // All three march down by 3 px a frame; each soldier is gone at 400
  // (64 frames), the Knight, tested first, at 402 (70 frames).
  bool salidaCaballero() {
    for (const auto& s : {caballero_, soldados_[0], soldados_[1]}) s->y += kPaso;
    if (caballero_->y >= kSalida) {
      caballero_->isVisible = false;
      despues(500, [this] { cuadro(7, [this] { salir(); }); });   // mostrarDialogo2
      return true;
    }
    for (const auto& s : soldados_)
      if (s->y >= kSalida) s->isVisible = false;
    return false;
  }

  pf::SpritePtr daz_, caballero_;
  std::array<pf::SpritePtr, 2> soldados_;
};

}  // namespace

std::unique_ptr<pf::Scene> crearIntro3(Game& game) { return std::make_unique<Intro3>(game); }

}  // namespace ostrevia
