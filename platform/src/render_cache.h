// What the software renderer keeps with a texture so that a frame costs
// little more than the copies it makes: which parts have no transparent
// pixel, copies stretched in advance, and a tinted copy whose parts are
// re-tinted in place when an object's colour or alpha changes.
#pragma once

#include <SDL.h>

#include "draw_counts.h"
#include "internal.h"

namespace pf::detail {

// Whether the part `src` of the texture has no transparent pixel (false if
// it is not inside the texture). Known once per texture and part.
bool opaquePart(Texture& t, const SDL_Rect& src);

// The part `src` stretched to w x h, nearest pixel, kept with the texture (a
// few sizes at a time, the oldest goes). nullptr if it cannot be made.
Texture* stretchedPart(Texture& t, const SDL_Rect& src, int w, int h);

// A texture the size of `t` whose part `src` holds that part of `t` with the
// colour and alpha `mod` multiplied in, each channel rounded to the nearest.
// The part is tinted again only when `mod` changed since it was last asked
// for. nullptr if it cannot be made.
Texture* tintedPart(Texture& t, const SDL_Rect& src, SDL_Color mod);

}  // namespace pf::detail
