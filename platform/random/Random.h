#pragma once
// The seedable random source of the stand-in engine. One stream of 32-bit draws
// (xoshiro128**, its state filled from a 64-bit seed by splitmix64) and the engine's ranges
// built on it. The ranges are made from the raw bits here, never from the standard
// library's distributions, whose results differ between library versions: one seed gives
// the same draws on every machine, so tests and the headless game replay exactly.
//
// Draws per call: Value and the float Range take one draw; the int Range takes one, rarely
// more (an unbiased draw rejects the few values that would favour the low end), and none
// for an empty range.

#include <cstdint>

namespace tapcast::platform {

class Random {
public:
    static constexpr std::uint64_t DefaultSeed = 0x7A9C'5E31'D2B4'8F06ULL;

    explicit Random(std::uint64_t seed = DefaultSeed) { Seed(seed); }

    // Restarts the stream: the same seed gives the same draws from here on.
    void Seed(std::uint64_t seed);

    // The next raw draw.
    std::uint32_t NextUInt();

    // A float in [0, 1], both ends included (24 bits, so every value is exact).
    float Value();

    // A float in [a, b], both ends included; a may be above b. a == b gives a.
    float Range(float a, float b);

    // An int in [lo, hi); lo, with no draw, when hi <= lo.
    int Range(int lo, int hi);

    // The process-wide stream the game draws from, as the engine's generator is. Main thread
    // only; the start-up or a test seeds it.
    static Random& Shared();

private:
    std::uint32_t _state[4] = {};
};

}  // namespace tapcast::platform
