// "intro2": Daz walks into the guards' hall and cuts down its four soldiers
// one after the other, laughs and vanishes in a flash (introText 4 and 5).
#include <array>

#include "story/cutscenes/cutscene.h"
#include "story/cutscenes/cutscene_sprites.h"
#include "story/cutscenes/intros.h"

namespace ostrevia {
namespace {

using namespace cutscene;

constexpr float kDazSpeed = 6;   // px per frame
constexpr const char* kUp3 = "audio/SE/Up3.mp3";
constexpr const char* kGrito = "audio/SE/Daz.mp3";
constexpr const char* kEspada = "audio/SE/Daz_Sword.mp3";
constexpr const char* kRisa = "audio/SE/Daz_2.mp3";

// The guards at the build: where each stands and how it stands. The third
// asks for a pose that the guards' set does not have ("walking"): it keeps
// its first sequence, "walking_down", and plays it, marching on the spot
// facing down, the way Daz will come at it from below.
struct Guardia {
  const char* titulo;
  float tx, ty;
  const char* secuencia;
  bool anda;
};
constexpr std::array<Guardia, 4> kGuardias = {{
    {"Soldier1", 11, 9, "walking_right", false},
    {"Soldier2", 9, 8, "walking_right", true},
    {"Soldier3", 2, 6, "walking", true},
    {"Soldier4", 8, 12, "walking_up", false},
}};

// Strikes 2 to 4: Daz beside the guard, the blade one tile beyond him onto
// the guard, and the guard's fall.
struct Golpe {
  int guardia;            // 0-based
  const char* pose;
  float dx, dy;           // Daz from the guard
  const char* hoja;
  float hx, hy;           // the blade from Daz
  const char* muerte;
};
constexpr Golpe kGolpe2{1, "attack_down", 0, -32, "attack_down2", 0, 32, "muerto3"};
constexpr Golpe kGolpe3{2, "attack_up", 0, 32, "attack_up2", 0, -32, "muerto2"};
constexpr Golpe kGolpe4{3, "attack_right", -32, 0, "attack_right2", 32, 0, "muerto3"};

class Intro2 : public Cutscene {
 public:
  explicit Intro2(Game& g)
      : Cutscene(g, {.nombre = "intro2",
                     .mapa = "maps/intro2.json",
                     .siguiente = "intro3",
                     .primerCuadroMs = 2000,
                     .sonidos = {kUp3, kGrito, kEspada, kRisa}}) {}

 private:
  void crearActores() override {
    const auto [x, y] = pf::TileMap::tilesToPixels(17, 8.5);
    daz_ = actor(crearPersonaje("Daz", kCicloDazIntro2, "Daz", x, y, capa("objetos")));
    mostrar(daz_, "walking_left");
    daz_->isVisible = false;
    pf::Physics::addBody(daz_, {.type = pf::BodyType::Dynamic, .fixedRotation = true});
    dazX_ = x;
    for (std::size_t i = 0; i < kGuardias.size(); ++i) {
      const Guardia& g = kGuardias[i];
      const auto [gx, gy] = pf::TileMap::tilesToPixels(g.tx, g.ty);
      guardias_[i] = actor(crearSoldado(Soldado::Guardia, g.titulo, gx, gy, capa("paredes")));
      if (g.anda) reproducir(guardias_[i], g.secuencia);
      else mostrar(guardias_[i], g.secuencia);
    }
    pf::Group* encima = capa("objetosSuperioresHeroe");
    hoja_ = actor(crearSprite("charas/Daz.png", {32, 32, 96}, secuenciasHoja(), "Daz2", x, y, encima));
    hoja_->isVisible = false;
    tajo_ = actor(crearEfecto(Efecto::Tajo, x, y - 16, encima));
    destello_ = actor(crearEfecto(Efecto::Destello, x, y - 16, encima));
    enVista(daz_);
    for (const auto& g : guardias_) enVista(g);
    enVista(hoja_);
    enVista(tajo_);
  }

  void primerCuadro() override {   // mostrarDialogo1
    cuadro(4, [this] { despues(500, [this] { apareceDaz(); }); });
  }

  void apareceDaz() {
    daz_->isVisible = true;
    reproducir(daz_, "walking_left");
    cadaFrame([this] { return DazMovimiento(); });
  }

  // West along the carpet to the first guard: 27 frames, from 528 to 366.
  // Daz's walk is kept here rather than read back from his body, so that it
  // ends on its stop line whatever the physics step rounds.
  bool DazMovimiento() {
    dazX_ -= kDazSpeed;
    daz_->x = dazX_;
    if (dazX_ > guardias_[0]->x + 32) return false;
    primerGolpe();
    // From the first strike to the second box: 5.6 s.
    cadena({{200, [this] { ocultarDaz(); }},
            {200, [this] { ataqueDaz(kGolpe2); }},
            {200, [this] { hoja_->isVisible = false; mostrar(daz_, "walking_down"); }},
            {500, [this] { mostrar(daz_, "walking_left"); }},
            {700, [this] { ataqueDaz(kGolpe3); }},
            {300, [this] { ataqueDaz(kGolpe4); }},
            {500, [this] { DazRie(); }},
            {1000, [this] { desaparecerDaz(); }},
            {2000, [this] { cuadro(5, [this] { salir(); }); }}});   // mostrarDialogo2
    return true;
  }

  // The first guard is struck where Daz's walk ends; the blade reaches 26 px.
  void primerGolpe() {
    mostrar(daz_, "attack_left");
    colocar(hoja_, daz_->x - 26, daz_->y);
    mostrar(hoja_, "attack_left2");
    hoja_->isVisible = true;
    golpear(guardias_[0], "muerto");
  }

  void ocultarDaz() {
    hoja_->isVisible = false;
    daz_->isVisible = false;
  }

  void ataqueDaz(const Golpe& g) {
    const pf::SpritePtr& guardia = guardias_[std::size_t(g.guardia)];
    colocar(daz_, guardia->x + g.dx, guardia->y + g.dy);
    mostrar(daz_, g.pose);
    colocar(hoja_, daz_->x + g.hx, daz_->y + g.hy);
    mostrar(hoja_, g.hoja);
    daz_->isVisible = true;
    hoja_->isVisible = true;
    golpear(guardia, g.muerte);
  }

  // Shout and swing, the slash on the guard, the guard's fall.
  void golpear(const pf::SpritePtr& guardia, const char* muerte) {
    sonar(kGrito);
    sonar(kEspada);
    colocar(tajo_, guardia->x + 16, guardia->y);
    reproducir(tajo_, "on");
    reproducir(guardia, muerte);
  }

  void DazRie() {
    hoja_->isVisible = false;
    mostrar(daz_, "walking_right");
    sonar(kRisa);
  }

  void desaparecerDaz() {
    sonar(kUp3);
    colocar(destello_, daz_->x, daz_->y);
    reproducir(destello_, "on");
    daz_->isVisible = false;
  }

  static void colocar(const pf::SpritePtr& s, float x, float y) {
    s->x = x;
    s->y = y;
  }

  pf::SpritePtr daz_, hoja_, tajo_, destello_;
  std::array<pf::SpritePtr, 4> guardias_;
  float dazX_ = 0;
};

}  // namespace

std::unique_ptr<pf::Scene> crearIntro2(Game& game) { return std::make_unique<Intro2>(game); }

}  // namespace ostrevia
