// External tilesets saved by the Tiled editor as .tsx (XML).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace pf::detail {

// Reads a .tsx file into the shape of a JSON tileset ("tilewidth", "image",
// "imagewidth", "transparentcolor", "tiles": [{"id", "properties",
// "animation"}], "tileoffset", "wangsets", ...), numbers as numbers, so that
// the JSON tileset reader checks both alike. On failure returns false and
// sets *why ("not well-formed (invalid token) at line 7" and the like).
bool readTsx(const std::string& path, nlohmann::json& out, std::string* why);

}  // namespace pf::detail
