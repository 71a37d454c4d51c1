// Values computed in floating point, as analytics events carry them in a whole-number field.

#include "features/analytics/AnalyticsValues.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace tapcast::features {
namespace {

TEST(AnalyticsValuesTest, AWholeNumberIsTruncatedTowardZeroAndAnythingOutOfRangeIsTheLowestInt) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    const struct {
        double value;
        std::int32_t sent;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {-0.5, 0},
        {2147483647.9, 2147483647},
        {-2147483648.9, kLowest},  // truncated to the lowest int itself
        {kInf, kLowest},
        {-kInf, kLowest},
        {3e9, kLowest},
        {-3e9, kLowest},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(AnalyticsValues::WholeNumber(c.value), c.sent) << c.value;
}

}  // namespace
}  // namespace tapcast::features
