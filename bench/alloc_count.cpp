// Counts heap allocations (bench::allocations()), to show what a steady
// frame allocates.
#include <atomic>
#include <cstdlib>
#include <new>

#include "frame_loop.h"

namespace {
// Atomic because operator new may run on several threads at once.
std::atomic<long> gAllocs{0};
}

long bench::allocations() { return gAllocs.load(); }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  ++gAllocs;
  // malloc(0) may return null, which would pass for a failure here, so a request for 0 bytes asks
  // for 1.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Counted once, by the scalar form it calls.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
