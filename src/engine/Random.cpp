/*
 * Produces all random numbers from one global 256-bit state. InitState spreads a seed over the
 * state, NextU64 advances it, and the other draws are built on NextU64, so a sequence repeats only
 * if the seed and the order of calls are both the same.
 */
#include "engine/Random.h"

namespace engine {
namespace {
uint64_t g_state[4];

// Advances x through the reference, so four calls in a row give four different words from one
// seed; they can't all be zero.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    // k must lie in 1 to 63, because shifting a 64-bit value by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

// Seeds at program start, since from an all-zero state NextU64 would return zero forever.
struct Seeder {
    Seeder() { Random::InitState(1); }
} g_seeder;
}  // namespace

void Random::InitState(uint64_t seed) {
    uint64_t x = seed;
    for (auto& s : g_state) s = SplitMix(x);
}

uint64_t Random::NextU64() {
    // xoshiro256**
    const uint64_t result = Rotl(g_state[1] * 5, 7) * 9;
    const uint64_t t = g_state[1] << 17;
    g_state[2] ^= g_state[0];
    g_state[3] ^= g_state[1];
    g_state[1] ^= g_state[2];
    g_state[0] ^= g_state[3];
    g_state[2] ^= t;
    g_state[3] = Rotl(g_state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so it leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the difference can exceed an int: the full int range gives 4294967295.
    const uint64_t span = uint64_t(int64_t(maxExclusive) - int64_t(minInclusive));
    // Rejection keeps the draw uniform for spans that do not divide 2^64.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = NextU64();
    while (r >= limit);
    // For Range(-2, 3) the span is 5, so r % 5 is 0 to 4 and the result -2 to 2.
    return int(int64_t(minInclusive) + int64_t(r % span));
}

float Random::value() {
    // 24 random bits over [0, 2^24] inclusive, so both ends can be drawn.
    const uint64_t r = NextU64() % ((1u << 24) + 1);
    return float(r) / float(1u << 24);
}

float Random::Range(float a, float b) {
    return a + (b - a) * value();
}

}  // namespace engine
