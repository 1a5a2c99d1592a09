// Tiled JSON maps: reading and checking (orthogonal, 32-pixel tiles).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tilemap_internal.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace pf::detail {
namespace {

struct Fail {
  std::string why;
};

[[noreturn]] void fail(std::string why) { throw Fail{std::move(why)}; }

json readJson(const fs::path& p, const std::string& label) {
  std::ifstream in(p, std::ios::binary);
  if (!in) fail(label + "cannot be opened");
  std::stringstream buf;
  buf << in.rdbuf();
  json j = json::parse(buf.str(), nullptr, false);
  if (j.is_discarded()) fail(label + "is not valid JSON");
  if (!j.is_object()) fail(label + "is not a JSON object");
  return j;
}

int intField(const json& j, const char* key, const std::string& where, bool required = true,
             int fallback = 0) {
  auto it = j.find(key);
  if (it == j.end()) {
    if (required) fail(where + "has no \"" + key + "\"");
    return fallback;
  }
  if (!it->is_number_integer()) fail(where + "\"" + key + "\" is not a whole number");
  const bool fits = it->is_number_unsigned()
                        ? it->get<unsigned long long>() <= unsigned(std::numeric_limits<int>::max())
                        : it->get<long long>() >= std::numeric_limits<int>::min() &&
                              it->get<long long>() <= std::numeric_limits<int>::max();
  if (!fits) fail(where + "\"" + key + "\" is out of range");
  return it->get<int>();
}

std::string textField(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string valueText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) {
    std::ostringstream out;
    out << v.get<double>();
    return out.str();
  }
  return v.dump();
}

// Tiled's property lists: [{"name": .., "type": .., "value": ..}].
std::map<std::string, std::string> properties(const json& owner) {
  std::map<std::string, std::string> out;
  auto it = owner.find("properties");
  if (it == owner.end() || !it->is_array()) return out;
  for (const auto& p : *it) {
    if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) continue;
    out[p["name"].get<std::string>()] = p.contains("value") ? valueText(p["value"]) : "";
  }
  return out;
}

bool asksForBody(const std::map<std::string, std::string>& props) {
  auto c = props.find("collision");
  if (c != props.end() && c->second == "true") return true;
  auto b = props.find("bodyType");
  return b != props.end() && b->second == "static";
}

// "../tilesets/a.png" beside `base`, kept inside `root`; the result is relative to root.
std::string resolveInside(const fs::path& base, const std::string& rel, const fs::path& root,
                          const std::string& what) {
  if (rel.empty()) fail(what + " has no file name");
  if (fs::path(rel).is_absolute()) fail(what + " \"" + rel + "\" must be a relative path");
  const fs::path full = (base / rel).lexically_normal();
  const fs::path inside = full.lexically_relative(root);
  if (inside.empty() || *inside.begin() == ".." || *inside.begin() == ".")
    fail(what + " \"" + rel + "\" is outside the asset folder");
  return inside.generic_string();
}

void readTileset(const json& ts, const fs::path& folder, const fs::path& root, TilesetData& out,
                 const std::string& where) {
  const int tw = intField(ts, "tilewidth", where), th = intField(ts, "tileheight", where);
  if (tw != 32 || th != 32)
    fail(where + "has tiles of " + std::to_string(tw) + "x" + std::to_string(th) +
         " (tiles must be 32x32)");
  out.tileCount = intField(ts, "tilecount", where);
  out.columns = intField(ts, "columns", where);
  out.margin = intField(ts, "margin", where, false, 0);
  out.spacing = intField(ts, "spacing", where, false, 0);
  if (out.tileCount <= 0 || out.columns <= 0) fail(where + "has no tiles");
  if (out.margin < 0) fail(where + "\"margin\" is negative");
  if (out.spacing < 0) fail(where + "\"spacing\" is negative");
  if (!ts.contains("image") || !ts["image"].is_string())
    fail(where + "has no \"image\" (image-collection tilesets are not supported)");
  out.image = resolveInside(folder, ts["image"].get<std::string>(), root, where + "image");
  out.imagePath = (root / out.image).string();
  out.wall.assign(static_cast<std::size_t>(out.tileCount), false);
  auto tiles = ts.find("tiles");
  if (tiles == ts.end() || !tiles->is_array()) return;
  for (const auto& t : *tiles) {
    if (!t.is_object() || !t.contains("id") || !t["id"].is_number_integer()) continue;
    const int id = t["id"].get<int>();
    if (id < 0 || id >= out.tileCount) fail(where + "describes tile " + std::to_string(id) + ", beyond its tilecount");
    out.wall[static_cast<std::size_t>(id)] = asksForBody(properties(t));
  }
}

// Wall objects become physics bodies; Box2D aborts on shapes far beyond any map.
constexpr float kMaxWallPx = 1 << 20;

MapObject readObject(const json& o, const std::string& where) {
  MapObject m;
  m.name = textField(o, "name");
  m.type = textField(o, "type");
  if (m.type.empty()) m.type = textField(o, "class");   // Tiled 1.9 and later
  for (auto [key, field] : {std::pair{"x", &m.x}, {"y", &m.y}, {"width", &m.width}, {"height", &m.height}}) {
    auto it = o.find(key);
    if (it != o.end() && it->is_number()) *field = it->get<float>();
    if (!std::isfinite(*field)) fail(where + "object \"" + m.name + "\" has \"" + key + "\" out of range");
  }
  m.properties = properties(o);
  if (asksForBody(m.properties))
    for (float v : {m.x, m.y, m.width, m.height})
      if (std::fabs(v) > kMaxWallPx)
        fail(where + "wall object \"" + m.name + "\" is too far out or too big (" +
             std::to_string(int(kMaxWallPx)) + " pixels at most)");
  return m;
}

void readLayer(const json& l, MapData& m, const std::string& where) {
  LayerData layer;
  layer.name = textField(l, "name");
  const std::string type = textField(l, "type");
  if (auto v = l.find("visible"); v != l.end() && v->is_boolean()) layer.visible = v->get<bool>();
  if (auto o = l.find("opacity"); o != l.end() && o->is_number()) layer.opacity = o->get<float>();
  if (type == "tilelayer") {
    layer.isTiles = true;
    if (l.contains("encoding") && textField(l, "encoding") != "csv")
      fail(where + "has encoded data (save the map with the CSV layer format)");
    auto data = l.find("data");
    if (data == l.end() || !data->is_array()) fail(where + "has no \"data\" array");
    const std::size_t want = static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height);
    if (data->size() != want)
      fail(where + "has " + std::to_string(data->size()) + " tiles, the map needs " + std::to_string(want));
    layer.gids.reserve(want);
    for (const auto& g : *data) {
      if (!g.is_number_unsigned() && !(g.is_number_integer() && g.get<long long>() >= 0))
        fail(where + "has a tile that is not a tile id");
      const unsigned long long raw = g.get<unsigned long long>();
      if (raw > 0xFFFFFFFFull) fail(where + "has a tile id out of range");
      const auto gid = static_cast<std::uint32_t>(raw);
      if ((gid & kGidMask) != 0 && tilesetOf(m, gid & kGidMask) < 0)
        fail(where + "uses tile " + std::to_string(gid & kGidMask) + ", which is in no tileset");
      layer.gids.push_back(gid);
    }
  } else if (type == "objectgroup") {
    if (auto objs = l.find("objects"); objs != l.end() && objs->is_array())
      for (const auto& o : *objs) {
        if (!o.is_object()) continue;
        layer.objects.push_back(readObject(o, where));
        if (asksForBody(layer.objects.back().properties)) m.wallObjects.push_back(layer.objects.back());
      }
  }
  // Image and group layers become empty layers: drawn as nothing, still found by name.
  m.layers.push_back(std::move(layer));
}

}  // namespace

int tilesetOf(const MapData& m, std::uint32_t gid) {
  for (int i = static_cast<int>(m.tilesets.size()) - 1; i >= 0; --i) {
    const TilesetData& t = m.tilesets[static_cast<std::size_t>(i)];
    if (gid >= static_cast<std::uint32_t>(t.firstGid))
      return gid < static_cast<long long>(t.firstGid) + t.tileCount ? i : -1;
  }
  return -1;
}

std::unique_ptr<MapData> parseMapFile(const std::string& mapPath, const std::string& rootDir,
                                      std::string* why) {
  try {
    const fs::path file = fs::absolute(mapPath).lexically_normal();
    const fs::path folder = file.parent_path();
    const fs::path root = fs::absolute(rootDir).lexically_normal();
    if (!fs::exists(file)) fail("file not found");
    json j = readJson(file, "");
    auto m = std::make_unique<MapData>();
    if (j.value("infinite", false)) fail("infinite maps are not supported");
    if (j.contains("orientation") && textField(j, "orientation") != "orthogonal")
      fail("orientation \"" + textField(j, "orientation") + "\" (only orthogonal maps)");
    const int tw = intField(j, "tilewidth", ""), th = intField(j, "tileheight", "");
    if (tw != 32 || th != 32)
      fail("tile size " + std::to_string(tw) + "x" + std::to_string(th) + " (tiles must be 32x32)");
    m->width = intField(j, "width", "");
    m->height = intField(j, "height", "");
    if (m->width <= 0 || m->height <= 0 || m->width > 4096 || m->height > 4096)
      fail("map size " + std::to_string(m->width) + "x" + std::to_string(m->height) + " is not usable");

    if (auto sets = j.find("tilesets"); sets != j.end()) {
      if (!sets->is_array()) fail("\"tilesets\" is not an array");
      for (const auto& ts : *sets) {
        if (!ts.is_object()) fail("a tileset is not an object");
        TilesetData t;
        t.firstGid = intField(ts, "firstgid", "a tileset ");
        if (t.firstGid < 1) fail("a tileset has firstgid below 1");
        const std::string where = "tileset " + std::to_string(t.firstGid) + " ";
        if (ts.contains("source")) {
          const std::string src = resolveInside(folder, textField(ts, "source"), root, where + "source");
          const fs::path srcPath = root / src;
          json ext = readJson(srcPath, "tileset " + src + " ");
          readTileset(ext, srcPath.parent_path(), root, t, "tileset " + src + " ");
        } else {
          readTileset(ts, folder, root, t, where);
        }
        m->tilesets.push_back(std::move(t));
      }
      std::sort(m->tilesets.begin(), m->tilesets.end(),
                [](const TilesetData& a, const TilesetData& b) { return a.firstGid < b.firstGid; });
    }

    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array()) fail("no \"layers\" array");
    for (const auto& l : *layers) {
      if (!l.is_object()) fail("a layer is not an object");
      readLayer(l, *m, "layer \"" + textField(l, "name") + "\" ");
    }
    return m;
  } catch (const Fail& f) {
    if (why) *why = f.why;
  } catch (const std::exception& e) {
    if (why) *why = std::string("unreadable map (") + e.what() + ")";
  }
  return nullptr;
}

}  // namespace pf::detail
