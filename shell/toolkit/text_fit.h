// Fitting a label to the plate, button or panel it is written on: some
// translations run longer than the English the sizes were chosen for.
#pragma once

#include "platform/platform.h"

namespace ostrevia {

// How wide a text's letters are: its widest line, whatever its box (a text
// in a box 128 wide may hold a line of 60).
float anchoLetras(const pf::Text& t);

// Shrinks a text (both axes alike, about its anchor, so a centred label
// stays centred) until its letters are at most maxW wide; a text that fits
// keeps its size.
void ajustarLetras(const pf::TextPtr& t, float maxW);

// How far a label's letters stay from each end of the plate under it (the
// Restart plate, the clock's plate, the prompt's buttons), clear of its rim.
inline constexpr float kBordePlaca = 8;

}  // namespace ostrevia
