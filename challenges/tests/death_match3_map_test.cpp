// The farm's map against what the farm does on it: the hero's start and the
// whole strip the pigs run along (rows 8 to 17, from column 9 to the road
// past x = 1024) on open, undecorated floor that the hero can walk to, walls
// all round, and the camera's range keeping the view inside the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "challenges/cerditos.h"
#include "challenges/death_match3.h"
#include "levels/tests/room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// Every tile a pig crosses, up to the column that holds the line itself
// (a pig is caught there in the frame after it reached x = 1024).
std::vector<TilePos> pistaCerditos() {
  std::vector<TilePos> out;
  const int ultima = static_cast<int>(cerditos::kLineaEscape / 32) + 1;
  for (int fila = cerditos::kFilaMin; fila <= cerditos::kFilaMax; ++fila)
    for (int col = static_cast<int>(cerditos::kColumna); col <= ultima; ++col) out.push_back({double(col), double(fila)});
  return out;
}

TEST(Dm3Map, TheStartAndThePigsStripAreOpenBareAndWithinTheHerosReach) {
  const RoomConfig c = cartaGranja();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  expectEdgesWalled(grid, c.mapFile);
  std::vector<TilePos> pista = pistaCerditos();
  ASSERT_EQ(pista.size(), 10u * 25u);   // rows 8..17, columns 9..33
  std::vector<TilePos> nombrados = pista;
  nombrados.push_back(tile(c.start));
  // Decoration is drawn above `paredes`, where the pigs run.
  expectNamedTilesBare(grid, c.mapFile, nombrados);
  const std::vector<bool> r = reached(grid, tile(c.start), pista, {});
  for (size_t i = 0; i < pista.size(); ++i) EXPECT_TRUE(r[i]) << text(pista[i]);
}

// The view the camera can show, for a screen of the content's shape and for
// a wider phone (the letter-box's left edge at `ox`).
struct Pantalla {
  const char* nombre;
  double ox;
};

TEST(Dm3Map, TheCameraKeepsTheViewInsideTheMapAndReachesTheLine) {
  const RoomConfig c = cartaGranja();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  ASSERT_TRUE(c.camera);
  const CameraMargins& m = *c.camera;
  const double W = 560, H = 420, mapW = grid.width() * 32.0, mapH = grid.height() * 32.0;
  for (const Pantalla& p : {Pantalla{"4:3", 0}, Pantalla{"16:9", -(H * 16 / 9 - W) / 2}}) {
    SCOPED_TRACE(p.nombre);
    // configurarCamara's range for the point at the screen's centre.
    const double xMin = (W - p.ox) * 0.5 + m.A, xMax = mapW - (W - p.ox) * 0.5 + m.B;
    const double yMin = H * 0.5 + m.C, yMax = mapH - H * 0.5 + m.D;
    EXPECT_LE(xMin, xMax);
    EXPECT_LE(yMin, yMax);
    const double medioAncho = W / 2 - p.ox, medioAlto = H / 2;
    EXPECT_GE(std::min(xMin, xMax) - medioAncho, 0);
    EXPECT_LE(std::max(xMin, xMax) + medioAncho, mapW);
    EXPECT_GE(std::min(yMin, yMax) - medioAlto, 0);
    EXPECT_LE(std::max(yMin, yMax) + medioAlto, mapH);
    // Pigs are seen all the way out, and where they come in.
    EXPECT_GE(std::max(xMin, xMax) + medioAncho, cerditos::kLineaEscape + 24);
    EXPECT_LE(std::min(xMin, xMax) - medioAncho, (cerditos::kColumna - 1) * 32);
  }
}

}  // namespace
}  // namespace ostrevia
