// The display objects that draw a map's layers.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "internal.h"
#include "platform/display.h"
#include "tilemap_internal.h"

namespace pf::detail {

// One cell of a tile layer, resolved to its tileset and source rectangle.
struct TileCell {
  std::int16_t tileset = -1;
  std::uint8_t flags = 0;   // 1 flipX, 2 flipY, 4 diagonal
  int srcX = 0, srcY = 0;
};

// A tile layer of w by h cells of `tile` pixels; draws only what is in view.
std::shared_ptr<CustomDraw> newTileLayerDraw(int w, int h, int tile, std::vector<TileCell> cells,
                                             std::vector<std::shared_ptr<Texture>> textures);
// A tile object: its tile stretched over the object's size, flipped, and
// turned about the point (x, y), which sits at (alignX, alignY) of the image.
std::shared_ptr<CustomDraw> newTileObjectDraw(std::shared_ptr<Texture> tex, DrawContext::Src src,
                                              const MapObject& o, float alignX, float alignY);
// A whole image at its own size, its top-left corner at 0, 0 (image layers).
std::shared_ptr<CustomDraw> newImageDraw(std::shared_ptr<Texture> tex);
// A copy of an image with the pixels of one colour made transparent.
std::shared_ptr<Texture> withoutColour(const std::shared_ptr<Texture>& tex, Rgb key);

}  // namespace pf::detail
