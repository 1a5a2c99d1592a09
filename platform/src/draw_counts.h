// Counts of the software renderer's work since the start of the run, for
// tests that check what a frame costs without timing it.
#pragma once

namespace pf::detail {

struct DrawCacheCounts {
  long stretches = 0;      // parts stretched to a new size
  long tints = 0;          // parts (re-)tinted
  long copies = 0;         // textures made to hold stretched or tinted pixels
  long opaqueCopies = 0;   // copies made without blending (no transparent pixel)
};
DrawCacheCounts& drawCacheCounts();

}  // namespace pf::detail
