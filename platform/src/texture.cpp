// Textures: pixels kept in memory, SDL textures made for the current renderer.
#include "asset_file.h"
#include "engine_internal.h"
#include "internal.h"
#include "platform/storage.h"

namespace pf {

Texture::~Texture() {
  // SDL frees a renderer's textures along with it, so a handle from an earlier generation is
  // already gone and must not be destroyed again.
  if (texture && generation == detail::rendererGeneration() && detail::renderer())
    SDL_DestroyTexture(texture);
  if (surface) SDL_FreeSurface(surface);
}

namespace detail {

// Takes ownership of `surface` even when it returns nullptr: it is kept by the Texture or freed
// after conversion, so the caller must not free it.
std::shared_ptr<Texture> textureFromSurface(SDL_Surface* surface, std::string name) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->surface = rgba;
  t->w = rgba->w;
  t->h = rgba->h;
  t->file = std::move(name);
  return t;
}

std::shared_ptr<Texture> loadTexturePath(const std::string& path, const std::string& name,
                                         std::string* error) {
  std::string why;
  SDL_Surface* s = loadImageFile(path, &why);
  if (!s) {
    if (error) *error = name + ": " + why;
    return nullptr;
  }
  auto t = textureFromSurface(s, name);
  // `s` is not null here, so a null result means the RGBA32 conversion failed.
  if (!t && error) *error = name + ": cannot convert the image (" + SDL_GetError() + ")";
  return t;
}

std::shared_ptr<Texture> loadTexture(const std::string& assetRelativePath, std::string* error) {
  if (assetRelativePath.empty()) {
    if (error) *error = "(empty file name): no image file given";
    return nullptr;
  }
  return loadTexturePath(System::assetPath(assetRelativePath), assetRelativePath, error);
}

SDL_Texture* sdlTexture(Texture& t) {
  SDL_Renderer* r = renderer();
  if (!r || !t.surface) return nullptr;
  // A handle made under generation 1 and asked for under 2 is overwritten, not destroyed, and
  // rebuilt from the kept surface. A failed creation leaves null, so the next call tries again.
  if (t.texture && t.generation == rendererGeneration()) return t.texture;
  t.texture = SDL_CreateTextureFromSurface(r, t.surface);
  t.generation = rendererGeneration();
  if (t.texture) {
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeNearest);
  }
  return t.texture;
}

}  // namespace detail
}  // namespace pf
