// A generated map drawn by the real engine with the hero and the things a
// player must find on it: the picture a person checks to tell floor, wall,
// water, crystal, switch, door, key and hero apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

struct Piece {
  const char* spot;
  const char* sheet;
  int frameW, frameH, count, frame;
};

// One sprite per spot of the fixture room (frames as the rooms use them).
constexpr Piece kPieces[] = {
    {"S", "charas/Cron.png", 32, 32, 96, 2},     {"C", "charas/Crystal.png", 32, 64, 96, 49},
    {"T", "charas/Crystal.png", 32, 64, 96, 52}, {"W", "charas/Switch1.png", 32, 32, 96, 1},
    {"D", "charas/door1.png", 32, 32, 96, 1},    {"K", "charas/itemLlave.png", 32, 32, 1, 1},
};

}  // namespace

TEST(AssetMapView, FixtureRoomWithHeroAndObjectsIsDrawn) {
  pf::Options opts;
  opts.headless = true;
  opts.saveDir = (fs::temp_directory_path() / ("ostrevia-mapview-" + std::to_string(::getpid()))).string();
  std::string error;
  ASSERT_TRUE(pf::Engine::init(opts, &error)) << error;

  auto map = pf::TileMap::load("maps/fixture_room.json", &error);
  ASSERT_NE(map, nullptr) << error;
  pf::Display::stage().insert(map->group());
  const auto& spots = map->objects("spots");
  int placed = 0;
  for (const auto& piece : kPieces) {
    for (const auto& spot : spots) {
      if (spot.name != piece.spot) continue;
      auto sheet = pf::Display::newImageSheet(piece.sheet, {piece.frameW, piece.frameH, piece.count});
      pf::Sequence seq;
      seq.name = "still";
      seq.frames = {piece.frame};
      auto sprite = pf::Display::newSprite(sheet, {seq}, map->layer("objetos"));
      sprite->setSequence("still");
      sprite->x = spot.x;
      sprite->y = spot.y - (piece.frameH - 32) / 2.0f;
      sprite->title = piece.spot;
      ++placed;
    }
  }
  EXPECT_EQ(placed, 6) << "every kind of spot of the fixture room has its sprite";
  // The whole 24 by 14 room in one frame.
  map->group()->xScale = map->group()->yScale = 0.7f;
  map->group()->y = 50;
  pf::Engine::stepFrames(3);
  EXPECT_TRUE(pf::Display::loadErrors().empty()) << pf::Display::loadErrors().front();

  fs::create_directories("screenshots");
  const std::string png = (fs::absolute("screenshots") / "fixture_room.png").string();
  ASSERT_TRUE(pf::Engine::screenshot(png));
  EXPECT_GT(fs::file_size(png), 2000u);   // a drawn room, not an empty frame
  pf::Engine::shutdown();
  fs::remove_all(opts.saveDir);
}
