// level27 and level29: the wave rooms with nothing but their exit crystal.
// level27 sends two zombies every 3 s for as long as the hero stays; level29
// three every second for its first twelve seconds, and leads to the stage's
// victory.
#include "levels/rooms/stage3.h"

namespace ostrevia {

RoomConfig level27Card() {
  RoomConfig c = combatCard("level27", {3.5f, 6.5f}, {43, 6}, "level28");
  FightCard& f = *c.pelea;
  f.stats = zombieStats(3.5, 2560, false);
  f.oleadas = Oleadas{.porOleada = 2, .periodo = 3000, .tope = std::nullopt};
  // Made at (26, 6), then an even index on (46, 6), an odd one on (46, 7).
  f.colocacion = {.inicial = {26, 6}, .tiles = {{46, 6}, {46, 7}}, .porIndice = false};
  return c;
}

RoomConfig level29Card() {
  RoomConfig c = combatCard("level29", {4, 12}, {4, 4}, "victoryLvl29");
  FightCard& f = *c.pelea;
  f.stats = zombieStats(3, 1280, true);
  f.oleadas = Oleadas{.porOleada = 3, .periodo = 1000, .tope = 12};
  f.colocacion = {.inicial = {8, 21}, .tiles = {{27, 16}}, .porIndice = false};
  f.golpeDy = 0;   // the strike shows on the hero's own point
  return c;
}

}  // namespace ostrevia
