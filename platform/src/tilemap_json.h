// Helpers shared by the readers of a Tiled JSON map.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "tilemap_internal.h"

namespace pf::detail {

// A refusal while reading; parseMapFile turns it into its error.
struct MapFail {
  std::string why;
  bool unsupported = false;   // a valid Tiled map, in a form this loader does not take
};
[[noreturn]] inline void mapFail(std::string why) { throw MapFail{std::move(why)}; }
// The hexagonal maps' turn flag found on this orthogonal map's tiles.
inline constexpr const char* kHexLeftOut = "its tiles are drawn unturned";

[[noreturn]] inline void mapUnsupported(std::string why) { throw MapFail{std::move(why), true}; }

std::string textField(const nlohmann::json& j, const char* key);
// A number field, `fallback` when absent; not a finite number is refused.
float numberField(const nlohmann::json& j, const char* key, float fallback, const std::string& where);
// Tiled's property lists: [{"name": .., "type": .., "value": ..}], values as text.
std::map<std::string, std::string> properties(const nlohmann::json& owner);
bool asksForBody(const std::map<std::string, std::string>& props);
// "#rrggbb" or "#aarrggbb" (the alpha is not used).
Rgb colourField(const nlohmann::json& j, const char* key, const std::string& where);

// Records a feature that is read but not drawn, once per map: "parallax
// (layer "sky"): the layer scrolls with the map". `leftOut` says how what
// holds it is drawn instead; empty when nothing of it is drawn.
void noteNotDrawn(MapData& m, const std::string& feature, const std::string& where,
                  const std::string& leftOut = "");

// An object of an object layer; a wall among them goes to m.wallObjects, or
// to m.refusedWalls when it cannot be built as drawn. (ox, oy) is the
// layer's offset from the map.
MapObject readObject(const nlohmann::json& o, MapData& m, float ox, float oy, const std::string& layer);

}  // namespace pf::detail
