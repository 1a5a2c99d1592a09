// What map builds keep for the run: parsed maps and decoded tileset and
// image-layer images, so that a room built again reads no file again.
//
// An entry is kept with the size and modification time of every file it
// was made from (the map and its external tilesets; the image) and is used
// only while all of them still match. A file changed so recently that a
// rewrite could keep its time (within kRacyWindow of when it was looked at)
// is not trusted: it is read again at the next load until it is older.
// Failed loads are not kept. Engine::shutdown empties it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "tilemap_internal.h"

namespace pf {
struct Texture;
}

namespace pf::detail {

inline constexpr std::chrono::seconds kRacyWindow{2};

// The map at `mapPath` checked against `root`, parsed at most once while
// its files are unchanged; nullptr with *why set as parseMapFile sets it.
std::shared_ptr<const MapData> cachedMap(const std::string& mapPath, const std::string& root, std::string* why,
                                         bool* unsupported = nullptr);
// An image from the asset folder (`inAssets`, by its asset-relative name)
// or from `path`, with the pixels of `key` made transparent; decoded at
// most once while the file is unchanged. nullptr with *err set on failure.
std::shared_ptr<Texture> cachedImage(bool inAssets, const std::string& image, const std::string& path,
                                     const std::optional<Rgb>& key, std::string* err);

// Test hooks: how often this run parsed the map at `mapPath` and decoded
// the image file at `path` (both as absolute, normalised paths).
int mapParses(const std::string& mapPath);
int imageDecodes(const std::string& path);

// Forgets everything kept, counts too (Engine::shutdown).
void clearMapCache();

}  // namespace pf::detail
