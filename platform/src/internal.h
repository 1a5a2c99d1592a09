// Seams between the parts of the engine layer (not part of the game's API).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core.h"

namespace pf {

// An image in memory. The pixels stay in `surface` (RGBA32) so the SDL
// texture can be rebuilt for a new renderer after Engine::shutdown/init;
// `texture` belongs to the renderer of generation `generation`. Use
// detail::sdlTexture() to get a texture that is valid now.
struct Texture {
  SDL_Surface* surface = nullptr;
  SDL_Texture* texture = nullptr;
  unsigned generation = 0;
  int w = 0, h = 0;
  std::string file;                 // asset-relative name ("tilesets/dungeon.png")
  std::shared_ptr<Texture> grey;    // grey-scale copy, made on first use
  // What the software renderer keeps (render_cache.h), whose scaled or
  // modulated blending is several times slower than a plain blend:
  // parts stretched in advance, without tint,
  struct Scaled {
    SDL_Rect src;
    int w, h;
    std::shared_ptr<Texture> tex;
  };
  std::vector<Scaled> scaled;
  // whether the whole image has no transparent pixel (-1 not known yet, 0, 1)
  // and, in an image that has some, whether a part has none,
  signed char opaque = -1;
  // (a table by the part, open addressing in a power of two of slots: one
  // look a copy, with no division and no node to follow)
  struct PartFlag {
    std::uint64_t part = 0;   // 0: a free slot (a part is never empty)
    bool opaque = false;
  };
  std::vector<PartFlag> opaqueParts;
  std::size_t opaquePartsUsed = 0;
  // and a copy whose parts are tinted by the colour and alpha stamped for them.
  std::shared_ptr<Texture> tinted;
  std::unordered_map<std::uint64_t, std::uint32_t> tintStamps;
  bool tintPartsOverlap = false;
  Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();
};

namespace detail {

// Loads an image from the asset folder (System::assetPath). On failure
// returns nullptr and sets *error to "FILE: reason". Not cached (Display::texture caches).
std::shared_ptr<Texture> loadTexture(const std::string& assetRelativePath, std::string* error);
// Loads from a plain path (tests, tools); same error form.
std::shared_ptr<Texture> loadTexturePath(const std::string& path, const std::string& name,
                                         std::string* error);
// Takes ownership of a surface (converted to RGBA32).
std::shared_ptr<Texture> textureFromSurface(SDL_Surface* surface, std::string name);
// The SDL texture for the current renderer (made on demand); nullptr without a renderer.
SDL_Texture* sdlTexture(Texture& t);

// The one renderer (nullptr before Engine::init and after shutdown).
SDL_Renderer* renderer();
unsigned rendererGeneration();

// Audio device (audio.cpp): called by Engine::init / Engine::shutdown.
bool audioInit(bool headless);
void audioShutdown();

// Kills everything an owner has: timers, tweens, listeners, display objects
// and its physics world (Physics::destroyWorld).
void killOwner(OwnerId owner);
// A fresh owner id (never kAppOwner, never reused within a run).
OwnerId newOwner();
// Forgets every owner, timer, tween, listener and object registration (Engine::init).
void resetCore();

}  // namespace detail
}  // namespace pf
