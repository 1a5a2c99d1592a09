// Test and tool hook: writes RGBA rows as a PNG (the map fixtures' art).
#include <SDL_image.h>

#include <string>
#include <vector>

namespace pf::detail {

bool writePngRgba(const std::string& file, int w, int h, const std::vector<unsigned char>& rgba) {
  if (w <= 0 || h <= 0 || rgba.size() != std::size_t(w) * std::size_t(h) * 4) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  for (int y = 0; y < h; ++y)
    std::copy(rgba.begin() + std::ptrdiff_t(y) * w * 4, rgba.begin() + std::ptrdiff_t(y + 1) * w * 4,
              static_cast<unsigned char*>(s->pixels) + y * s->pitch);
  const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace pf::detail
