// Counts of the software renderer's work since the start of the run, for
// tests that check what a frame costs without timing it.
#pragma once

namespace pf::detail {

struct DrawCacheCounts {
  long stretches = 0;      // parts stretched to a new size
  long tints = 0;          // parts (re-)tinted
  long copies = 0;         // textures made to hold stretched or tinted pixels
  long opaqueCopies = 0;   // copies made without blending (no transparent pixel)
  long texts = 0;          // texts laid out again while drawing (new words or a new size)
  long offView = 0;        // parts not sent: wholly off the screen or outside the clip
};
DrawCacheCounts& drawCacheCounts();

}  // namespace pf::detail
