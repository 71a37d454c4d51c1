/*
 * Pins the random generator's output and the limits of its ranges. Fixed seeds make each run
 * repeat the same draws, so a failure here is a change in the generator and not bad luck. Draws
 * reads raw values, and the range tests build on the same stream.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "platform/random/Random.h"

namespace tapcast::platform {
namespace {

// Moves the generator on by count values, so a second call continues the stream unless it is
// seeded again.
std::vector<std::uint32_t> Draws(Random& random, int count) {
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.NextUInt());
    return draws;
}

// The stream is part of what replays depend on; these values come from an independent
// implementation of splitmix64 seeding and xoshiro128**.
TEST(RandomTest, StreamIsTheDocumentedOne) {
    Random zero(0);
    EXPECT_EQ(Draws(zero, 4), (std::vector<std::uint32_t>{0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405}));
    Random other(12345);
    EXPECT_EQ(Draws(other, 4), (std::vector<std::uint32_t>{0x89f4befd, 0x94e95a78, 0x7a8293bc, 0xf0f3ccf8}));
}

TEST(RandomTest, SeedRestartsTheStreamAndSeedsDiffer) {
    Random a(7);
    const auto first = Draws(a, 16);
    a.Seed(7);
    EXPECT_EQ(Draws(a, 16), first);
    Random b(8);
    EXPECT_NE(Draws(b, 16), first);
}

TEST(RandomTest, FloatRangesStayInsideBothEndsIncluded) {
    Random random(1);
    for (int i = 0; i < 10000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = random.Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        const float reversed = random.Range(5.0f, -5.0f);
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
    // The width of this range, twice the largest float, overflows to infinity, so computing high
    // minus low in float would spoil the result.
    const float max = std::numeric_limits<float>::max();
    for (int i = 0; i < 100; ++i) {
        const float wide = random.Range(-max, max);
        ASSERT_GE(wide, -max);
        ASSERT_LE(wide, max);
    }
}

TEST(RandomTest, IntRangeExcludesTheTopAndCoversTheRest) {
    Random random(2);
    std::set<int> seen;
    // With three possible values, 300 draws miss one with a chance of about 1 in 10^52.
    for (int i = 0; i < 300; ++i) {
        const int v = random.Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));

    const int lo = std::numeric_limits<int>::min();
    const int hi = std::numeric_limits<int>::max();
    // The width here is 2^32 - 1, too large for an int, so it has to be computed in a wider or
    // unsigned type.
    for (int i = 0; i < 100; ++i) ASSERT_LT(random.Range(lo, hi), hi);
}

TEST(RandomTest, EmptyIntRangeGivesLowWithoutADraw) {
    Random random(3);
    // Starts on the same seed and draws nothing, so equal next values show that the two empty
    // ranges used up no draw.
    Random twin(3);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, -10), 4);
    EXPECT_EQ(random.NextUInt(), twin.NextUInt());
}

}  // namespace
}  // namespace tapcast::platform
