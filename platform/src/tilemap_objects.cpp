// Objects of a Tiled map's object layers, and the wall bodies they ask for.
#include <cmath>
#include <sstream>

#include "tilemap_json.h"

namespace pf::detail {

using nlohmann::json;

namespace {

// Box2D aborts on shapes far beyond any map.
constexpr float kMaxWallPx = 1 << 20;

const char* shapeName(MapShape s) {
  switch (s) {
    case MapShape::Ellipse: return "ellipse";
    case MapShape::Point: return "point";
    case MapShape::Polygon: return "polygon";
    case MapShape::Polyline: return "polyline";
    case MapShape::Text: return "text";
    case MapShape::Rectangle: break;
  }
  return "rectangle";
}

// The first match wins. Ellipse and point need a true boolean, the other keys need only be
// present, and an object with none of them, such as a plain tile object, is a rectangle.
MapShape shapeOf(const json& o) {
  auto flag = [&](const char* key) { auto it = o.find(key); return it != o.end() && it->is_boolean() && it->get<bool>(); };
  if (flag("ellipse")) return MapShape::Ellipse;
  if (flag("point")) return MapShape::Point;
  if (o.contains("polygon")) return MapShape::Polygon;
  if (o.contains("polyline")) return MapShape::Polyline;
  if (o.contains("text")) return MapShape::Text;
  return MapShape::Rectangle;
}

// A stream drops trailing zeros: 45 reads "45", where std::to_string would give "45.000000".
std::string degrees(float r) {
  std::ostringstream s;
  s << r;
  return s.str();
}

// The box a wall object covers as Tiled draws it, or why it cannot be one.
// Quarter turns keep a rectangle axis-aligned, so those are built too.
bool wallBox(const MapObject& o, float ax, float ay, float ox, float oy, WallBox& box, std::string& why) {
  // Tested before the size, so that a point is reported as a point and not as having no size.
  if (o.shape != MapShape::Rectangle) {
    why = shapeName(o.shape);
    return false;
  }
  if (o.width <= 0 || o.height <= 0) {
    why = "no size";
    return false;
  }
  float x0, y0, x1, y1;
  int q;
  if (!quarterTurnBox(o, ax, ay, x0, y0, x1, y1, q)) {
    why = "rotated " + degrees(o.rotation) + " degrees";
    return false;
  }
  // Turns the edges into a centre and size and adds the layer's offset: edges 32 and 96 with ox 16
  // give cx 80, w 64.
  box = {ox + (x0 + x1) * 0.5f, oy + (y0 + y1) * 0.5f, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

// Turns the box about the origin and moves it to (x, y) last. A 64 by 32 object at (100, 100),
// aligned (0, 1) and turned 90 degrees, starts as x 0..64, y -32..0, becomes x 0..32, y 0..64, and
// ends at x 100..132, y 100..164.
bool quarterTurnBox(const MapObject& o, float ax, float ay, float& x0, float& y0, float& x1, float& y1,
                    int& quarters) {
  const float turns = o.rotation / 90.0f;
  if (std::fabs(turns - std::round(turns)) > 1e-4f) return false;
  // % keeps the sign in C++, so 4 is added before the second one: -90 degrees is -1 and becomes 3,
  // 450 is 5 and becomes 1.
  quarters = ((int(std::lround(turns)) % 4) + 4) % 4;
  // Corners relative to (x, y), turned clockwise a quarter at a time (y down).
  x0 = -ax * o.width, y0 = -ay * o.height, x1 = x0 + o.width, y1 = y0 + o.height;
  for (int i = 0; i < quarters; ++i) {   // (x, y) -> (-y, x)
    // Negating y swaps its ends, so the new low x comes from the old high y. This keeps x0 <= x1
    // for the next turn.
    const float nx0 = -y1, nx1 = -y0;
    y0 = x0;
    y1 = x1;
    x0 = nx0;
    x1 = nx1;
  }
  x0 += o.x, x1 += o.x, y0 += o.y, y1 += o.y;
  return true;
}

// The tilesets must already be in `m`, since gids are looked up there. The returned object keeps
// its layer-relative position; ox and oy go only into the wall box.
MapObject readObject(const json& o, MapData& m, float ox, float oy, const std::string& layer) {
  const std::string where = "layer \"" + layer + "\" ";
  MapObject obj;
  obj.name = textField(o, "name");
  obj.type = textField(o, "type");
  if (obj.type.empty()) obj.type = textField(o, "class");   // Tiled 1.9 and later
  for (auto [key, field] : {std::pair{"x", &obj.x}, {"y", &obj.y}, {"width", &obj.width},
                            {"height", &obj.height}, {"rotation", &obj.rotation}}) {
    // An absent or non-numeric field keeps the default that MapObject gives it.
    auto it = o.find(key);
    if (it != o.end() && it->is_number()) *field = it->get<float>();
    if (!std::isfinite(*field)) mapFail(where + "object \"" + obj.name + "\" has \"" + key + "\" out of range");
  }
  if (auto v = o.find("visible"); v != o.end() && v->is_boolean()) obj.visible = v->get<bool>();
  obj.shape = shapeOf(o);
  obj.properties = properties(o);
  if (obj.shape == MapShape::Text) noteNotDrawn(m, "text objects", "layer \"" + layer + "\"");
  if (o.contains("template"))
    noteNotDrawn(m, "object templates", "layer \"" + layer + "\"", "its objects have only what the map itself gives them");

  const TilesetData* ts = nullptr;
  if (auto g = o.find("gid"); g != o.end()) {
    // Refuses negatives, fractions and anything above 32 bits before the value is narrowed below.
    if (!g->is_number_unsigned() || g->get<unsigned long long>() > 0xFFFFFFFFull)
      mapFail(where + "object \"" + obj.name + "\" has a \"gid\" that is not a tile id");
    const auto raw = g->get<std::uint32_t>();
    // The flags share the number with the id: 0x80000005 is tile 5 with flipX.
    obj.gid = raw & kGidMask;
    obj.flipX = raw & kFlipX;
    obj.flipY = raw & kFlipY;
    if (raw & kFlipHex) noteNotDrawn(m, "hexagonal 120-degree turn", "layer \"" + layer + "\"", kHexLeftOut);
    // A gid of 0 means no tile: the object is kept, without a tileset.
    const int t = obj.gid ? tilesetOf(m, obj.gid) : -1;
    if (obj.gid && t < 0)
      mapFail(where + "object \"" + obj.name + "\" uses tile " + std::to_string(obj.gid) + ", which is in no tileset");
    if (t >= 0) ts = &m.tilesets[std::size_t(t)];
  }

  // `wall` is indexed by local id: gid 105 in a tileset starting at 101 reads entry 4. Such a tile
  // makes the object a wall even when its own properties ask for nothing.
  const bool tileWall = ts && ts->wall[std::size_t(int(obj.gid) - ts->firstGid)];
  if (!asksForBody(obj.properties) && !tileWall) return obj;
  // Only walls are held to this limit, as other objects have returned above.
  for (float v : {obj.x, obj.y, obj.width, obj.height})
    if (std::fabs(v) > kMaxWallPx)
      mapFail(where + "wall object \"" + obj.name + "\" is too far out or too big (" +
              std::to_string(int(kMaxWallPx)) + " pixels at most)");
  WallBox box;
  std::string why;
  // A tile object's (x, y) sits at its tileset's alignment point, a plain rectangle's at its
  // top-left corner. With alignY 1, y 64 and height 32 cover 32..64. A refused wall does not stop
  // the load.
  if (wallBox(obj, ts ? ts->alignX : 0, ts ? ts->alignY : 0, ox, oy, box, why))
    m.wallObjects.push_back(box);
  else
    m.refusedWalls.push_back("wall object \"" + obj.name + "\" (" + why +
                             ") is not built: walls are unrotated rectangles or tiles");
  return obj;
}

}  // namespace pf::detail
