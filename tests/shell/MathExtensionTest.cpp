/*
 * Pins the rounding, stepping and digit results of MathExtension with literal inputs and expected
 * values. The tests share no state and call static functions directly, so their order does not
 * matter. Where an input lies on a boundary, such as a tie, an exact multiple or the end of an
 * integer range, the expected value fixes which side wins.
 */
#include "game/shell/texts/MathExtension.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

namespace tapcast::shell {
namespace {

using M = MathExtension;

TEST(MathExtension, RoundingTiesToEven) {
    // Pairs of input and expected result. A tie goes to the even neighbour, so 2.5 gives 2 but 3.5
    // gives 4. The -0.5 row compares equal to 0 even if the result is a negative zero.
    const double rows[][2] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                              {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}};
    for (const auto& row : rows) EXPECT_EQ(M::RoundHalfEven(row[0]), row[1]) << row[0];
    // NaN and values outside 32 bits have no defined integer cast in C++, so the function must
    // handle them itself: NaN becomes 0 and 1e20 stops at the largest int.
    EXPECT_EQ(M::RoundToIntHalfEven(std::nan("")), 0);
    EXPECT_EQ(M::RoundToIntHalfEven(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(M::RoundToIntHalfEven(-1e20), std::numeric_limits<std::int32_t>::lowest());
    EXPECT_EQ(M::TruncateToInt(-2.9), -2);
}

TEST(MathExtension, IntPercents) {
    // Percents round ties to even as well: 0.125 is 12.5 percent and gives 12, while 0.135 is
    // about 13.5 and gives 14.
    EXPECT_EQ(M::IntPercents(0.125f), 12);
    EXPECT_EQ(M::IntPercents(0.135f), 14);
    EXPECT_EQ(M::IntPercents(0.5f), 50);
    EXPECT_EQ(M::IntPercents(1.0f), 100);
    EXPECT_EQ(M::IntPercents(std::nanf("")), 0);
}

TEST(MathExtension, Steps) {
    EXPECT_EQ(M::FloorToStep(17, 5), 15);
    EXPECT_EQ(M::FloorToStep(15, 5), 15);
    EXPECT_EQ(M::FloorToStep(-7, 5), -5);  // towards zero
    EXPECT_EQ(M::FloorToStep(17.5f, 5.0f), 15.0f);
    EXPECT_EQ(M::FloorToStep(0.75f, 0.25f), 0.75f);

    // The result lies strictly above the input, so an exact multiple moves on a whole step: 7
    // gives 10, and 10 gives 15 rather than 10.
    EXPECT_EQ(M::CeilToStep(0, 5), 5);
    EXPECT_EQ(M::CeilToStep(7, 5), 10);
    EXPECT_EQ(M::CeilToStep(10, 5), 15);
    EXPECT_EQ(M::CeilToStep(10, 10), 20);
    EXPECT_EQ(M::CeilToStep(7.5f, 5.0f), 10.0f);
    EXPECT_EQ(M::CeilToStep(10.0f, 5.0f), 15.0f);

    // The int range's ends stay defined.
    EXPECT_EQ(M::FloorToStep(std::numeric_limits<std::int32_t>::lowest(), -1), std::numeric_limits<std::int32_t>::lowest());
    // The next multiple of 10 would be 2147483650, past the largest int, so the result stops at
    // the limit. In the check above, the lowest int divided by -1 overflows in the same way.
    EXPECT_EQ(M::CeilToStep(std::numeric_limits<std::int32_t>::max(), 10), std::numeric_limits<std::int32_t>::max());
}

TEST(MathExtension, AZeroStepThrows) {
    // An integer division by zero is undefined and a float one gives infinity or NaN, so both
    // overloads must test the step before dividing.
    EXPECT_THROW(M::FloorToStep(5, 0), std::invalid_argument);
    EXPECT_THROW(M::CeilToStep(5, 0), std::invalid_argument);
    EXPECT_THROW(M::FloorToStep(5.0f, 0.0f), std::invalid_argument);
    EXPECT_THROW(M::CeilToStep(5.0f, 0.0f), std::invalid_argument);
}

TEST(MathExtension, MinutesDigitsAndPowers) {
    EXPECT_EQ(M::FloorToMinutes(119), 1);
    EXPECT_EQ(M::FloorToMinutes(120), 2);
    EXPECT_EQ(M::FloorToMinutes(179.9f), 2);
    EXPECT_EQ(M::FloorToMinutes(59.9f), 0);

    // An exact power of ten counts with the numbers below it: 100 gives 2 and 101 gives 3. Zero
    // and negative input give 1.
    const std::int64_t digits[][2] = {{0, 1},   {5, 1},    {10, 1},  {11, 2},  {100, 2},
                                      {101, 3}, {1000, 3}, {1001, 4}, {-50, 1},
                                      {std::numeric_limits<std::int64_t>::max(), 19}};
    for (const auto& row : digits) EXPECT_EQ(M::DigitsCount(row[0]), row[1]) << row[0];

    // Negative exponents give 1 instead of a fraction. The exponent 18 is the largest whose power
    // fits a signed 64-bit integer, so 19 throws instead of wrapping.
    EXPECT_EQ(M::ToPow10(-3), 1);
    EXPECT_EQ(M::ToPow10(0), 1);
    EXPECT_EQ(M::ToPow10(3), 1000);
    EXPECT_EQ(M::ToPow10(18), 1000000000000000000);
    EXPECT_THROW(M::ToPow10(19), std::out_of_range);
}

}  // namespace
}  // namespace tapcast::shell
