// level21: the first room of stage three. No foes: nine keys, five of them
// on tiles drawn at each build, open a column of nine doors in front of the
// exit crystal; a rock of 850 HP blocks the only way north from the start;
// two time crystals give 60 s each. The room starts the stage's clock and
// music at every load.
#include <memory>

#include "levels/puzzles/breakable_rock.h"
#include "levels/puzzles/key_doors.h"
#include "levels/rooms/stage3.h"

namespace ostrevia {

namespace {

constexpr TileXY kRoca{10.5f, 35.5f};
constexpr Tile kCrystalTime2{38, 39};

// The rock: three looks of a 96 by 64 sheet, its own face on the foe HUD,
// struck in its own box round the hero and by a ball 52 px to either side
// (the ball's 32 widened by 20) and 32 px above or below.
BreakableRockCard rocaCard() {
  BreakableRockCard r;
  r.hoja = "charas/rocaLvl21.png";
  r.cuadros = {96, 64, 3};
  r.full = 1, r.half = 2, r.low = 3;
  r.hpMax = 850;
  r.cara = "faces/RocaLvl21.png";
  r.titulo = "Objeto";
  r.sonidoRotura = "audio/SE/Earth1.mp3";
  r.espada = CajaEspada::Propia;
  r.bolaX = 52, r.bolaY = 32;
  return r;
}

class Level21Scene : public LevelScene {
 public:
  explicit Level21Scene(Game& g) : LevelScene(g, level21Card()) {}

 protected:
  void crearObjetosSala() override {
    KeyDoorsCard card;
    card.llaves = {{{{22, 10}, {29, 38}, {8, 20}, {42, 25}}, "Llave1 = "},
                   {{{32, 30}}, ""},
                   {{{19, 35}}, ""},
                   {{{7, 14}, {26, 26}}, "Llave3 = "},
                   {{{33, 24}}, ""},
                   {{{39, 13}, {35, 17}, {16, 29}}, "Llave5 = "},
                   {{{37, 40}}, ""},
                   {{{24, 17}, {32, 14}}, "Llave4 = "},
                   {{{13, 25}, {5, 20}}, "Llave2 = "}};
    for (int i = 1; i <= 9; ++i) card.puertas.push_back({45, static_cast<float>(23 - 2 * i)});
    llaves_.crear(mapa_, *hud_.caraHeroe, card);
    // The second time crystal, from the first one's sheet and sequence.
    CrystalTime2_ = crearCristal(kCrystalTime2, {secuenciaCristal("girando", {53, 52, 53, 54})}, "girando",
                                 "CrystalTime2");
    roca_.crear(game, mapa_, kRoca, rocaCard(), {textoEnemigo_, fondoEnemigo_, caraEnemigo_});
    ponerEnVista(roca_.caraPropia());
    ponerEnVista(llaves_.iconoLlave());
    ponerEnVista(llaves_.textoLlaves());
  }
  void crearObjetosPelea() override { roca_.unirA(*pelea_, game, rig_, mira_, finNivel_); }
  std::function<void()> pasoSala(const std::string& n) override {
    if (n == "EnemyLife") {
      return [this] {
        roca_.EnemyLife();
        if (roca_.roto()) quitarPaso("EnemyLife");
      };
    }
    if (n == "abrirPuertas") return [this] { llaves_.abrirPuertas(*rig_.heroe); };
    if (n == "recogerLlaves") return [this] { llaves_.recogerLlaves(*rig_.heroe); };
    if (n == "CrystalTime2Collision") {
      return [this] {
        if (!enCristal(CrystalTime2_, 16)) return;
        tomarCristalTiempo(CrystalTime2_);
        quitarPaso("CrystalTime2Collision");
      };
    }
    return nullptr;
  }
  void quitarSala() override {
    if (CrystalTime2_ && CrystalTime2_->parent()) CrystalTime2_->parent()->remove(CrystalTime2_);
    roca_.quitar();
    llaves_.quitar();
  }

 private:
  KeyDoors llaves_;
  BreakableRock roca_;
  pf::SpritePtr CrystalTime2_;
};

}  // namespace

RoomConfig level21Card() {
  RoomConfig c = combatCard("level21", {10.5f, 42}, {45, 3}, "level22");
  c.startsStage = true;   // the clock (20 s, 3600 in easy mode) and the music, at every load
  c.musica = "audio/BGM/GhostTown.mp3";
  c.crystalTime = Tile{10.5f, 32.5f};
  // The exit crystal is taken even during a swing.
  c.crystalStyle.needsWeaponHidden = false;
  c.crystalStyle.needsShown = false;
  c.caraEnemigo = "faces/Soldado1.png";
  c.sonidos = {"audio/SE/Powerup.mp3"};
  c.pasos = {"movimientoFrame", "comprobarMuerteEnemigos", "EnemyMovimiento", "EnemyDamage", "EnemyLife",
             "ataquePJ", "moverEnergyBall", "lanzarSkill", "abrirPuertas", "recogerLlaves", "CrystalCollision",
             "CrystalTimeCollision", "CrystalTime2Collision"};
  // The room's soldier builder is called with a count of 0: no soldier is
  // ever made, and the fight's only target is the rock.
  FightCard& f = *c.pelea;
  f.tipoEnemigo = "Soldado1";
  f.stats = FoeStats{25, 25, 3, 1000, 0, 1.1, 128, false, 33};
  f.cantidad = 0;
  f.colocacion = {.inicial = {26, 6},
                  .tiles = {{16, 22}, {36, 22}, {26, 19}, {44, 14}, {8, 14}, {26, 8}, {8, 24}, {44, 24}, {46, 7},
                            {6, 8}, {25, 8}, {27, 8}, {24, 8}, {28, 8}},
                  .porIndice = true};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel21(Game& game) { return std::make_unique<Level21Scene>(game); }

}  // namespace ostrevia
