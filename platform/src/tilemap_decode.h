// A tile layer's "data" as Tiled writes it in base64: plain, zlib or gzip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pf::detail {

// Decodes `text` (base64, white space allowed) into exactly `cells` gids
// (little-endian 32-bit each). `compression` is "" (none), "zlib" or
// "gzip". Never holds more than cells * 4 bytes of output: a stream that
// would inflate beyond that is refused. On failure returns false and sets
// *why (without the layer's name).
bool decodeLayerData(const std::string& text, const std::string& compression, std::size_t cells,
                     std::vector<std::uint32_t>& out, std::string* why);

}  // namespace pf::detail
