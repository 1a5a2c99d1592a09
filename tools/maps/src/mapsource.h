// Readable map sources (mapsrc/*.txt, format in mapsrc/README.md): a header
// with the map's name, look, size, legend and named spots, then one text
// grid per layer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ostrevia::maps {

// A named place in tile coordinates as the game uses them: 1-based,
// fractional allowed; pixel = (t - 0.5) * 32.
struct Spot {
  std::string name;
  double x = 0, y = 0;
};

struct SourceLayer {
  std::string name;
  std::vector<std::string> rows;
  int firstLine = 0;  // line of the first row, for messages
};

struct MapSource {
  std::string file;           // for messages
  std::string name, look;
  int width = 0, height = 0;
  uint64_t seed = 0;
  bool hasSeed = false;
  std::map<char, std::string> legend;  // the defaults plus the file's own lines
  std::vector<Spot> spots;             // from "spot" lines (grid letters are added when built)
  std::vector<SourceLayer> layers;
};

// The legend every map starts with (mapsrc/README.md lists it).
std::map<char, std::string> defaultLegend();

// Parses a source; errors are "FILE:LINE: what is wrong".
bool parseMapSource(const std::string& text, const std::string& file, MapSource& out,
                    std::vector<std::string>& errors);

}  // namespace ostrevia::maps
