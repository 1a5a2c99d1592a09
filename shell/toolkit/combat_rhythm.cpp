/*
 * Times repeated swings from their due moments, using the frame number stamped by liberar to tell
 * a held button from a fresh press.
 */
#include "shell/toolkit/combat_rhythm.h"

#include <algorithm>

namespace ostrevia {

namespace {
constexpr double kEps = 1e-6;   // the timers' own tolerance on the clock
}  // namespace

double Ritmo::empezar(double periodo) {
  const bool seguido = libreEn_ == pf::Engine::frame();
  // Uses the old periodo_, so it must run before the next line. A 400 ms swing counted from 1000
  // and freed at 1410 is followed by one counted from 1400.
  inicio_ = seguido ? inicio_ + periodo_ : pf::Engine::timeMs();
  periodo_ = periodo;
  libreEn_ = -1;
  return inicio_;
}

void Ritmo::liberar() { libreEn_ = pf::Engine::frame(); }

double msHasta(double ms) { return std::max(0.0, ms - pf::Engine::timeMs()); }

pf::Timer alMomento(double ms, std::function<void()> fn) {
  if (ms <= pf::Engine::timeMs() + kEps) {
    if (fn) fn();
    return {};
  }
  return pf::Timers::after(ms - pf::Engine::timeMs(), std::move(fn));
}

}  // namespace ostrevia
