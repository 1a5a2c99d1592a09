// The game's one uniform generator.
#include <chrono>
#include <random>

#include "platform/storage.h"

namespace pf {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 gen(static_cast<unsigned long long>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return gen;
}

}  // namespace

void Random::seed(unsigned long long s) { generator().seed(s); }

double Random::uniform() {
  // 53 random bits: exactly representable, always below 1.
  return static_cast<double>(generator()() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::range(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  std::uniform_int_distribution<int> dist(lo, hi);
  return dist(generator());
}

}  // namespace pf
