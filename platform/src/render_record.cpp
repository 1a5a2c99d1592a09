// The renderer's SDL drawing calls, a frame's calls written down, and their bare playback.
#include "render_record.h"

#include "internal.h"

namespace pf::detail {
namespace {

// Null while writing is off. The list belongs to the caller and must outlive the recording, since
// each sdl* call appends through this pointer.
std::vector<DrawCall>* g_record = nullptr;
// Both triangles share the diagonal from corner 0 to corner 2, so the four vertices must go round
// the quad's edge in order.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Reads the modulation and blend mode at the moment of the call, because the same texture may be
// drawn again later with other settings. A null texture keeps DrawCall's defaults.
DrawCall textured(DrawCall::Kind kind, SDL_Texture* t) {
  DrawCall c;
  c.kind = kind;
  c.texture = t;
  if (t) {
    SDL_GetTextureColorMod(t, &c.mod.r, &c.mod.g, &c.mod.b);
    SDL_GetTextureAlphaMod(t, &c.mod.a);
    SDL_GetTextureBlendMode(t, &c.blend);
  }
  return c;
}

// Playback leaves the texture with these settings; nothing puts the earlier ones back.
void setTexture(const DrawCall& c) {
  SDL_SetTextureColorMod(c.texture, c.mod.r, c.mod.g, c.mod.b);
  SDL_SetTextureAlphaMod(c.texture, c.mod.a);
  SDL_SetTextureBlendMode(c.texture, c.blend);
}

void copy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst, int flip) {
  if (flip) SDL_RenderCopyEx(r, t, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
  else SDL_RenderCopy(r, t, &src, &dst);
}

void fill(SDL_Renderer* r, const SDL_Rect& dst, SDL_Color c) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(r, &dst);
}

void quad(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex q[4]) {
  // Without a texture, SDL blends geometry by the renderer's draw blend mode; with one, by the
  // texture's own.
  if (!t) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r, t, q, 4, kQuadIndices, 6);
}

}  // namespace

void recordDrawCalls(std::vector<DrawCall>* out) { g_record = out; }

void sdlCopy(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_Rect& dst, int flip) {
  if (g_record) {
    DrawCall c = textured(DrawCall::Copy, t);
    c.src = src;
    c.dst = dst;
    c.flip = flip;
    g_record->push_back(c);
  }
  copy(r, t, src, dst, flip);
}

void sdlCopyTurned(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                   int flip) {
  if (g_record) {
    DrawCall c = textured(DrawCall::CopyTurned, t);
    c.src = src;
    c.dstF = dst;
    c.angle = angle;
    c.flip = flip;
    g_record->push_back(c);
  }
  // The null centre turns the copy about the middle of dst.
  SDL_RenderCopyExF(r, t, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
}

void sdlFill(SDL_Renderer* r, const SDL_Rect& dst, SDL_Color col) {
  if (g_record) {
    DrawCall c;
    c.kind = DrawCall::Fill;
    c.dst = dst;
    c.mod = col;
    g_record->push_back(c);
  }
  fill(r, dst, col);
}

void sdlQuad(SDL_Renderer* r, SDL_Texture* t, const SDL_Vertex q[4]) {
  if (g_record) {
    DrawCall c = textured(DrawCall::Geometry, t);
    for (int i = 0; i < 4; ++i) c.quad[i] = q[i];
    g_record->push_back(c);
  }
  quad(r, t, q);
}

void sdlClip(SDL_Renderer* r, const SDL_Rect* clip) {
  if (g_record) {
    DrawCall c;
    c.kind = clip ? DrawCall::Clip : DrawCall::NoClip;
    // The rectangle is copied, so the caller's pointer need not outlive the call; a null clip is
    // kept as the kind NoClip.
    if (clip) c.dst = *clip;
    g_record->push_back(c);
  }
  SDL_RenderSetClipRect(r, clip);
}

// Goes round the sdl* functions, so playing back while writing is on does not grow the list being
// read. The recorded textures are bare pointers and must still exist. The last clip stays set
// afterwards.
void replayDrawCalls(const std::vector<DrawCall>& calls) {
  SDL_Renderer* r = renderer();
  if (!r) return;
  for (const DrawCall& c : calls) {
    switch (c.kind) {
      case DrawCall::Copy:
        setTexture(c);
        copy(r, c.texture, c.src, c.dst, c.flip);
        break;
      case DrawCall::CopyTurned:
        setTexture(c);
        SDL_RenderCopyExF(r, c.texture, &c.src, &c.dstF, c.angle, nullptr, SDL_RendererFlip(c.flip));
        break;
      case DrawCall::Fill: fill(r, c.dst, c.mod); break;
      case DrawCall::Geometry:
        if (c.texture) setTexture(c);
        quad(r, c.texture, c.quad);
        break;
      case DrawCall::Clip: SDL_RenderSetClipRect(r, &c.dst); break;
      case DrawCall::NoClip: SDL_RenderSetClipRect(r, nullptr); break;
    }
  }
}

}  // namespace pf::detail
