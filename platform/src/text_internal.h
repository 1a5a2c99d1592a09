// Text layout and rendering (text.cpp), used by the renderer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pf::detail {
void measureText(Text& t);
// A white texture of the text laid out at `scale` target pixels per content unit.
std::shared_ptr<Texture> renderText(const Text& t, float scale);
}  // namespace pf::detail
