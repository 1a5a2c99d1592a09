// level23: twenty zombies stand in a block below the exit crystal and come
// for the hero from the first frame; at the top lies the scroll whose clue
// sets the safe's combination for level26.
#include <memory>

#include "levels/puzzles/scroll_clue.h"
#include "levels/rooms/stage3.h"

namespace ostrevia {

namespace {

class Level23Scene : public LevelScene {
 public:
  explicit Level23Scene(Game& g) : LevelScene(g, level23Card()) {}

  const ScrollClue& pergamino() const { return pergamino_; }

 protected:
  void crearObjetosSala() override {
    pergamino_.crear(mapa_);
    ponerEnVista(pergamino_.fondoPista());
    ponerEnVista(pergamino_.textoPista());
  }
  bool accion(const pf::TouchEvent& e) override {
    pergamino_.accion(e, game, *rig_.heroe, flechas_, *botonAccion_, *menu_.botonMenu, finNivel_);
    return false;   // the touch goes on to the invisible pad below
  }
  void quitarSala() override { pergamino_.quitar(); }

 private:
  ScrollClue pergamino_;
};

}  // namespace

RoomConfig level23Card() {
  RoomConfig c = combatCard("level23", {9, 56}, {9, 4}, "level24");
  c.mapY = 32;
  // Crossed on a map narrower than the screen plus 960 px: the camera then
  // ranges between the two.
  c.camera = CameraMargins{480, -480, -9.6f, 102.4f};
  c.botonAccionShown = true;   // the scroll
  c.tituloEnVista = false;
  // The crystal of stage one's look on `paredes`, and its box: 42 above, 32 below.
  CrystalStyle& st = c.crystalStyle;
  st.layer = "paredes";
  st.sequence = "girando";
  st.cincoColores = false;
  st.boxAbove = 42;
  st.boxBelow = 32;
  // The crystal test runs right after the hero's step: a pick-up beats a
  // fatal strike in the same frame.
  c.pasos = {"movimientoFrame", "CrystalCollision", "comprobarMuerteEnemigos", "EnemyMovimiento",
             "EnemyDamage",     "ataquePJ",         "moverEnergyBall",         "lanzarSkill"};
  FightCard& f = *c.pelea;
  f.stats = FoeStats{60, 60, 4, 600, 0, 1, 1920, true, 33};
  f.cantidad = 20;
  f.pielPorEnemigo = true;
  f.muertoDejaElMapa = false;   // hidden where it fell until the room goes
  std::vector<TileXY> bloque;
  for (int fila = 8; fila <= 13; ++fila)
    for (int col = 8; col <= 10; ++col) bloque.push_back({static_cast<float>(col), static_cast<float>(fila)});
  bloque.push_back({8.5f, 14});
  bloque.push_back({9.5f, 14});
  f.colocacion = {.inicial = {8, 21}, .tiles = bloque, .porIndice = true};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel23(Game& game) { return std::make_unique<Level23Scene>(game); }

}  // namespace ostrevia
