// level11: (being built) the card alone for now.
#include "levels/rooms/stage2.h"

namespace ostrevia {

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
  c.pelea = FightCard{};
  c.pasos = {"movimientoFrame", "CrystalCollision", "sala", "ataquePJ", "moverEnergyBall", "lanzarSkill"};
  return c;
}

std::unique_ptr<pf::Scene> makeLevel11(Game& game) { return std::make_unique<LevelScene>(game, level11Card()); }

}  // namespace ostrevia
