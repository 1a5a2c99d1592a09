// level0: the first room of stage one. It holds only its exit crystal, starts
// the stage's clock and music, and leads to level1.
#include "levels/rooms/rooms.h"

namespace ostrevia {

RoomConfig level0Card() {
  RoomConfig c;
  c.nombreNivel = "level0";
  c.tituloEs = "nivel0";
  c.mapFile = "maps/level0.json";
  c.mapX = 0;
  c.camera = CameraMargins{-192, 0, -9.6f, 6.4f};
  c.start = {2.5f, 8.5f};
  c.crystal = {22, 10.5f};
  c.siguiente = "level1";
  c.startsStage = true;
  return c;
}

}  // namespace ostrevia
