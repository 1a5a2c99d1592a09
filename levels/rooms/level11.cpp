// level11: the first room of stage two, the stone door. A door of 160 HP
// stands across the one corridor between the hero's start and the exit
// crystal; the sword and the skill balls break it. The room sets the stage
// clock and restarts the stage's music at every load.
#include <memory>

#include "levels/puzzles/breakable_rock.h"
#include "levels/rooms/stage2.h"

namespace ostrevia {

namespace {

constexpr TileXY kPuerta{10.5f, 8};

// The door: frames 5, 17 and 29 of its sheet, the room's foe HUD face,
// struck in the fight's standard box and by a ball within 32 px (the ball's
// frame width 48 over 1.5); it breaks in silence.
BreakableRockCard puertaPiedraCard() {
  BreakableRockCard p;
  p.hoja = "charas/door2.png";
  p.cuadros = {32, 32, 96};
  p.full = 5, p.half = 17, p.low = 29;
  p.hpMax = 160;
  p.titulo = "Enemy";
  p.espada = CajaEspada::Arma;
  p.bolaX = p.bolaY = 32;
  return p;
}

class Level11Scene : public LevelScene {
 public:
  explicit Level11Scene(Game& g) : LevelScene(g, level11Card()) {}

 protected:
  // crearPuertaPiedra: after the hero and the exit crystal.
  void crearObjetosSala() override {
    puerta_.crear(game, mapa_, kPuerta, puertaPiedraCard(), {textoEnemigo_, fondoEnemigo_, caraEnemigo_});
  }
  void crearObjetosPelea() override { puerta_.unirA(*pelea_, game, rig_, mira_, finNivel_); }
  std::function<void()> pasoSala(const std::string& n) override {
    if (n != "EnemyLife") return nullptr;
    return [this] {
      puerta_.EnemyLife();
      if (puerta_.roto()) quitarPaso("EnemyLife");
    };
  }
  void quitarSala() override { puerta_.quitar(); }

 private:
  BreakableRock puerta_;
};

}  // namespace

RoomConfig level11Card() {
  RoomConfig c = etapaDosCard("level11", 96, {10.5f, 12}, {10.5f, 4}, {-160, 128, 84.8f, 102.4f}, "level12");
  c.startsStage = true;   // the stage clock (20 s, 3600 in easy mode) and the music, at every load
  c.musica = pf::System::platformName() == "Android" ? "audio/BGM/Night_Forest.ogg" : "audio/BGM/Night_Forest.mp3";
  c.blackBackground = true;
  c.combatButtons = true;
  c.foeHudInView = true;
  c.foeHudFont = pf::Font::System;
  c.foeHudWidth = 128;
  c.caraEnemigo = "faces/Piedra.png";
  // No foes: the door is the fight's one target.
  c.pelea = FightCard{};
  c.pasos = {"movimientoFrame", "CrystalCollision", "EnemyLife", "ataquePJ", "moverEnergyBall", "lanzarSkill"};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel11(Game& game) { return std::make_unique<Level11Scene>(game); }

}  // namespace ostrevia
