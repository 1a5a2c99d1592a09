// The maps of the puzzle rooms level1, level3, level4, level5 and level8
// against their cards: layers, every tile the room names on open floor, the
// camera bounds, and the walks that solve each room measured against the
// clock the stage can have left there (Cron at level 1: 120 px a second),
// with a third to spare.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "levels/rooms/rooms.h"
#include "levels/rooms/stage1_rooms.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

// The ball room's route waits for each ball to creep back north to rest
// (rooms1_ball_test measures its whole scripted route under this).
constexpr double kLevel5Seconds = 25;

// Sum of the shortest walks from stop to stop, the room's start and crystals
// on open floor too; fails the test when one is not reachable.
double walkSeconds(const RoomConfig& c, const std::vector<TilePos>& stops, std::vector<TilePos> open = {}) {
  return roommaps::walkSeconds(c, stops, withRoomTiles(c, std::move(open)));
}

// A switch room solved by the given switches: start, below each of them,
// the crystal. Fires and switches must stand on open floor.
double switchRoomSeconds(const SwitchFireCard& card, std::vector<int> solve) {
  std::vector<TilePos> open;
  for (const auto& f : card.fuegos) open.push_back(tile(f.tile));
  for (const auto& s : card.interruptores) open.push_back(tile(s.tile));
  std::vector<TilePos> stops{tile(card.room.start)};
  for (int k : solve) {
    const Interruptor& s = card.interruptores[static_cast<size_t>(k - 1)];
    stops.push_back(at((s.xMin + s.xMax) / 2, 112));
  }
  stops.push_back(tile(card.room.crystal));
  return walkSeconds(card.room, stops, open);
}

double level4Seconds(double* toTimeCrystal) {
  const RoomConfig c = level4Card();
  const std::vector<TilePos> open{{9.5, 2}, {22.5, 2}, {22.5, 12}, {12, 9.2}, {13, 9.2},
                                  {12, 7.2}, {13, 7.2}, {12, 5.2}, {13, 5.2}};
  const TilePos lever1 = at(290, 80), lever2 = at(704, 80), lever3 = at(704, 400);
  *toTimeCrystal = walkSeconds(c, {tile(c.start), lever1, tile(*c.crystalTime)}, open);
  return walkSeconds(c, {tile(c.start), lever1, tile(*c.crystalTime), lever3, lever2, tile(c.crystal)}, open);
}

TEST(Rooms1Maps, SwitchRoomsFitEvenTheTenSecondsOfTheLastExit) {
  // Whatever came before, a room is entered with at least the exit bonus
  // of the room before it.
  const struct {
    SwitchFireCard card;
    std::vector<int> solve;
  } rooms[] = {{level1Card(), {1, 2}}, {level3Card(), {2, 3}}, {level8Card(), {2, 3, 4}}};
  for (const auto& r : rooms) {
    const double s = switchRoomSeconds(r.card, r.solve);
    std::printf("%s: shortest solving walk %.1f s\n", r.card.room.nombreNivel.c_str(), s);
    EXPECT_LE(s, 10 * kSpare) << r.card.room.nombreNivel;
    EXPECT_FALSE(r.card.room.camera) << "the switch rooms never scroll";
  }
}

// The clock along the stage up to level5, each room walked at its shortest:
// 20 s at level0, 10 s per exit crystal, 60 s per time crystal on the way.
TEST(Rooms1Maps, LeverAndBallRoomsFitTheClockTheStageCanHaveLeft) {
  const RoomConfig l0 = level0Card(), l2 = level2Card();
  const double t0 = walkSeconds(l0, {tile(l0.start), tile(l0.crystal)});
  const double t1 = switchRoomSeconds(level1Card(), {1, 2});
  const double t2 = walkSeconds(l2, {tile(l2.start), tile(*l2.crystalTime), tile(l2.crystal)});
  const double t3 = switchRoomSeconds(level3Card(), {2, 3});
  const double at4 = 20 - t0 + 10 - t1 + 10 - t2 + 60 + 10 - t3 + 10;
  double toTime = 0;
  const double t4 = level4Seconds(&toTime);
  std::printf("level4: entered with at most %.1f s; time crystal after %.1f s, exit after %.1f s\n", at4,
              toTime, t4);
  EXPECT_LE(toTime, at4 * kSpare);
  EXPECT_LE(t4, (at4 + 60) * kSpare);
  const double at5 = at4 + 60 - t4 + 10;
  std::printf("level5: entered with at most %.1f s; the scripted route takes up to %.0f s\n", at5,
              kLevel5Seconds);
  EXPECT_LE(kLevel5Seconds, at5 * kSpare);
  expectCameraBounds(level4Card());
}

// Nothing holds the hero inside a map but its walls: every edge tile is one.
TEST(Rooms1Maps, EveryEdgeTileIsWall) {
  for (const RoomConfig& c : {level1Card().room, level3Card().room, level8Card().room, level4Card(), level5Card()}) {
    std::string error;
    auto grid = MapGrid::load(mapPath(c), &error);
    ASSERT_TRUE(grid) << error;
    expectEdgesWalled(*grid, c.mapFile);
  }
}

TEST(Rooms1Maps, Level5BallsMarksAndCrystalLieOnOpenFloor) {
  const RoomConfig c = level5Card();
  Requirements req;
  req.start = tile(c.start);
  // Below each ball, beside each mark, and the crystal.
  req.targets = {at(144, 202), at(496, 202), at(100, 112), at(540, 112), tile(c.crystal)};
  req.open = {{3, 4}, {18, 4}, {5, 6}, {16, 6}, tile(c.crystal), tile(c.start)};
  req.walker = {32, 32, 4};
  Result r = checkFile(mapPath(c), req);
  EXPECT_TRUE(r.ok) << r.message();
  expectCameraBounds(c);
}

}  // namespace
}  // namespace ostrevia
