/*
 * Cuts the fraction off before testing the range, so 2147483647.9 still goes out as 2147483647.
 */
#include "features/analytics/AnalyticsValues.h"

#include <cmath>
#include <limits>

namespace tapcast::features {

std::int32_t AnalyticsValues::WholeNumber(double value) {
    constexpr std::int32_t kOutOfRange = std::numeric_limits<std::int32_t>::min();
    // Has to come first: a NaN fails both range comparisons below and would reach the cast.
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(value);  // an infinity stays one
    if (truncated < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        truncated > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return kOutOfRange;
    return static_cast<std::int32_t>(truncated);
}

}  // namespace tapcast::features
