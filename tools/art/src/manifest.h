// The two tables the generator follows: the image manifest (which files, what
// size, what frames) and the tileset layout (which tile id holds which kind).
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace art {

struct ImageEntry {
  std::string path;  // relative to the asset tree, e.g. "charas/Cron.png"
  int w = 0, h = 0;
  int frameW = 0, frameH = 0, frames = 0;  // 0 when the image is not a sheet
  int line = 0;
  int columns() const { return frameW ? w / frameW : 1; }
};

// Reads the manifest; on error returns nothing and sets `err` to
// "<file>:<line>: <what is wrong>".
std::optional<std::vector<ImageEntry>> readImageManifest(const std::string& file, std::string& err);
std::optional<std::vector<ImageEntry>> parseImageManifest(const std::string& text, const std::string& name,
                                                          std::string& err);

enum class TileUse { Open, Solid, Overlay };

struct TileKind {
  int id = 0;
  std::string kind;
  TileUse use = TileUse::Open;
};

struct TileLook {
  std::string name, path;
  int columns = 0, count = 0;
};

struct TileLayout {
  std::vector<TileLook> looks;
  std::vector<TileKind> tiles;
  std::map<int, std::string> outsideFrames;  // frame number (from 1) -> kind
  const TileKind* find(const std::string& kind) const;
};

std::optional<TileLayout> readTileLayout(const std::string& file, std::string& err);
std::optional<TileLayout> parseTileLayout(const std::string& text, const std::string& name, std::string& err);

}  // namespace art
