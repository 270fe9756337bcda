#pragma once
// The engine's one seeded random generator (xoshiro-style, identical on every platform for a seed).
// Integer ranges exclude the upper end; float ranges include both ends.
#include <cstdint>

namespace engine {

class Random {
  public:
    static void InitState(uint64_t seed);
    // [minInclusive, maxExclusive); returns min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // [a, b] in either order.
    static float Range(float a, float b);
    static float value();  // [0, 1]
    static uint64_t NextU64();
};

}  // namespace engine
