/*
 * Loads a Tiled JSON map into a grid of wall flags, drawn tiles and named spots, then tests a
 * room's requirements against it. Loading gathers the solid tile ids from the tilesets first,
 * because the layers are turned into walls by looking their tiles up in that set. The check first
 * adds the run-time walls to a copy of the grid, then tests layers and single tiles, and searches
 * for routes only once the start and all targets stand on free tiles. Positions arrive in tile
 * coordinates and are turned into pixels for the box tests and the search.
 */
#include "mapcheck.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <deque>
#include <fstream>
#include <sstream>

namespace ostrevia::mapcheck {

namespace {

constexpr double kTile = 32;
// Tiled keeps a tile's flip flags in the top three bits of its number, so they are masked off
// before the lookup: 0x80000005 is tile 5, flipped.
constexpr uint32_t kFlipBits = 0xE0000000u;

// A stream prints 24 as "24", where std::to_string would give "24.000000" in the messages.
std::string num(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// Either property alone makes a tile solid. "collision" counts only as a JSON true; the string
// "true" does not.
bool propertySaysSolid(const nlohmann::json& props) {
  if (!props.is_array()) return false;
  for (const auto& p : props) {
    const auto name = p.value("name", std::string());
    if (name == "collision" && p.contains("value") && p["value"].is_boolean() && p["value"].get<bool>()) return true;
    if (name == "bodyType" && p.contains("value") && p["value"] == "static") return true;
  }
  return false;
}

}  // namespace

double pixelOf(double t) { return (t - 0.5) * kTile; }
// floor, not a plain cast, keeps points left of or above the map outside it: 0.25 is pixel -8 and
// gives tile 0, where truncation would give tile 1.
int tileOf(double t) { return int(std::floor(pixelOf(t) / kTile)) + 1; }
std::string text(const TilePos& p) {
  std::ostringstream s;
  s << '(' << p.x << ", " << p.y << ')';
  return s.str();
}

// Callers may ask about tiles beyond the border without testing first. Cells lie row after row
// from 0, so on a map 10 wide tile (3, 2) is cell 12.
bool MapGrid::wall(int tx, int ty) const {
  if (tx < 1 || ty < 1 || tx > w_ || ty > h_) return true;
  return walls_[size_t((ty - 1) * w_ + (tx - 1))] != 0;
}

std::vector<TilePos> MapGrid::spots(const std::string& name) const {
  std::vector<TilePos> out;
  for (const auto& [n, p] : spots_)
    if (n == name) out.push_back(p);
  return out;
}

std::vector<std::string> MapGrid::tileLayersAt(int tx, int ty) const {
  std::vector<std::string> out;
  if (tx < 1 || ty < 1 || tx > w_ || ty > h_) return out;
  for (const auto& [name, cells] : drawn_)
    if (cells[size_t((ty - 1) * w_ + (tx - 1))]) out.push_back(name);
  return out;
}

MapGrid MapGrid::withWalls(const std::vector<TilePos>& tiles) const {
  // Works on a copy, so the loaded map stays unchanged and can be checked again with other bodies.
  MapGrid g = *this;
  for (const auto& p : tiles) {
    const int tx = tileOf(p.x), ty = tileOf(p.y);
    if (tx >= 1 && ty >= 1 && tx <= w_ && ty <= h_) g.walls_[size_t((ty - 1) * w_ + (tx - 1))] = 1;
  }
  return g;
}

std::optional<MapGrid> MapGrid::load(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<MapGrid> {
    if (error) *error = path + ": " + why;
    return std::nullopt;
  };
  std::ifstream f(path);
  if (!f) return fail("cannot open the map");
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
  // turns into an ordinary error.
  nlohmann::json doc = nlohmann::json::parse(f, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON map");
  MapGrid g;
  g.file_ = path;
  if (!doc.contains("width") || !doc["width"].is_number_integer() || !doc.contains("height") ||
      !doc["height"].is_number_integer())
    return fail("no integer width and height");
  g.w_ = doc["width"].get<int>();
  g.h_ = doc["height"].get<int>();
  // The upper limit also keeps w_ * h_, computed as int below, at 16,000,000 or less.
  if (g.w_ < 1 || g.h_ < 1 || g.w_ > 4000 || g.h_ > 4000) return fail("width and height must be 1 to 4000 tiles");
  if (doc.value("tilewidth", 0) != 32 || doc.value("tileheight", 0) != 32) return fail("tiles must be 32 by 32");
  if (doc.value("infinite", false)) return fail("infinite maps are not supported");

  std::set<uint32_t> solid;
  if (!doc.contains("tilesets") || !doc["tilesets"].is_array()) return fail("no tilesets");
  for (const auto& ts : doc["tilesets"]) {
    // Tile ids in a tileset count from 0 and layers store them shifted by firstgid: id 4 in a
    // tileset starting at 101 appears in a layer as 105. A tileset entry without a "tiles" list
    // adds no solid tiles.
    const uint32_t first = ts.value("firstgid", 1u);
    if (!ts.contains("tiles")) continue;
    for (const auto& t : ts["tiles"])
      if (t.contains("properties") && propertySaysSolid(t["properties"])) solid.insert(first + t.value("id", 0u));
  }
  g.walls_.assign(size_t(g.w_ * g.h_), 0);
  if (!doc.contains("layers") || !doc["layers"].is_array()) return fail("no layers");
  for (const auto& l : doc["layers"]) {
    const std::string name = l.value("name", std::string());
    const std::string type = l.value("type", std::string());
    // Names of every layer type are kept, so a required layer may also be an object layer.
    g.layers_.insert(name);
    if (type == "tilelayer") {
      if (!l.contains("data") || !l["data"].is_array()) return fail("layer " + name + " has no data array");
      const auto& data = l["data"];
      // The loop below uses the same index for this layer and for walls_, so the sizes must agree.
      if (data.size() != size_t(g.w_ * g.h_))
        return fail("layer " + name + " has " + std::to_string(data.size()) + " tiles, the map needs " +
                    std::to_string(g.w_ * g.h_));
      std::vector<char> drawn(data.size(), 0);
      for (size_t i = 0; i < data.size(); ++i) {
        if (!data[i].is_number_unsigned() && !data[i].is_number_integer())
          return fail("layer " + name + " holds a tile that is not a number");
        const uint32_t gid = data[i].get<uint32_t>() & ~kFlipBits;
        // Walls are only set here, never cleared, so a solid tile in one layer stays a wall
        // whatever other layers draw over it.
        if (solid.count(gid)) g.walls_[i] = 1;
        drawn[i] = gid != 0;
      }
      g.drawn_.emplace_back(name, std::move(drawn));
    } else if (type == "objectgroup" && name == "spots" && l.contains("objects")) {
      // Turns pixels back into tile coordinates, the inverse of pixelOf: x = 64 becomes 2.5, and
      // pixelOf(2.5) is 64 again.
      for (const auto& o : l["objects"])
        g.spots_.push_back({o.value("name", std::string()),
                            {o.value("x", 0.0) / kTile + 0.5, o.value("y", 0.0) / kTile + 0.5}});
    }
  }
  return g;
}

namespace {

struct Box {
  double l, t, r, b;
};

bool overlapsWall(const MapGrid& m, const Box& box) {
  if (box.l < 0 || box.t < 0 || box.r > m.width() * kTile || box.b > m.height() * kTile) return true;
  // The range of 1-based tiles the box touches. A box from 20 to 44 spans tiles 1 to 2; one ending
  // exactly at 64 stops at tile 2, as ceil does not step into tile 3.
  const int x0 = int(std::floor(box.l / kTile)) + 1, x1 = int(std::ceil(box.r / kTile));
  const int y0 = int(std::floor(box.t / kTile)) + 1, y1 = int(std::ceil(box.b / kTile));
  for (int ty = y0; ty <= y1; ++ty)
    for (int tx = x0; tx <= x1; ++tx) {
      // Touching a wall's edge is allowed; overlapping its inside is not.
      const double tl = (tx - 1) * kTile, tt = (ty - 1) * kTile;
      if (box.l < tl + kTile && box.r > tl && box.t < tt + kTile && box.b > tt && m.wall(tx, ty)) return true;
    }
  return false;
}

// Shortest walks from the start to every target, by breadth-first search.
std::vector<Route> walk(const MapGrid& m, const TilePos& start, const std::vector<TilePos>& targets, const Walker& w) {
  std::vector<Route> routes;
  // Each route starts out unreachable, so a blocked start or an exhausted search needs no further
  // marking.
  for (const auto& t : targets) routes.push_back({t, false, 0, 0});
  const bool tiles = w.boxWidth <= 0 || w.boxHeight <= 0;
  // A step below 1 px, zero or negative included, becomes 1, which avoids a division by zero and
  // bounds the grid's size.
  const double step = tiles ? kTile : std::max(1.0, w.step);
  // Positions: tile centres in tile mode, start + k * step in box mode.
  const double sx = tiles ? (tileOf(start.x) - 0.5) * kTile : pixelOf(start.x);
  const double sy = tiles ? (tileOf(start.y) - 0.5) * kTile : pixelOf(start.y);
  // The start sits at index (ox, oy), with enough steps before it to get to or past the map's left
  // and top edges. From pixel 48 with step 4, ox is 12 and index 0 is pixel 0. The two extra
  // columns and rows carry the grid past the far edges, where open() refuses the position.
  const long ox = long(std::ceil(sx / step)), oy = long(std::ceil(sy / step));
  const long cols = long(m.width() * kTile / step) + 2 + ox, rows = long(m.height() * kTile / step) + 2 + oy;
  auto cx = [&](long i) { return sx + double(i - ox) * step; };
  auto cy = [&](long j) { return sy + double(j - oy) * step; };
  auto open = [&](long i, long j) {
    if (tiles) return !m.wall(int(std::floor(cx(i) / kTile)) + 1, int(std::floor(cy(j) / kTile)) + 1);
    const double x = cx(i), y = cy(j);
    return !overlapsWall(m, {x - w.boxWidth / 2, y - w.boxHeight / 2, x + w.boxWidth / 2, y + w.boxHeight / 2});
  };
  auto reaches = [&](long i, long j, const TilePos& t) {
    const double px = pixelOf(t.x), py = pixelOf(t.y);
    if (tiles)
      return int(std::floor(cx(i) / kTile)) + 1 == tileOf(t.x) && int(std::floor(cy(j) / kTile)) + 1 == tileOf(t.y);
    // The box's edge counts, so the centre may stop short of the target: a box 20 wide centred at
    // 100 reaches targets from 90 to 110, and the route is shorter by that much.
    return std::fabs(cx(i) - px) <= w.boxWidth / 2 && std::fabs(cy(j) - py) <= w.boxHeight / 2;
  };
  if (!open(ox, oy)) return routes;
  // Moves from the start, with -1 for a position not yet visited.
  std::vector<int> dist(size_t(cols * rows), -1);
  std::deque<std::pair<long, long>> queue{{ox, oy}};
  dist[size_t(oy * cols + ox)] = 0;
  size_t left = routes.size();
  while (!queue.empty() && left > 0) {
    auto [i, j] = queue.front();
    queue.pop_front();
    const int d = dist[size_t(j * cols + i)];
    // Positions leave the queue in order of distance, so the first one that reaches a target gives
    // its shortest walk; 12 moves of 4 px make 48 px, or 1.5 tiles. One position can settle
    // several targets, duplicates included.
    for (auto& r : routes)
      if (!r.reachable && reaches(i, j, r.target)) {
        r.reachable = true;
        r.pixels = d * step;
        r.tiles = r.pixels / kTile;
        --left;
      }
    const long di[] = {1, -1, 0, 0}, dj[] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      const long ni = i + di[k], nj = j + dj[k];
      if (ni < 0 || nj < 0 || ni >= cols || nj >= rows) continue;
      int& nd = dist[size_t(nj * cols + ni)];
      if (nd >= 0 || !open(ni, nj)) continue;
      // Marked when queued, not when taken out, so no position enters the queue twice.
      nd = d + 1;
      queue.push_back({ni, nj});
    }
  }
  return routes;
}

}  // namespace

std::string Result::message() const {
  std::string s;
  for (const auto& e : errors) s += e + "\n";
  return s;
}

Result check(const MapGrid& m, const Requirements& req) {
  // Emptying the list before the call ends the recursion after one level; everything below then
  // sees the extra tiles as ordinary walls.
  if (!req.solid.empty()) {
    Requirements rest = req;
    rest.solid.clear();
    return check(m.withWalls(req.solid), rest);
  }
  Result r;
  auto err = [&](const std::string& why) {
    r.ok = false;
    r.errors.push_back(m.file() + ": " + why);
  };
  for (const auto& l : req.layers)
    if (!m.hasLayer(l)) err("no layer \"" + l + "\"");
  auto place = [&](const char* what, const TilePos& p) {
    const int tx = tileOf(p.x), ty = tileOf(p.y);
    if (tx < 1 || ty < 1 || tx > m.width() || ty > m.height()) {
      err(std::string(what) + " " + text(p) + " lies outside the map (" + std::to_string(m.width()) + " by " +
          std::to_string(m.height()) + " tiles)");
      return false;
    }
    if (m.wall(tx, ty)) {
      err(std::string(what) + " " + text(p) + " is on a wall (tile " + std::to_string(tx) + ", " +
          std::to_string(ty) + ")");
      return false;
    }
    return true;
  };
  for (const auto& p : req.open) place("tile", p);
  if (!req.targets.empty() && !req.start) err("targets given without a start");
  if (!req.start) return r;
  bool placed = place("start", *req.start);
  // place() stands first in the && so that it runs for every target and reports each bad one, even
  // after an earlier failure.
  for (const auto& t : req.targets) placed = place("target", t) && placed;
  // Without a valid start and targets no search is made, and the result's routes stay empty.
  if (!placed) return r;
  const bool box = req.walker.boxWidth > 0 && req.walker.boxHeight > 0;
  if (box) {
    const double x = pixelOf(req.start->x), y = pixelOf(req.start->y);
    const double hw = req.walker.boxWidth / 2, hh = req.walker.boxHeight / 2;
    // The start's tile can be free while the body is not: a box 40 wide centred at pixel 48 covers
    // 28 to 68 and enters both neighbouring tiles. Testing it here names the real cause once,
    // instead of calling every target unreachable, and also catches it when there are no targets.
    if (overlapsWall(m, {x - hw, y - hh, x + hw, y + hh})) {
      err("start " + text(*req.start) + ": a " + num(req.walker.boxWidth) + " by " + num(req.walker.boxHeight) +
          " px hero there overlaps a wall or the map's edge");
      return r;
    }
  }
  r.routes = walk(m, *req.start, req.targets, req.walker);
  for (const auto& route : r.routes)
    if (!route.reachable)
      err("target " + text(route.target) + " cannot be reached from start " + text(*req.start) +
          (box ? " by a " + num(req.walker.boxWidth) + " by " + num(req.walker.boxHeight) + " px hero" : " on foot"));
  return r;
}

Result checkFile(const std::string& path, const Requirements& req) {
  std::string error;
  auto m = MapGrid::load(path, &error);
  if (!m) {
    Result r;
    r.ok = false;
    r.errors.push_back(error);
    return r;
  }
  return check(*m, req);
}

}  // namespace ostrevia::mapcheck
