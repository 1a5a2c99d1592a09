// Parsed maps and decoded images kept across map builds, checked against
// their files at each use.
#include "tilemap_cache.h"

#include <filesystem>
#include <map>
#include <vector>

#include "platform/storage.h"
#include "texture_preload.h"
#include "tilemap_draw.h"

namespace fs = std::filesystem;

namespace pf::detail {
namespace {

struct FileStamp {
  std::string path;
  std::uintmax_t size = 0;
  fs::file_time_type time;
  bool racy = false;   // changed too recently to tell a rewrite by its time
};

std::optional<FileStamp> stampOf(const std::string& path) {
  std::error_code ec;
  FileStamp s;
  s.path = path;
  s.size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  s.time = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  s.racy = s.time > fs::file_time_type::clock::now() - kRacyWindow;
  return s;
}

// Still the files the entry was made from.
bool unchanged(const std::vector<FileStamp>& stamps) {
  for (const FileStamp& was : stamps) {
    if (was.racy) return false;
    auto now = stampOf(was.path);
    if (!now || now->size != was.size || now->time != was.time) return false;
  }
  return true;
}

// The stamps of `paths`; nullopt when one is gone (then nothing is kept).
std::optional<std::vector<FileStamp>> stampsOf(const std::vector<std::string>& paths) {
  std::vector<FileStamp> out;
  for (const auto& p : paths) {
    auto s = stampOf(p);
    if (!s) return std::nullopt;
    out.push_back(std::move(*s));
  }
  return out;
}

template <class T>
struct Entry {
  std::vector<FileStamp> stamps;
  std::shared_ptr<T> value;
};

struct Cache {
  std::map<std::string, Entry<const MapData>> maps;   // by map path and root
  std::map<std::string, Entry<Texture>> images;       // by file and transparent colour
  std::map<std::string, int> parses, decodes;         // by file
};

Cache& C() {
  static auto* c = new Cache;   // never destroyed: safe at exit
  return *c;
}

std::string normal(const std::string& path) { return fs::absolute(path).lexically_normal().string(); }

}  // namespace

std::shared_ptr<const MapData> cachedMap(const std::string& mapPath, const std::string& root, std::string* why,
                                         bool* unsupported) {
  Cache& c = C();
  const std::string file = normal(mapPath);
  const std::string key = file + '\n' + normal(root);
  if (auto it = c.maps.find(key); it != c.maps.end()) {
    if (unchanged(it->second.stamps)) return it->second.value;
    c.maps.erase(it);
  }
  // Stamped before reading, so that a change made during the read shows next time.
  auto mapStamp = stampOf(file);
  ++c.parses[file];
  std::shared_ptr<const MapData> data = parseMapFile(mapPath, root, why, unsupported);
  if (!data || !mapStamp) return data;
  auto tilesets = stampsOf(data->tilesetFiles);
  if (!tilesets) return data;
  Entry<const MapData> e{{std::move(*mapStamp)}, data};
  e.stamps.insert(e.stamps.end(), tilesets->begin(), tilesets->end());
  c.maps[key] = std::move(e);
  return data;
}

std::shared_ptr<Texture> cachedImage(bool inAssets, const std::string& image, const std::string& path,
                                     const std::optional<Rgb>& key, std::string* err) {
  Cache& c = C();
  const std::string file = normal(inAssets ? System::assetPath(image) : path);
  std::string id = file + '\n' + image;
  if (key) id += '\n' + std::to_string(key->r) + ',' + std::to_string(key->g) + ',' + std::to_string(key->b);
  if (auto it = c.images.find(id); it != c.images.end()) {
    if (unchanged(it->second.stamps)) return it->second.value;
    c.images.erase(it);
  }
  auto stamp = stampOf(file);
  ++c.decodes[file];
  std::shared_ptr<Texture> tex = inAssets ? takePreloaded(image) : nullptr;   // decoded during loading
  if (!tex) tex = inAssets ? loadTexture(image, err) : loadTexturePath(path, image, err);
  if (tex && key) tex = withoutColour(tex, *key);
  if (tex && stamp) c.images[id] = {{std::move(*stamp)}, tex};
  return tex;
}

int mapParses(const std::string& mapPath) {
  auto it = C().parses.find(normal(mapPath));
  return it == C().parses.end() ? 0 : it->second;
}

int imageDecodes(const std::string& path) {
  auto it = C().decodes.find(normal(path));
  return it == C().decodes.end() ? 0 : it->second;
}

void clearMapCache() {
  Cache& c = C();
  c.maps.clear();
  c.images.clear();
  c.parses.clear();
  c.decodes.clear();
}

}  // namespace pf::detail
