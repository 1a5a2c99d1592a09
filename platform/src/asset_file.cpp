/*
 * Opens asset files as SDL streams and decodes images from them. A descriptor from openAssetFile
 * is wrapped in a C stream and then in an SDL_RWops, each layer taking over the closing of the one
 * below.
 */
#include "asset_file.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "regular_file.h"

namespace pf::detail {

SDL_RWops* openAssetStream(const std::string& path, std::uintmax_t maxBytes, const std::string& what,
                           std::string* why) {
  const int fd = openAssetFile(path, maxBytes, what, why);
  if (fd < 0) return nullptr;
  std::FILE* fp = ::fdopen(fd, "rb");
  if (!fp) {
    if (why) *why = std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFP(fp, SDL_TRUE);
  if (!rw) {
    if (why) *why = SDL_GetError();
    std::fclose(fp);
  }
  return rw;
}

SDL_Surface* loadImageFile(const std::string& path, std::string* why) {
  SDL_RWops* rw = openAssetStream(path, kMaxImageBytes, "image", why);
  if (!rw) return nullptr;
  std::string ext = std::filesystem::path(path).extension().string();
  if (!ext.empty()) ext.erase(0, 1);
  // The 1 hands the stream over: SDL_image closes it whether decoding succeeds or not, so rw is
  // not closed here.
  SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, ext.c_str());
  if (!s && why) *why = IMG_GetError();
  return s;
}

}  // namespace pf::detail
