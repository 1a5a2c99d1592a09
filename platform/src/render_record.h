// The renderer's SDL drawing calls, made through one place so that a frame's
// calls can be written down (a benchmark and test hook) and played back later
// with bare SDL calls on the same renderer. Writing is off unless a list is
// given; the calls then cost one pointer test more than bare SDL.
#pragma once

#include <SDL.h>

#include <vector>

namespace pf::detail {

struct DrawCall {
  enum Kind { Copy, CopyTurned, Fill, Geometry, Clip, NoClip };
  Kind kind = Copy;
  SDL_Texture* texture = nullptr;      // Copy, CopyTurned, Geometry (null: untextured)
  SDL_Rect src{}, dst{};               // Copy; CopyTurned uses src; Fill and Clip use dst
  SDL_FRect dstF{};                    // CopyTurned
  double angle = 0;                    // CopyTurned
  int flip = 0;                        // SDL_RendererFlip
  SDL_Color mod{255, 255, 255, 255};   // the texture's colour and alpha modulation, or the fill colour
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Vertex quad[4]{};                // Geometry: a quad drawn as two triangles
};

// Starts writing the calls into *out (appended), or stops with nullptr.
void recordDrawCalls(std::vector<DrawCall>* out);
// Plays the calls back with plain SDL calls on the current renderer.
void replayDrawCalls(const std::vector<DrawCall>& calls);

// The calls themselves: the texture's modulation and blend mode are set by the caller.
void sdlCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst, int flip);
void sdlCopyTurned(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                   int flip);
void sdlFill(SDL_Renderer* r, const SDL_Rect& dst, SDL_Color c);   // blended
void sdlQuad(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex quad[4]);
void sdlClip(SDL_Renderer* r, const SDL_Rect* clip);                // nullptr: none

}  // namespace pf::detail
