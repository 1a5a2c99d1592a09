// The beat of a held attack or skill button. A swing or cast is timed from
// the moment it was due, not from the frame it landed on, so the rounding to
// whole frames never adds up: held on, the n-th repeat starts at the first
// frame at or after n periods from the first one.
#pragma once

#include <functional>

#include "platform/platform.h"

namespace ostrevia {

class Ritmo {
 public:
  // A swing or cast that lasts `periodo` ms with its lock starts in this
  // frame. Started in the frame the previous lock ended (the button held on),
  // it counts from when it was due, one period after the previous one;
  // otherwise from now. Returns the game-clock time it counts from.
  double empezar(double periodo);
  // The running lock ends in this frame.
  void liberar();
  // When the running swing or cast counts from (game clock, ms).
  double inicio() const { return inicio_; }
  // When its lock is due to end.
  double fin() const { return inicio_ + periodo_; }

 private:
  double inicio_ = 0;
  double periodo_ = 0;
  int libreEn_ = -1;
};

// Ms from now until the game-clock time `ms`, never below 0.
double msHasta(double ms);
// Calls fn at the game-clock time `ms`: at the first frame at or after it,
// or at once when that time has come already (a lock that ends in the frame
// its swing's end fell in).
pf::Timer alMomento(double ms, std::function<void()> fn);

}  // namespace ostrevia
