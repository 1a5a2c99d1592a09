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
};
[[noreturn]] inline void mapFail(std::string why) { throw MapFail{std::move(why)}; }

std::string textField(const nlohmann::json& j, const char* key);
// A number field, `fallback` when absent; not a finite number is refused.
float numberField(const nlohmann::json& j, const char* key, float fallback, const std::string& where);
// Tiled's property lists: [{"name": .., "type": .., "value": ..}], values as text.
std::map<std::string, std::string> properties(const nlohmann::json& owner);
bool asksForBody(const std::map<std::string, std::string>& props);
// "#rrggbb" or "#aarrggbb" (the alpha is not used).
Rgb colourField(const nlohmann::json& j, const char* key, const std::string& where);

// Records a feature that is read but not drawn, once per map.
void noteNotDrawn(MapData& m, const std::string& feature, const std::string& where);

// An object of an object layer; a wall among them goes to m.wallObjects, or
// to m.refusedWalls when it cannot be built as drawn. (ox, oy) is the
// layer's offset from the map.
MapObject readObject(const nlohmann::json& o, MapData& m, float ox, float oy, const std::string& layer);

}  // namespace pf::detail
