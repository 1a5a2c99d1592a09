// The maps of level0 and level2 against their rooms' cards: layers, the
// named tiles on open floor, the camera bounds, and walks that fit the clock
// with a third to spare (Cron at level 1: 4 px a frame, 120 px a second).
#include <gtest/gtest.h>

#include <string>

#include "levels/rooms/rooms.h"
#include "room_map_checks.h"

namespace ostrevia {
namespace {

using namespace roommaps;

Result walk(const RoomConfig& c, TilePos from, std::vector<TilePos> to) {
  Requirements req;
  req.start = from;
  req.targets = std::move(to);
  req.open = {{c.start.x, c.start.y}, {c.crystal.x, c.crystal.y}};
  if (c.crystalTime) req.open.push_back({c.crystalTime->x, c.crystalTime->y});
  req.walker = {32, 32, 4};   // the hero's body
  return checkFile(mapPath(c), req);
}

// The camera's range must be a range on a screen of the content's shape.
void expectCameraBounds(const RoomConfig& c) {
  std::string error;
  auto grid = MapGrid::load(mapPath(c), &error);
  ASSERT_TRUE(grid) << error;
  ASSERT_TRUE(c.camera);
  const double w = grid->width() * 32.0, h = grid->height() * 32.0;
  EXPECT_LE(280 + c.camera->A, w - 280 + c.camera->B) << c.nombreNivel << ": x bounds";
  EXPECT_LE(210 + c.camera->C, h - 210 + c.camera->D) << c.nombreNivel << ": y bounds";
  // The named tiles lie inside the map.
  EXPECT_LE(c.crystal.x, grid->width());
  EXPECT_LE(c.crystal.y, grid->height());
}

TEST(RoomMaps, Level0CrystalIsAWalkWithTurnsThatFitsTwentySeconds) {
  const RoomConfig c = level0Card();
  Result r = walk(c, {c.start.x, c.start.y}, {{c.crystal.x, c.crystal.y}});
  ASSERT_TRUE(r.ok) << r.message();
  const double seconds = r.routes[0].pixels / kPxPerSecond;
  EXPECT_LE(seconds, 20.0 * 2 / 3) << "the stage's first 20 s with a third to spare";
  // Not a straight line: the walk is well over the direct distance.
  const double direct = (c.crystal.x - c.start.x) * 32;
  EXPECT_GT(r.routes[0].pixels, direct * 1.5);
  expectCameraBounds(c);
}

TEST(RoomMaps, Level2TimeCrystalThenExitFitTheLeastClockALevelCanArriveWith) {
  const RoomConfig c = level2Card();
  ASSERT_TRUE(c.crystalTime);
  const TilePos start{c.start.x, c.start.y}, time{c.crystalTime->x, c.crystalTime->y},
      exit{c.crystal.x, c.crystal.y};
  Result first = walk(c, start, {time, exit});
  ASSERT_TRUE(first.ok) << first.message();
  Result second = walk(c, time, {exit});
  ASSERT_TRUE(second.ok) << second.message();
  // The room is entered with at least the 10 s of level1's exit crystal.
  const double toTime = first.routes[0].pixels / kPxPerSecond;
  const double toExit = second.routes[0].pixels / kPxPerSecond;
  EXPECT_LE(toTime, 10.0 * 2 / 3);
  EXPECT_LE(toExit, (10.0 - toTime + 60) * 2 / 3);
  EXPECT_NEAR(first.routes[0].pixels, 10 * 32, 16) << "ten tiles straight up (reached when his body covers it)";
  expectCameraBounds(c);
}

}  // namespace
}  // namespace ostrevia
