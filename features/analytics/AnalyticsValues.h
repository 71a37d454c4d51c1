#pragma once
// How a value computed in floating point goes out in an analytics event that carries a whole
// number: truncated toward zero; an infinite value, or a finite one beyond the 32-bit range,
// goes as -2147483648; a value that is not a number goes as 0. This differs from
// MathExtension::TruncateToInt, which saturates at the nearer end of the range for the texts
// and rewards that use it.

#include <cstdint>

namespace tapcast::features {

struct AnalyticsValues {
    static std::int32_t WholeNumber(double value);
};

}  // namespace tapcast::features
