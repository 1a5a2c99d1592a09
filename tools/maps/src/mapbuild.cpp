#include "mapbuild.h"

#include <nlohmann/json.hpp>

#include <set>

namespace ostrevia::maps {

const char* const kGameLayers[4] = {"terreno", "paredes", "objetos", "objetosSuperioresHeroe"};

namespace {

constexpr int kTile = 32;

// A stable per-cell choice in [0, 1): editing one cell never reshuffles the rest.
double cellChance(uint64_t seed, int x, int y, uint64_t salt) {
  uint64_t z = seed ^ (uint64_t(x) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(y) * 0xC2B2AE3D27D4EB4Full) ^ (salt << 32);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return double(z >> 11) * (1.0 / 9007199254740992.0);
}

uint64_t nameSeed(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

const std::set<std::string> kRuleKinds{"background", "empty", "floor", "wall", "water", "pit", "path", "grass"};

bool isSpotChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Solid tiles that stand on the floor (walls, props) belong to `paredes`;
// water and pits are ground and stay in `terreno`.
bool standsOnFloor(const std::string& kind, const TilesetTable& t) {
  if (kind == "wall") return true;
  if (kind == "water" || kind == "pit" || kind.rfind("water", 0) == 0 || kind.rfind("pit", 0) == 0) return false;
  const int id = t.id(kind);
  return id >= 0 && t.solid(id);
}

bool isWallKind(const std::string& k) { return k == "wall" || k.rfind("wall_", 0) == 0; }

}  // namespace

bool buildMap(const MapSource& src, const TilesetTable& table, BuiltMap& out, std::vector<std::string>& errors) {
  const size_t before = errors.size();
  const std::string& f = src.file;
  auto lookIt = table.looks.find(src.look);
  if (lookIt == table.looks.end()) {
    std::string known;
    for (const auto& [n, l] : table.looks) known += (known.empty() ? "" : ", ") + n;
    errors.push_back(f + ": unknown tileset \"" + src.look + "\" (known: " + known + ")");
    return false;
  }
  for (const auto& [c, kind] : src.legend)
    if (!kRuleKinds.count(kind) && table.id(kind) < 0)
      errors.push_back(f + ": legend '" + std::string(1, c) + "': unknown tile kind \"" + kind + "\"");
  for (const char* k : {"floor1", "floor2", "floor3", "floor_shadow", "wall_top", "wall_face", "wall_top2",
                        "wall_face2", "water", "water2", "pit", "pit_edge", "path", "path_shadow", "grass", "grass2"})
    if (table.id(k) < 0) errors.push_back(f + ": the tileset table has no tile \"" + std::string(k) + "\"");
  if (errors.size() != before) return false;

  const int W = src.width, H = src.height;
  const uint64_t seed = src.hasSeed ? src.seed : nameSeed(src.name);
  out = BuiltMap{src.name, src.look, W, H, {}, src.spots};

  // Kinds per layer cell, before the rules pick tiles.
  std::map<std::string, std::vector<std::string>> kinds;
  auto grid = [&](const std::string& name) -> std::vector<std::string>& {
    auto& g = kinds[name];
    if (g.empty()) g.assign(size_t(W * H), "");
    return g;
  };
  for (const auto& layer : src.layers) {
    const bool ground = layer.name == "terreno";
    auto& cells = grid(layer.name);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W && x < int(layer.rows[size_t(y)].size()); ++x) {
        const char c = layer.rows[size_t(y)][size_t(x)];
        std::string kind;
        if (auto it = src.legend.find(c); it != src.legend.end()) {
          kind = it->second;
        } else if (isSpotChar(c)) {
          out.spots.push_back({std::string(1, c), x + 1.0, y + 1.0});
          kind = "background";
        } else {
          errors.push_back(f + ":" + std::to_string(layer.firstLine + y) + ": column " + std::to_string(x + 1) +
                           ": unknown legend character '" + std::string(1, c) + "' in layer " + layer.name);
          continue;
        }
        if (kind == "background") kind = ground ? "floor" : "";
        if (kind == "empty") kind = "";
        const size_t i = size_t(y * W + x);
        if (ground && standsOnFloor(kind, table)) {
          auto& walls = grid("paredes");
          if (walls[i].empty()) walls[i] = kind;
          kind = "floor";
        } else if (!ground && layer.name == "paredes" && kind.empty()) {
          continue;  // keep what the plan put there
        }
        cells[i] = kind;
      }
  }
  if (errors.size() != before) return false;
  grid("paredes");
  grid("objetos");
  grid("objetosSuperioresHeroe");

  const auto& walls = kinds["paredes"];
  auto wallAt = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= W || y >= H) return false;
    return isWallKind(walls[size_t(y * W + x)]);
  };
  auto kindAt = [&](const std::vector<std::string>& g, int x, int y) -> std::string {
    if (x < 0 || y < 0 || x >= W || y >= H) return "";
    return g[size_t(y * W + x)];
  };
  auto pick = [&](const std::string& kind, const std::vector<std::string>& g, int x, int y) -> int {
    const double r = cellChance(seed, x, y, nameSeed(kind));
    if (kind == "floor") {
      if (wallAt(x, y - 1)) return table.id("floor_shadow");
      return table.id(r < 0.6 ? "floor1" : r < 0.85 ? "floor2" : "floor3");
    }
    if (kind == "path") return table.id(wallAt(x, y - 1) ? "path_shadow" : "path");
    if (kind == "grass") return table.id(r < 0.7 ? "grass" : "grass2");
    if (kind == "water") return table.id(r < 0.75 ? "water" : "water2");
    if (kind == "pit") return table.id(kindAt(g, x, y - 1) == "pit" ? "pit" : "pit_edge");
    if (kind == "wall") {
      // The front shows where the floor below meets the wall; the map's
      // bottom edge shows tops, as the wall goes on beyond it.
      const bool face = y + 1 < H && !wallAt(x, y + 1);
      if (face) return table.id(r < 0.8 ? "wall_face" : "wall_face2");
      return table.id(r < 0.85 ? "wall_top" : "wall_top2");
    }
    return table.id(kind);
  };
  auto emit = [&](const std::string& name) {
    BuiltLayer l{name, std::vector<int>(size_t(W * H), 0)};
    const auto& g = kinds[name];
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const std::string& k = g[size_t(y * W + x)];
        if (!k.empty()) l.gids[size_t(y * W + x)] = pick(k, g, x, y) + 1;  // firstgid 1
      }
    out.layers.push_back(std::move(l));
  };
  emit("terreno");
  emit("paredes");
  for (const auto& layer : src.layers) {
    bool game = false;
    for (const char* g : kGameLayers) game = game || layer.name == g;
    if (!game) emit(layer.name);
  }
  emit("objetos");
  emit("objetosSuperioresHeroe");
  for (const Spot& s : out.spots)
    if (s.x < 0.5 || s.y < 0.5 || s.x > W + 0.5 || s.y > H + 0.5)
      errors.push_back(f + ": spot " + s.name + " (" + std::to_string(s.x) + ", " + std::to_string(s.y) +
                       ") lies outside the map");
  return errors.size() == before;
}

std::string toTiledJson(const BuiltMap& map, const TilesetTable& table) {
  using nlohmann::json;
  const Look& look = table.looks.at(map.look);
  json layers = json::array();
  int id = 0;
  for (const auto& l : map.layers)
    layers.push_back({{"data", l.gids}, {"height", map.height}, {"id", ++id}, {"name", l.name}, {"opacity", 1},
                      {"type", "tilelayer"}, {"visible", true}, {"width", map.width}, {"x", 0}, {"y", 0}});
  int objectId = 0;
  if (!map.spots.empty()) {
    json objects = json::array();
    for (const Spot& s : map.spots)
      objects.push_back({{"height", 0}, {"id", ++objectId}, {"name", s.name}, {"point", true}, {"rotation", 0},
                         {"type", "spot"}, {"visible", true}, {"width", 0},
                         {"x", (s.x - 0.5) * kTile}, {"y", (s.y - 0.5) * kTile}});
    layers.push_back({{"draworder", "topdown"}, {"id", ++id}, {"name", "spots"}, {"objects", objects},
                      {"opacity", 1}, {"type", "objectgroup"}, {"visible", false}, {"x", 0}, {"y", 0}});
  }
  json tiles = json::array();
  for (const auto& t : table.tiles) {
    if (t.use != TileUse::Solid || t.id >= look.count) continue;
    tiles.push_back({{"id", t.id}, {"properties", json::array({{{"name", "collision"}, {"type", "bool"}, {"value", true}}})}});
  }
  const int rows = (look.count + look.columns - 1) / look.columns;
  json tileset = {{"columns", look.columns}, {"firstgid", 1}, {"image", "../" + look.image},
                  {"imageheight", rows * kTile}, {"imagewidth", look.columns * kTile}, {"margin", 0},
                  {"name", look.name}, {"spacing", 0}, {"tilecount", look.count}, {"tileheight", kTile},
                  {"tilewidth", kTile}, {"tiles", tiles}};
  json doc = {{"compressionlevel", -1}, {"height", map.height}, {"infinite", false}, {"layers", layers},
              {"nextlayerid", id + 1}, {"nextobjectid", objectId + 1}, {"orientation", "orthogonal"},
              {"renderorder", "right-down"}, {"tiledversion", "1.8.2"}, {"tileheight", kTile},
              {"tilesets", json::array({tileset})}, {"tilewidth", kTile}, {"type", "map"}, {"version", "1.8"},
              {"width", map.width}};
  return doc.dump(1) + "\n";
}

}  // namespace ostrevia::maps
