// The combat room: the level scene as the fighting rooms of stage three run
// it. A combat room's card is a RoomConfig with a FightCard; these helpers
// fill in what every combat room shares, so a room's card names only what
// is its own.
#pragma once

#include <string>
#include <vector>

#include "levels/level_scene.h"

namespace ostrevia {

// Hero, foe death, foe chase, contact hits, sword, balls, cast, then the
// crystals and the room's own pick-ups.
inline const std::vector<std::string> kPasosCombate = {
    "movimientoFrame", "comprobarMuerteEnemigos", "EnemyMovimiento", "EnemyDamage",  "ataquePJ",
    "moverEnergyBall", "lanzarSkill",             "CrystalCollision", "CrystalTimeCollision", "sala"};

// The camera margins of the wave rooms and level21.
inline constexpr CameraMargins kCamaraCombate{-144, 48, -9.6f, 6.4f};

// A combat room's card: the title "nivelNN" in Spanish, the map
// "maps/" + name + ".json" at (0, 0), the stepping hero, the attack and
// skill buttons, the zombie face on a left-aligned foe HUD in the view,
// the crystal in its five colours above the hero ("violeta"), taken only
// while shown and no swing shows, and left hidden on its layer; no music
// and no clock of its own.
RoomConfig combatCard(const std::string& nombre, Tile start, Tile crystal, const std::string& siguiente);

// The zombie stats every zombie room starts from: 60 HP, 4 HP a contact hit
// once every 1000 ms, a 33 px contact square.
FoeStats zombieStats(double speed, double vision, bool taunt);

}  // namespace ostrevia
