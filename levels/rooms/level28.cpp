// level28: three zombies every 5 s; one key for the door below the exit
// crystal; and three pick-up crystals: HP back to full, MP back to full, and
// 60 s on the clock.
#include <memory>

#include "levels/puzzles/key_doors.h"
#include "levels/rooms/stage3.h"

namespace ostrevia {

namespace {

const char* kHeal = "audio/SE/Heal6.mp3";

class Level28Scene : public LevelScene {
 public:
  explicit Level28Scene(Game& g) : LevelScene(g, level28Card()) {}

  const KeyDoors& llaves() const { return llaves_; }

 protected:
  void crearObjetosSala() override {
    CrystalHP_ = crearCristal({11, 8}, secuenciasCristal(), "rojo", "CrystalHP");
    CrystalMP_ = crearCristal({4, 18}, secuenciasCristal(), "celeste", "CrystalMP");
  }
  void crearObjetosPelea() override {
    // Right after the first wave: the key on one of four tiles, the door.
    KeyDoorsCard card;
    card.llaves = {{{{34, 6}, {36, 6}, {9, 23}, {18, 21}}, "Llave1 = "}};
    card.puertas = {{37, 20}};
    llaves_.crear(mapa_, *hud_.caraHeroe, card);
    ponerEnVista(llaves_.iconoLlave());
    ponerEnVista(llaves_.textoLlaves());
  }
  std::function<void()> pasoSala(const std::string& n) override {
    if (n == "abrirPuertas") return [this] { llaves_.abrirPuertas(*rig_.heroe); };
    if (n == "recogerLlaves") return [this] { llaves_.recogerLlaves(*rig_.heroe); };
    if (n == "CrystalHPCollision") return [this] { recarga(CrystalHP_, "CrystalHPCollision", game.HP, game.HPMax); };
    if (n == "CrystalMPCollision") return [this] { recarga(CrystalMP_, "CrystalMPCollision", game.MP, game.MPMax); };
    return nullptr;
  }
  void quitarSala() override {
    for (const auto& c : {CrystalHP_, CrystalMP_})
      if (c && c->parent()) c->parent()->remove(c);
    llaves_.quitar();
  }

 private:
  // The HP and MP crystals: the exit crystal's box, only while no swing
  // shows; the stat goes back to its maximum (not up by an amount).
  void recarga(const pf::SpritePtr& cristal, const char* paso, int& valor, int maximo) {
    if (!enCristal(cristal, 16) || !cristal->isVisible || rig_.PJArma->isVisible) return;
    quitarPaso(paso);
    cristal->isVisible = false;   // it stays on its layer
    play(kHeal);
    pelea_->tenirHeroe({1, 1, 0}, 200);
    valor = maximo;
    refrescarHUDHeroe();
  }

  pf::SpritePtr CrystalHP_, CrystalMP_;
  KeyDoors llaves_;
};

}  // namespace

RoomConfig level28Card() {
  RoomConfig c = combatCard("level28", {8, 7}, {37, 17}, "level29");
  c.crystalTime = Tile{15, 25};
  c.sonidos = {"audio/SE/Powerup.mp3", kHeal, "audio/SE/Open5.mp3", "audio/SE/Chime2.mp3"};
  c.pasos = {"movimientoFrame", "comprobarMuerteEnemigos", "EnemyMovimiento", "EnemyDamage", "ataquePJ",
             "moverEnergyBall", "lanzarSkill", "abrirPuertas", "recogerLlaves", "CrystalCollision",
             "CrystalTimeCollision", "CrystalHPCollision", "CrystalMPCollision"};
  FightCard& f = *c.pelea;
  f.stats = zombieStats(3, 320, true);
  f.oleadas = Oleadas{.porOleada = 3, .periodo = 5000, .tope = std::nullopt};
  // By index mod 3: 1 on (8, 21), 2 on (24, 10), 0 on (37, 22).
  f.colocacion = {.inicial = {8, 21}, .tiles = {{37, 22}, {8, 21}, {24, 10}}, .porIndice = false};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel28(Game& game) { return std::make_unique<Level28Scene>(game); }

}  // namespace ostrevia
