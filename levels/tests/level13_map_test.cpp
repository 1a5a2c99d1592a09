// The map of the hexagram ball room, level13, against its card and its
// puzzle: walls all round, a decoration layer, every named tile on open,
// undecorated floor, the camera's range, both crystals in the hero's reach,
// and the ball pushable from its tile onto the hexagram, tile by tile, by a
// hero who must walk round behind it for every push; the shortest such
// solution and the walk on to the crystal fit the room's 40 s with a third
// to spare (Cron at level 1: 120 px a second).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <queue>
#include <vector>

#include "levels/rooms/stage2.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

const TilePos kHexagrama{29, 3};
const TilePos kBola{4, 15};
constexpr double kSegundosSala = 40;

struct Casilla {
  int x = 0, y = 0;
  bool operator==(const Casilla&) const = default;
};

// A push puzzle on the tiles: the hero walks four ways over floor that the
// ball does not hold; walking into the ball pushes it one tile on when the
// tile beyond is floor, and he steps into the tile it left. The fewest hero
// moves (pushes included) that bring the ball onto `meta`, and where he
// stands then; nothing when the ball cannot get there.
struct Solucion {
  int movimientos = 0, empujes = 0;
  Casilla heroe;
};
std::optional<Solucion> empujarHasta(const MapGrid& g, Casilla bola, Casilla heroe, Casilla meta) {
  const int w = g.width(), h = g.height();
  auto suelo = [&](Casilla c) { return c.x >= 1 && c.y >= 1 && c.x <= w && c.y <= h && !g.wall(c.x, c.y); };
  auto celda = [&](Casilla c) { return (c.y - 1) * w + (c.x - 1); };
  auto estado = [&](Casilla b, Casilla e) { return celda(b) * w * h + celda(e); };
  std::vector<int> dist(static_cast<size_t>(w * h * w * h), -1), empujes(dist.size(), 0);
  std::queue<std::pair<Casilla, Casilla>> cola;
  dist[static_cast<size_t>(estado(bola, heroe))] = 0;
  cola.push({bola, heroe});
  constexpr std::array<Casilla, 4> kPasos{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  while (!cola.empty()) {
    auto [b, e] = cola.front();
    cola.pop();
    const size_t s = static_cast<size_t>(estado(b, e));
    if (b == meta) return Solucion{dist[s], empujes[s], e};
    for (const Casilla& d : kPasos) {
      Casilla ne{e.x + d.x, e.y + d.y}, nb = b;
      if (!suelo(ne)) continue;
      const bool empuja = ne == b;
      if (empuja) {
        nb = {b.x + d.x, b.y + d.y};
        if (!suelo(nb)) continue;
      }
      const size_t n = static_cast<size_t>(estado(nb, ne));
      if (dist[n] >= 0) continue;
      dist[n] = dist[s] + 1;
      empujes[n] = empujes[s] + (empuja ? 1 : 0);
      cola.push({nb, ne});
    }
  }
  return std::nullopt;
}

Casilla casilla(TilePos t) { return {tileOf(t.x), tileOf(t.y)}; }

TEST(Level13Map, WalledNamedTilesBareCameraAndBothCrystalsInReach) {
  const RoomConfig c = level13Card();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  expectEdgesWalled(grid, c.mapFile);
  ASSERT_TRUE(c.camera);
  expectCameraBounds(grid, *c.camera, c.nombreNivel);
  expectNamedTilesBare(grid, c.mapFile, withRoomTiles(c, {kHexagrama, kBola}));
  // The hero's 32 px body from his start to both crystals, with no ball in
  // the way.
  ASSERT_TRUE(c.crystalTime);
  const auto r = reached(grid, tile(c.start), {tile(c.crystal), tile(*c.crystalTime), kHexagrama}, {});
  EXPECT_EQ(r, (std::vector<bool>{true, true, true}));
}

TEST(Level13Map, TheBallCanBePushedOntoTheHexagramWithinTheRoomsTime) {
  const RoomConfig c = level13Card();
  const MapGrid grid = loadGrid(c);
  ASSERT_GT(grid.width(), 0);
  const auto sol = empujarHasta(grid, casilla(kBola), casilla(tile(c.start)), casilla(kHexagrama));
  ASSERT_TRUE(sol) << "no way to push the ball from " << text(kBola) << " onto " << text(kHexagrama);
  // Then from where he stands to the crystal shown in the north-west.
  const TilePos desde{double(sol->heroe.x), double(sol->heroe.y)};
  const auto salida = routes(grid, desde, {tile(c.crystal)}, {});
  ASSERT_TRUE(salida[0].reachable) << "the crystal from " << text(desde);
  const double segundos = (sol->movimientos * 32 + salida[0].pixels) / kPxPerSecond;
  std::printf("level13: the ball on the hexagram in %d moves (%d pushes), the crystal %.0f px on: %.1f s\n",
              sol->movimientos, sol->empujes, salida[0].pixels, segundos);
  EXPECT_LE(segundos, kSegundosSala * kSpare);

  // The east gully is the ball's one way up to the shrine: shut, the search
  // finds none (and so cannot be passing through walls).
  const MapGrid sinBarranco = grid.withWalls({{28, 6}, {29, 6}});
  EXPECT_FALSE(empujarHasta(sinBarranco, casilla(kBola), casilla(tile(c.start)), casilla(kHexagrama)));
}

}  // namespace
}  // namespace ostrevia
