// The benchmarks' timed frame loop and their count of heap allocations.
//
// An executable that reports allocations links alloc_count.cpp, which
// replaces the global operator new with one that counts.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

#include "platform/platform.h"

namespace bench {

// Heap allocations made so far in this executable.
long allocations();

// Times one call of `frame` per iteration and reports the heap allocations
// made per call as the counter `counter`.
template <class Frame>
void timeFrames(benchmark::State& state, Frame&& frame, const char* counter = "allocs_per_frame") {
  const long before = allocations();
  long frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters[counter] = benchmark::Counter(double(allocations() - before) / double(std::max(1L, frames)));
}

// Whole engine frames.
inline void timeEngineFrames(benchmark::State& state) {
  timeFrames(state, [] { pf::Engine::step(); });
}

}  // namespace bench
