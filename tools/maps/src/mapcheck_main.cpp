// ostrevia_mapcheck: checks a compiled map from the command line.
//   ostrevia_mapcheck MAP.json [--layers a,b,...] [--open X,Y]... [--start X,Y|SPOT]
//                     [--target X,Y|SPOT]... [--solid X,Y|SPOT]... [--box W,H] [--step PX]
// Coordinates are the game's tile coordinates (fractional allowed); a name
// instead of X,Y takes the map's spots of that name ("S", "C"). --solid walls
// a tile the room fills at run time (a door, a rock) for this check.
// Prints one line per route and exits 1 with the reasons when a check fails.
#include <iostream>
#include <sstream>

#include "mapcheck.h"

using namespace ostrevia::mapcheck;

namespace {

bool parsePair(const std::string& s, double& a, double& b) {
  std::istringstream in(s);
  char comma = 0;
  return bool(in >> a >> comma >> b) && comma == ',' && in.peek() == EOF;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: ostrevia_mapcheck MAP.json [--layers a,b] [--open X,Y]... [--start X,Y|SPOT]"
                 " [--target X,Y|SPOT]... [--solid X,Y|SPOT]... [--box W,H] [--step PX]\n";
    return 2;
  }
  std::string error;
  auto map = MapGrid::load(argv[1], &error);
  if (!map) {
    std::cerr << error << "\n";
    return 1;
  }
  Requirements req;
  std::vector<std::string> problems;
  auto positions = [&](const std::string& v) {
    TilePos p;
    if (parsePair(v, p.x, p.y)) return std::vector<TilePos>{p};
    auto spots = map->spots(v);
    if (spots.empty()) problems.push_back(std::string(argv[1]) + ": no spot named \"" + v + "\"");
    return spots;
  };
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) { std::cerr << a << " needs a value\n"; return 2; }
    const std::string v = argv[++i];
    if (a == "--layers") {
      req.layers.clear();
      std::stringstream ss(v);
      for (std::string l; std::getline(ss, l, ',');) req.layers.push_back(l);
    } else if (a == "--open") {
      for (auto p : positions(v)) req.open.push_back(p);
    } else if (a == "--start") {
      auto p = positions(v);
      if (!p.empty()) req.start = p[0];
    } else if (a == "--target") {
      for (auto p : positions(v)) req.targets.push_back(p);
    } else if (a == "--solid") {
      for (auto p : positions(v)) req.solid.push_back(p);
    } else if (a == "--box") {
      if (!parsePair(v, req.walker.boxWidth, req.walker.boxHeight)) { std::cerr << "--box W,H\n"; return 2; }
    } else if (a == "--step") {
      req.walker.step = std::atof(v.c_str());
    } else {
      std::cerr << "unknown option " << a << "\n";
      return 2;
    }
  }
  Result r = check(*map, req);
  for (const auto& route : r.routes)
    if (route.reachable)
      std::cout << "target " << text(route.target) << ": " << route.pixels << " px (" << route.tiles << " tiles)\n";
  for (const auto& p : problems) std::cerr << p << "\n";
  std::cerr << r.message();
  if (!r.ok || !problems.empty()) return 1;
  std::cout << argv[1] << ": ok\n";
  return 0;
}
