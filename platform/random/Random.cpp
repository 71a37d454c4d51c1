#include "platform/random/Random.h"

#include <algorithm>

namespace tapcast::platform {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E37'79B9'7F4A'7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    _state[0] = static_cast<std::uint32_t>(a);
    _state[1] = static_cast<std::uint32_t>(a >> 32);
    _state[2] = static_cast<std::uint32_t>(b);
    _state[3] = static_cast<std::uint32_t>(b >> 32);
    // An all-zero state would draw zeros for ever; splitmix64 makes it all but impossible,
    // this makes it impossible.
    if ((_state[0] | _state[1] | _state[2] | _state[3]) == 0) _state[0] = 1;
}

std::uint32_t Random::NextUInt() {
    const std::uint32_t result = Rotl(_state[1] * 5, 7) * 9;
    const std::uint32_t t = _state[1] << 9;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= t;
    _state[3] = Rotl(_state[3], 11);
    return result;
}

float Random::Value() {
    constexpr float kMax24 = 16777215.0f;  // 2^24 - 1: the top draw maps to exactly 1
    return static_cast<float>(NextUInt() >> 8) / kMax24;
}

float Random::Range(float a, float b) {
    const float t = Value();
    if (t >= 1.0f) return b;
    // In double, so the width of the widest float range does not overflow.
    const auto value = static_cast<float>(a + (static_cast<double>(b) - a) * t);
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    // Multiply-and-shift with rejection of the biased low products.
    std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
    auto low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(m >> 32));
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

}  // namespace tapcast::platform
