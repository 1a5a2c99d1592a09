// ostrevia_mapshot: a PNG of a compiled map as the engine draws it, with the
// hero and the room's objects standing on the map's spots, for reviewing a
// room's look at a glance.
//   ostrevia_mapshot maps/NAME.json OUT.png [--assets DIR] [--zoom N]
#include <algorithm>
#include <cmath>
#include <iostream>

#include "mapcheck.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/storage.h"
#include "platform/tilemap.h"

namespace {

// What stands on a spot letter in the preview: a frame of a sheet.
struct Stand {
  const char* spot;
  const char* sheet;
  int frameW, frameH, frames, frame;
};

const Stand kStands[] = {
  {"S", "charas/Cron.png", 32, 32, 96, 2},        // the hero, facing down
  {"C", "charas/Crystal.png", 32, 64, 96, 1},     // exit crystal
  {"K", "charas/itemLlave.png", 32, 32, 1, 1},    // key
  {"W", "charas/Switch1.png", 32, 32, 96, 1},     // switch
  {"D", "charas/door1.png", 32, 32, 96, 1},       // door
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: ostrevia_mapshot maps/NAME.json OUT.png [--assets DIR] [--zoom N]\n";
    return 2;
  }
  const std::string file = argv[1], out = argv[2];
  pf::Options o;
  o.headless = true;
  int zoom = 2;
  for (int i = 3; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--assets") o.assetDir = argv[i + 1];
    else if (a == "--zoom") zoom = std::max(1, std::atoi(argv[i + 1]));
    else { std::cerr << "unknown option " << a << "\n"; return 2; }
  }
  o.windowWidth = int(pf::Display::contentWidth) * zoom;
  o.windowHeight = int(pf::Display::contentHeight) * zoom;
  o.windowGiven = true;
  std::string error;
  if (!pf::Engine::init(o, &error)) { std::cerr << error << "\n"; return 1; }
  auto map = pf::TileMap::load(file, &error);
  if (!map) { std::cerr << error << "\n"; pf::Engine::shutdown(); return 1; }
  pf::Display::stage().insert(map->group());
  // The whole map in the content area, shrunk by a whole factor so that
  // pixels stay square: zoom 2 shows a map of up to 560 by 420 at 2x, a
  // larger one at 1x.
  const float over = std::max(map->width() / pf::Display::contentWidth, map->height() / pf::Display::contentHeight);
  const float fit = 1.0f / std::max(1.0f, std::ceil(over));
  map->group()->xScale = map->group()->yScale = fit;
  auto grid = ostrevia::mapcheck::MapGrid::load(pf::System::assetPath(file), &error);
  if (grid)
    for (const Stand& s : kStands)
      for (const auto& p : grid->spots(s.spot)) {
        auto sheet = pf::Display::newImageSheet(s.sheet, {s.frameW, s.frameH, s.frames});
        pf::Sequence still;
        still.name = "still";
        still.frames = {s.frame};
        auto sprite = pf::Display::newSprite(sheet, {still}, map->layer("objetos"));
        auto [x, y] = pf::TileMap::tilesToPixels(float(p.x), float(p.y));
        sprite->x = x;
        sprite->y = y;
      }
  pf::Engine::stepFrames(1);
  const bool ok = pf::Engine::screenshot(out);
  if (!ok) std::cerr << out << ": cannot write the screenshot\n";
  map->destroy();
  pf::Engine::shutdown();
  return ok ? 0 : 1;
}
