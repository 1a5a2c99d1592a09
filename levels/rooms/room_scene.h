// The room scene: the level scene as the monster rooms (level16, level19,
// level22) and the later puzzle rooms (level17, level18, level24, level25,
// level26) run it. A room's card is a RoomConfig made by salaCard(); a room
// that adds objects is a LevelScene subclass in its own file.
//
// What every room here shares: the hero stepped by the toolkit, the crystal
// test first each frame, then the room's own steps ("sala" and any the card
// names), then the fight's steps. Every room has a fight: the puzzle rooms'
// has no foes and their attack and skill buttons stay hidden, so its steps
// run and find nothing to do. The crystal is taken only while it shows and
// neither the weapon nor the ready ball does, and is hidden, not removed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "levels/fight/combat_room.h"
#include "levels/level_scene.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace ostrevia {

// Hero, crystal, the room's checks, foe death, foe chase, contact hits,
// sword, balls, cast.
inline const std::vector<std::string> kPasosSala = {
    "movimientoFrame", "CrystalCollision", "sala",           "comprobarMuerteEnemigos", "EnemyMovimiento",
    "EnemyDamage",     "ataquePJ",         "moverEnergyBall", "lanzarSkill"};

// Sounds loaded at the build, beyond the exit's and the hero's own (which
// the level scene and the fight load): what every room here plays, and the
// seven of the rooms with switches, bombs, foes and doors.
inline const std::vector<std::string> kSonidosSala = {"audio/SE/Sleep.mp3", "audio/SE/Saint6.mp3",
                                                      "audio/SE/Powerup.mp3", "audio/SE/Slash2.mp3"};
inline const std::vector<std::string> kSonidosSiete = {
    "audio/SE/Switch2.mp3", "audio/SE/Bomba.mp3",    "audio/SE/Chime2.mp3", "audio/SE/Cancel1.mp3",
    "audio/SE/Damage1.mp3", "audio/SE/Monster3.mp3", "audio/SE/Open3.mp3"};
// Adds sounds to a card's list.
void masSonidos(RoomConfig& c, const std::vector<std::string>& sonidos);

// A room's card: the combat room's card (title "nivelNN" in Spanish, map
// "maps/" + name + ".json" at (0, 0), kCamaraCombate, the stepping hero)
// with the soldier's face on the (hidden) foe HUD, the crystal "girando" on
// `paredes` with the box 16 either side, 42 above and 32 below, no foes and
// the attack and skill buttons hidden. A room that names its own step puts
// it into `pasos` where its card says.
RoomConfig salaCard(const std::string& nombre, Tile start, Tile crystal, const std::string& siguiente);

// A monster room's card: salaCard with the buttons shown, the spider's face
// and `cantidad` spiders (charas/Monster3.png) at `tiles`, with the monster
// rules (a 1500 ms lock that any foe's cool-down lifts for all).
RoomConfig monstruosCard(const std::string& nombre, Tile start, Tile crystal, const std::string& siguiente,
                         std::vector<TileXY> tiles);

// The spiders' stats: 20 HP, 3 HP a hit once every 1500 ms, 2 px a frame,
// 160 px of vision, no taunt, a 33 px contact square.
FoeStats monstruoStats();

// The action button's own steps in these rooms: every event marks the four
// arrows changed; while the room runs, a press tints the button red and a
// release white again. True for the release the room then acts on; once the
// room is finished the button does nothing more, not even the tint.
inline bool soltarAccion(const pf::TouchEvent& e, ArrowPad& flechas, pf::Object& boton, bool finNivel) {
  for (bool& c : flechas.changed) c = true;
  if (finNivel) return false;
  if (e.phase == pf::Phase::Began) boton.setFillColor(1, 0.3f, 0.2f);
  if (e.phase != pf::Phase::Ended) return false;
  boton.setFillColor(1, 1, 1);
  return true;
}

// Inserts `paso` into a card's step list right after `despues`.
void pasoTras(RoomConfig& c, const std::string& despues, const std::string& paso);

// The rooms of this scene, by name, and their registration.
RoomConfig level16Card();
RoomConfig level17Card();
RoomConfig level18Card();
RoomConfig level19Card();
RoomConfig level22Card();
RoomConfig level24Card();
RoomConfig level25Card();
RoomConfig level26Card();
std::unique_ptr<pf::Scene> makeLevel16(Game& game);
std::unique_ptr<pf::Scene> makeLevel17(Game& game);
std::unique_ptr<pf::Scene> makeLevel18(Game& game);
std::unique_ptr<pf::Scene> makeLevel19(Game& game);
std::unique_ptr<pf::Scene> makeLevel22(Game& game);
std::unique_ptr<pf::Scene> makeLevel24(Game& game);
std::unique_ptr<pf::Scene> makeLevel25(Game& game);
std::unique_ptr<pf::Scene> makeLevel26(Game& game);
void registerRoomScenes(Game& game);

}  // namespace ostrevia
