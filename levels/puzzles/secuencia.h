// A named frame sequence of the sprite's own sheet, played forward.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace ostrevia {

inline pf::Sequence secuencia(std::string name, std::vector<int> frames, double timeMs, int loops) {
  pf::Sequence s;
  s.name = std::move(name);
  s.frames = std::move(frames);
  s.time = timeMs;
  s.loopCount = loops;
  return s;
}

}  // namespace ostrevia
