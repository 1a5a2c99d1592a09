// Tiled JSON maps: reading and checking (orthogonal, 32-pixel tiles).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>

#include "regular_file.h"
#include "tilemap_decode.h"
#include "tilemap_json.h"
#include "tilemap_tsx.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace pf::detail {

// Turns a Tiled JSON map into a MapData, or into a reason for refusing it. parseMapFile checks the
// map's header and cell count, then reads the tilesets, sorts them by first gid, reads the layers
// and last resolves the image layers' paths. The order matters: readTileData looks tile ids up
// through tilesetOf, which needs the tilesets loaded and sorted. Helpers don't return errors; they
// call mapFail or mapUnsupported, and parseMapFile catches the exception and returns null.
// Features that are only left out of the drawing are gathered in notDrawn instead.
std::string textField(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing key gives the fallback, but a present key of the wrong type fails the map. The range
// is tested on the double, before the narrowing to float.
float numberField(const json& j, const char* key, float fallback, const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) mapFail(where + "\"" + key + "\" is not a number");
  const double v = it->get<double>();
  if (!std::isfinite(v) || std::fabs(v) > 1e9) mapFail(where + "\"" + key + "\" is out of range");
  return float(v);
}

namespace {

// Gives one text form to a property value of any JSON type, so that asksForBody matches both the
// boolean true and the string "true".
std::string valueText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  // Integers must come before the general number branch: is_number is true for them too, and the
  // stream's six digits would turn 12345678 into 1.23457e+07.
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) {
    std::ostringstream out;
    out << v.get<double>();
    return out.str();
  }
  return v.dump();
}

}  // namespace

// Entries without a string name are skipped, a missing value becomes empty text, and of two
// properties with the same name the later one wins. Without a "properties" array the result is
// empty.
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

// Either property is enough by itself. The comparison is exact, so "True" does not count.
bool asksForBody(const std::map<std::string, std::string>& props) {
  auto c = props.find("collision");
  if (c != props.end() && c->second == "true") return true;
  auto b = props.find("bodyType");
  return b != props.end() && b->second == "static";
}

// Takes six or eight hex digits, with or without a leading '#'; anything else fails the map, a
// missing or non-string value included.
Rgb colourField(const json& j, const char* key, const std::string& where) {
  std::string s = textField(j, key);
  if (!s.empty() && s[0] == '#') s.erase(0, 1);
  const bool hex = (s.size() == 6 || s.size() == 8) &&
                   std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  if (!hex) mapFail(where + "\"" + key + "\" \"" + textField(j, key) + "\" is not a colour");
  // The last six digits are the colour, so the leading pair of an eight-digit value is dropped:
  // "#80ff8000" is read as ff8000, which gives 255, 128, 0. The digit check above means stoul
  // cannot throw here.
  const unsigned long v = std::stoul(s.substr(s.size() - 6), nullptr, 16);
  return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

// Keeps one entry for each feature, naming the first place it was met: with tint noted for one
// layer, a second tinted layer adds nothing. The " (" in the prefix test stops a feature from
// matching a longer name that starts the same way.
void noteNotDrawn(MapData& m, const std::string& feature, const std::string& where, const std::string& leftOut) {
  for (const auto& n : m.notDrawn)
    if (n.rfind(feature + " (", 0) == 0) return;
  m.notDrawn.push_back(feature + " (" + where + ")" + (leftOut.empty() ? "" : ": " + leftOut));
}

namespace {

// Far beyond the largest map the caps allow (2,097,152 cells of CSV).
constexpr std::uintmax_t kMaxJsonBytes = 64u << 20;

// Returns a JSON object or does not return, so callers can look keys up at once. The label leads
// each message and brings its own trailing space.
json readJson(const fs::path& p, const std::string& label, const char* what) {
  std::string why;
  const auto text = readAssetFile(p.string(), kMaxJsonBytes, what, &why);
  if (!text) mapFail(label + why);
  // The false turns parse exceptions off: bad syntax comes back as a discarded value, which gets
  // its own message below.
  json j = json::parse(*text, nullptr, false);
  if (j.is_discarded()) mapFail(label + "is not valid JSON");
  if (!j.is_object()) mapFail(label + "is not a JSON object");
  return j;
}

int intField(const json& j, const char* key, const std::string& where, bool required = true,
             int fallback = 0) {
  auto it = j.find(key);
  if (it == j.end()) {
    if (required) mapFail(where + "has no \"" + key + "\"");
    return fallback;
  }
  // A number written as 32.0 is a float to the JSON library and is refused here, even though its
  // value is whole.
  if (!it->is_number_integer()) mapFail(where + "\"" + key + "\" is not a whole number");
  // The range is checked on the wide value because get<int> would cut it silently: 4294967328
  // would come out as 32. Unsigned values are tested apart, since a very large one would turn
  // negative as a long long.
  const bool fits = it->is_number_unsigned()
                        ? it->get<unsigned long long>() <= unsigned(std::numeric_limits<int>::max())
                        : it->get<long long>() >= std::numeric_limits<int>::min() &&
                              it->get<long long>() <= std::numeric_limits<int>::max();
  if (!fits) mapFail(where + "\"" + key + "\" is out of range");
  return it->get<int>();
}

bool isTrue(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

// "../tilesets/a.png" beside `base`, kept inside `root`; the result is relative to root.
std::string resolveInside(const fs::path& base, const std::string& rel, const fs::path& root,
                          const std::string& what) {
  if (rel.empty()) mapFail(what + " has no file name");
  if (fs::path(rel).is_absolute()) mapFail(what + " \"" + rel + "\" must be a relative path");
  // With root /g/assets and base /g/assets/maps, "../tilesets/a.png" normalises to
  // /g/assets/tilesets/a.png and gives "tilesets/a.png". "../../a.png" gives /g/a.png, whose path
  // from root starts with ".." and is refused.
  const fs::path full = (base / rel).lexically_normal();
  const fs::path inside = full.lexically_relative(root);
  // Empty means no relative path exists between the two, and "." means the name leads to the root
  // folder itself, which is no file.
  if (inside.empty() || *inside.begin() == ".." || *inside.begin() == ".")
    mapFail(what + " \"" + rel + "\" is outside the asset folder");
  return inside.generic_string();
}

// Where a tile object's (x, y) sits on its image, by the tileset's
// "objectalignment" (orthogonal maps: bottom-left unless told otherwise).
struct Alignment {
  // x and y are fractions of the image size, from the left and from the top: 0, 1 is the
  // bottom-left corner and 0.5, 0.5 the centre.
  const char* name;
  float x, y;
};
// The empty name serves tilesets without the key, for which textField returns "".
constexpr Alignment kAlignments[] = {
    {"", 0, 1},        {"unspecified", 0, 1}, {"bottomleft", 0, 1}, {"bottom", 0.5f, 1},
    {"bottomright", 1, 1}, {"left", 0, 0.5f},  {"center", 0.5f, 0.5f}, {"right", 1, 0.5f},
    {"topleft", 0, 0}, {"top", 0.5f, 0},       {"topright", 1, 0},
};

// Whether a tileset is a collection of images, one per tile, rather than
// tiles cut from one image.
bool isImageCollection(const json& ts) {
  // An image on the tileset itself settles the question, whatever its tiles or columns say.
  if (ts.contains("image")) return false;
  auto tiles = ts.find("tiles");
  if (tiles != ts.end() && tiles->is_array())
    for (const auto& t : *tiles)
      if (t.is_object() && t.contains("image")) return true;
  // Zero columns also marks a collection that has no tile images yet. With other column counts the
  // answer is false, and readTileset later reports the missing image.
  auto columns = ts.find("columns");
  return columns != ts.end() && columns->is_number_integer() && columns->get<long long>() == 0;
}

// `file`: the external tileset it was read from, if any.
void readTileset(const json& ts, const fs::path& folder, const fs::path& root, TilesetData& out,
                 MapData& m, const std::string& file) {
  out.name = textField(ts, "name");
  const std::string named = out.label();
  // Ends in a space so that each message can be appended directly; for an external tileset it
  // names the file too.
  const std::string where = named + (file.empty() ? "" : " (" + file + ")") + " ";
  if (isImageCollection(ts))
    mapUnsupported(where + "is an image collection (a separate image for each tile): the game draws only "
                           "tilesets cut from one image");
  const int tw = intField(ts, "tilewidth", where), th = intField(ts, "tileheight", where);
  if (tw != 32 || th != 32)
    mapUnsupported(where + "has tiles of " + std::to_string(tw) + "x" + std::to_string(th) +
                   ": the game takes only tiles of 32x32");
  out.tileCount = intField(ts, "tilecount", where);
  out.columns = intField(ts, "columns", where);
  out.margin = intField(ts, "margin", where, false, 0);
  out.spacing = intField(ts, "spacing", where, false, 0);
  // Comes before the general test below, which would also catch a zero count but could not tell
  // the user about the lost image.
  if (out.tileCount == 0 && ts.contains("image") && ts["image"].is_string())
    mapFail(where + "has no tiles: its image \"" + ts["image"].get<std::string>() +
            "\" was missing when the map was saved (Tiled saved it with tilecount 0)");
  if (out.tileCount <= 0 || out.columns <= 0) mapFail(where + "has no tiles");
  // The cap must hold before the wall flags are allocated, as their number is tileCount.
  if (out.tileCount > kMaxTileCount)
    mapFail(where + "\"tilecount\" " + std::to_string(out.tileCount) + " is too large (" +
            std::to_string(kMaxTileCount) + " at most)");
  if (out.margin < 0) mapFail(where + "\"margin\" is negative");
  if (out.spacing < 0) mapFail(where + "\"spacing\" is negative");
  if (!ts.contains("image") || !ts["image"].is_string()) mapFail(where + "has no \"image\"");
  // The path is relative to the file that names it: folder is the tileset's own folder when
  // external, and the map's when embedded. out.image is kept relative to root, and imagePath adds
  // root again for opening the file.
  out.image = resolveInside(folder, ts["image"].get<std::string>(), root, where + "image");
  out.imagePath = (root / out.image).string();
  if (ts.contains("transparentcolor")) out.transparent = colourField(ts, "transparentcolor", where);
  const std::string align = textField(ts, "objectalignment");
  const auto a = std::find_if(std::begin(kAlignments), std::end(kAlignments),
                              [&](const Alignment& k) { return align == k.name; });
  if (a == std::end(kAlignments)) mapFail(where + "\"objectalignment\" \"" + align + "\" is unknown");
  out.alignX = a->x;
  out.alignY = a->y;
  if (auto off = ts.find("tileoffset"); off != ts.end() && off->is_object() &&
                                        (off->value("x", 0) != 0 || off->value("y", 0) != 0))
    noteNotDrawn(m, "tile offset", named, "its tiles are drawn at their cells, not shifted");
  // One flag for each tile, indexed by the tile's id within this tileset, not by its gid. Tiles
  // that the list below does not describe stay false.
  out.wall.assign(static_cast<std::size_t>(out.tileCount), false);
  auto tiles = ts.find("tiles");
  if (tiles == ts.end() || !tiles->is_array()) return;
  for (const auto& t : *tiles) {
    if (!t.is_object() || !t.contains("id") || !t["id"].is_number_integer()) continue;
    const long long id = t["id"].get<long long>();
    // The id is used as an index into wall just below, so it has to lie in 0 to tileCount - 1.
    if (id < 0 || id >= out.tileCount)
      mapFail(where + "describes tile " + std::to_string(id) + ", beyond its tilecount");
    out.wall[static_cast<std::size_t>(id)] = asksForBody(properties(t));
    if (auto an = t.find("animation"); an != t.end() && an->is_array() && !an->empty())
      noteNotDrawn(m, "tile animation", named, "its tiles show their own frame only");
  }
}

// An external tileset: .tsx (XML) or JSON, read into the JSON form.
json readExternalTileset(const fs::path& p, const std::string& label) {
  // The extension is lowered so that ".TSX" is read as XML too; all other extensions are taken as
  // JSON.
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (ext != ".tsx") return readJson(p, label, "tileset");
  json j;
  std::string why;
  if (!readTsx(p.string(), j, &why)) mapFail(label + why);
  return j;
}

// Width x height x tile layers, before a layer's data is looked at.
long long countTileLayers(const json& layers) {
  long long n = 0;
  // A value that is not an array counts as zero here, and readLayer reports it with the group's
  // name. Groups are counted through: two tile layers beside a group holding one more give 3.
  if (!layers.is_array()) return 0;
  for (const auto& l : layers) {
    if (!l.is_object()) continue;
    const std::string type = textField(l, "type");
    if (type == "tilelayer") ++n;
    if (type == "group")
      if (auto kids = l.find("layers"); kids != l.end()) n += countTileLayers(*kids);
  }
  return n;
}

void readTileData(const json& l, LayerData& layer, MapData& m, const std::string& where) {
  // Both sides are widened before they are multiplied. Either encoding is held to this number of
  // cells.
  const std::size_t want = static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height);
  auto data = l.find("data");
  if (l.contains("chunks")) mapUnsupported(where + "is in chunks (untick \"Infinite\" in the map properties)");
  const std::string encoding = textField(l, "encoding");
  if (encoding == "base64") {
    if (data == l.end() || !data->is_string()) mapFail(where + "has no base64 \"data\" text");
    std::string why;
    const std::string compression = textField(l, "compression");
    if (!decodeLayerData(data->get<std::string>(), compression, want, layer.gids, &why)) {
      // The same failure is sorted by cause: with no compression, zlib or gzip the data itself is
      // bad, while another compression makes the map unsupported rather than broken.
      if (compression.empty() || compression == "zlib" || compression == "gzip") mapFail(where + why);
      mapUnsupported(where + why);   // zstd and the like
    }
  } else if (encoding.empty() || encoding == "csv") {
    if (data == l.end() || !data->is_array()) mapFail(where + "has no \"data\" array");
    if (data->size() != want)
      mapFail(where + "has " + std::to_string(data->size()) + " tiles, the map needs " + std::to_string(want));
    layer.gids.reserve(want);
    for (const auto& g : *data) {
      // Accepts whole numbers from zero up, whether the library stores them as signed or unsigned.
      if (!g.is_number_unsigned() && !(g.is_number_integer() && g.get<long long>() >= 0))
        mapFail(where + "has a tile that is not a tile id");
      const unsigned long long raw = g.get<unsigned long long>();
      // The limit is the full 32 bits, not the largest tile id, because the high bits carry the
      // flip flags.
      if (raw > 0xFFFFFFFFull) mapFail(where + "has a tile id out of range");
      layer.gids.push_back(static_cast<std::uint32_t>(raw));
    }
  } else {
    mapUnsupported(where + "has data in \"" + encoding + "\" (save the map with CSV or base64 layer data)");
  }
  bool hex = false;
  // Runs on the ids from both encodings. The flags are masked off first; what is left is 0 for an
  // empty cell, which needs no tileset, and any other id must belong to one.
  for (const std::uint32_t gid : layer.gids) {
    if ((gid & kGidMask) != 0 && tilesetOf(m, gid & kGidMask) < 0)
      mapFail(where + "uses tile " + std::to_string(gid & kGidMask) + ", which is in no tileset");
    hex = hex || (gid & kFlipHex);
  }
  if (hex) noteNotDrawn(m, "hexagonal 120-degree turn", "layer \"" + layer.name + "\"", kHexLeftOut);
}

// One layer (and, for a group, the layers in it). (ox, oy): the parent's
// offset from the map, for the wall bodies of object layers.
void readLayer(const json& l, MapData& m, std::vector<LayerData>& into, float ox, float oy, int depth) {
  LayerData layer;
  layer.name = textField(l, "name");
  const std::string where = "layer \"" + layer.name + "\" ";
  const std::string named = "layer \"" + layer.name + "\"";
  const std::string type = textField(l, "type");
  if (auto v = l.find("visible"); v != l.end() && v->is_boolean()) layer.visible = v->get<bool>();
  // An opacity out of range is clamped, not refused: 1.5 becomes 1.
  layer.opacity = std::clamp(numberField(l, "opacity", 1, where), 0.0f, 1.0f);
  layer.offsetX = numberField(l, "offsetx", 0, where);
  layer.offsetY = numberField(l, "offsety", 0, where);
  if (numberField(l, "parallaxx", 1, where) != 1 || numberField(l, "parallaxy", 1, where) != 1)
    noteNotDrawn(m, "parallax", named, "the layer scrolls with the map");
  if (l.contains("tintcolor")) noteNotDrawn(m, "tint colour", named, "the layer is drawn untinted");
  if (type == "tilelayer") {
    layer.kind = LayerKind::Tiles;
    readTileData(l, layer, m, where);
  } else if (type == "objectgroup") {
    layer.kind = LayerKind::Objects;
    // A missing draw order counts as top-down; only "index" turns it off.
    layer.topDown = textField(l, "draworder") != "index";
    // Objects get the sum of the parents' offsets and this layer's own. Entries that are not
    // objects are skipped.
    if (auto objs = l.find("objects"); objs != l.end() && objs->is_array())
      for (const auto& o : *objs)
        if (o.is_object())
          layer.objects.push_back(readObject(o, m, ox + layer.offsetX, oy + layer.offsetY, layer.name));
  } else if (type == "imagelayer") {
    layer.kind = LayerKind::Image;
    if (isTrue(l, "repeatx") || isTrue(l, "repeaty")) noteNotDrawn(m, "image repeat", named, "the image is drawn once");
    const std::string image = textField(l, "image");
    if (!image.empty()) {   // Tiled saves an image layer without an image as ""
      // Still the path as the map wrote it; resolveImages replaces it once all layers are read.
      layer.image = image;
      if (l.contains("transparentcolor")) layer.transparent = colourField(l, "transparentcolor", where);
    }
  } else if (type == "group") {
    layer.kind = LayerKind::Group;
    // The top level has depth 0, so groups at depths 0 to 15 pass and one inside the sixteenth is
    // refused. This also bounds the recursion.
    if (depth >= 16) mapUnsupported(where + "is a group nested more than 16 deep");
    if (auto kids = l.find("layers"); kids != l.end()) {
      if (!kids->is_array()) mapFail(where + "\"layers\" is not an array");
      for (const auto& k : *kids) {
        if (!k.is_object()) mapFail(where + "holds a layer that is not an object");
        // Offsets add up on the way down: a group at x 32 inside one at x 10 passes 42 to its
        // layers. The children go into this layer's own list, not into the caller's.
        readLayer(k, m, layer.children, ox + layer.offsetX, oy + layer.offsetY, depth + 1);
      }
    }
  } else {
    noteNotDrawn(m, "layer type \"" + type + "\"", named);   // found by name, drawn as nothing
  }
  // Added last, when its children are complete, so they move along with it. Layers keep the order
  // of the file.
  into.push_back(std::move(layer));
}

// Image layers' files, resolved like tileset images (relative to the map).
void resolveImages(std::vector<LayerData>& layers, const fs::path& folder, const fs::path& root) {
  // Replaces each path relative to the map with one relative to root, in place. It must run just
  // once, since a second pass would resolve the new path from the map's folder again.
  for (LayerData& l : layers) {
    if (!l.image.empty()) {
      l.image = resolveInside(folder, l.image, root, "layer \"" + l.name + "\" image");
      l.imagePath = (root / l.image).string();
    }
    resolveImages(l.children, folder, root);
  }
}

}  // namespace

// Needs the tilesets in rising firstGid order and a gid without flip flags. Searching from the
// end, the first set that starts at or below the gid decides. With sets at 1 (50 tiles) and 101
// (20 tiles), gid 105 gives index 1, while 60 and 121 give -1.
int tilesetOf(const MapData& m, std::uint32_t gid) {
  for (int i = static_cast<int>(m.tilesets.size()) - 1; i >= 0; --i) {
    const TilesetData& t = m.tilesets[static_cast<std::size_t>(i)];
    // The sum is made as a long long, so a firstGid near the top of the int range does not
    // overflow.
    if (gid >= static_cast<std::uint32_t>(t.firstGid))
      return gid < static_cast<long long>(t.firstGid) + t.tileCount ? i : -1;
  }
  return -1;
}

// On failure returns null and fills *why; both out pointers may be null. *unsupported tells a map
// that uses something the game does not take from one that is broken or unreadable.
std::unique_ptr<MapData> parseMapFile(const std::string& mapPath, const std::string& rootDir,
                                      std::string* why, bool* unsupported) {
  if (unsupported) *unsupported = false;
  try {
    const fs::path file = fs::absolute(mapPath).lexically_normal();
    const fs::path folder = file.parent_path();
    // Made absolute and normal like the map's path, because resolveInside compares the two as
    // text.
    const fs::path root = fs::absolute(rootDir).lexically_normal();
    if (!fs::exists(file)) mapFail("file not found");
    json j = readJson(file, "", "map");
    auto m = std::make_unique<MapData>();
    if (j.value("infinite", false))
      mapUnsupported("infinite maps are not supported (untick \"Infinite\" in the map properties)");
    // A map without an orientation is accepted as orthogonal.
    if (j.contains("orientation") && textField(j, "orientation") != "orthogonal")
      mapUnsupported("orientation \"" + textField(j, "orientation") + "\" (only orthogonal maps)");
    const int tw = intField(j, "tilewidth", ""), th = intField(j, "tileheight", "");
    if (tw != 32 || th != 32)
      mapUnsupported("tile size " + std::to_string(tw) + "x" + std::to_string(th) + " (tiles must be 32x32)");
    m->width = intField(j, "width", "");
    m->height = intField(j, "height", "");
    if (m->width <= 0 || m->height <= 0)
      mapFail("map size " + std::to_string(m->width) + "x" + std::to_string(m->height) + " is not usable");
    for (auto [what, n] : {std::pair{"width", m->width}, {"height", m->height}})
      if (n > kMaxMapSide)
        mapUnsupported(std::string("map ") + what + " " + std::to_string(n) + " tiles is too large (" +
                std::to_string(kMaxMapSide) + " at most)");
    auto layers = j.find("layers");
    if (layers == j.end() || !layers->is_array()) mapFail("no \"layers\" array");
    const long long tileLayers = countTileLayers(*layers);
    // Checked before any layer is read, so an oversized map is refused before its cells are
    // copied. For example, 500x400 in 3 tile layers makes 600,000 cells.
    const long long cells = (long long)m->width * m->height * tileLayers;
    if (cells > kMaxMapCells)
      mapUnsupported("map of " + std::to_string(m->width) + "x" + std::to_string(m->height) + " tiles in " +
              std::to_string(tileLayers) + (tileLayers == 1 ? " tile layer" : " tile layers") + " has " + std::to_string(cells) + " cells, too many (" +
              std::to_string(kMaxMapCells) + " at most)");
    if (j.contains("backgroundcolor")) noteNotDrawn(*m, "background colour", "map");

    if (auto sets = j.find("tilesets"); sets != j.end()) {
      if (!sets->is_array()) mapFail("\"tilesets\" is not an array");
      for (const auto& ts : *sets) {
        if (!ts.is_object()) mapFail("a tileset is not an object");
        TilesetData t;
        t.firstGid = intField(ts, "firstgid", "a tileset ");
        // Gid 0 stands for an empty cell, so the first usable id is 1; tilesetOf also relies on
        // this when it casts firstGid to unsigned.
        if (t.firstGid < 1) mapFail("a tileset has firstgid below 1");
        if (ts.contains("source")) {
          const std::string src = resolveInside(folder, textField(ts, "source"), root,
                                                "tileset with first gid " + std::to_string(t.firstGid) + " source");
          const fs::path srcPath = root / src;
          const std::string label = "tileset " + src + " ";
          if (!fs::exists(srcPath)) mapFail(label + "not found");
          m->tilesetFiles.push_back(srcPath.string());
          readTileset(readExternalTileset(srcPath, label), srcPath.parent_path(), root, t, *m, src);
        } else {
          readTileset(ts, folder, root, t, *m, "");
        }
        m->tilesets.push_back(std::move(t));
      }
      // The file's order is not relied on. This must come before the layers are read, as tilesetOf
      // searches from the highest firstGid down.
      std::sort(m->tilesets.begin(), m->tilesets.end(),
                [](const TilesetData& a, const TilesetData& b) { return a.firstGid < b.firstGid; });
    }

    for (const auto& l : *layers) {
      if (!l.is_object()) mapFail("a layer is not an object");
      readLayer(l, *m, m->layers, 0, 0, 0);
    }
    resolveImages(m->layers, folder, root);
    return m;
  } catch (const MapFail& f) {
    if (why) *why = f.why;
    if (unsupported) *unsupported = f.unsupported;
  } catch (const std::exception& e) {
    if (why) *why = std::string("unreadable map (") + e.what() + ")";
  }
  return nullptr;
}

}  // namespace pf::detail
