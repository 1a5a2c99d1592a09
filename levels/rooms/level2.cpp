// level2: the labyrinth, with a time crystal ten tiles above the start.
#include "levels/rooms/rooms.h"

namespace ostrevia {

RoomConfig level2Card() {
  RoomConfig c;
  c.nombreNivel = "level2";
  c.tituloEs = "nivel2";
  c.mapFile = "maps/level2laberinto.json";
  c.camera = CameraMargins{-192, -48, -9.6f, 6.4f};
  c.start = {3, 32.5f};
  c.crystal = {38, 3.5f};
  c.crystalTime = Tile{3, 22.5f};
  c.siguiente = "level3";
  return c;
}

}  // namespace ostrevia
