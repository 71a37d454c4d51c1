/*
 * Helpers for rounding, stepping and powers of ten. Results that may leave the int range pass
 * through SaturateToInt, which clamps them, and the step methods reject a zero step before
 * dividing.
 */
#include "game/shell/texts/MathExtension.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tapcast::shell {

namespace {

constexpr std::int32_t INT_LOWEST = std::numeric_limits<std::int32_t>::lowest();
constexpr std::int32_t INT_HIGHEST = std::numeric_limits<std::int32_t>::max();

// The checks come before the cast because casting NaN or an out-of-range double to int is
// undefined.
std::int32_t SaturateToInt(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole <= INT_LOWEST) return INT_LOWEST;
    if (whole >= INT_HIGHEST) return INT_HIGHEST;
    return static_cast<std::int32_t>(whole);
}

std::int32_t SaturateToInt(std::int64_t value) {
    if (value < INT_LOWEST) return INT_LOWEST;
    if (value > INT_HIGHEST) return INT_HIGHEST;
    return static_cast<std::int32_t>(value);
}

void RequireStep(bool nonZero) {
    if (!nonZero) throw std::invalid_argument("Step must not be 0");
}

}  // namespace

double MathExtension::RoundHalfEven(double x) {
    const double nearest = std::round(x);  // ties away from zero
    // A tie is halved, rounded and doubled to land on the even neighbour: 2.5 goes to 1.25, 1 and
    // 2, while 3.5 goes to 1.75, 2 and 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return nearest;
}

std::int32_t MathExtension::RoundToIntHalfEven(double x) { return SaturateToInt(RoundHalfEven(x)); }

std::int32_t MathExtension::TruncateToInt(double x) { return SaturateToInt(std::trunc(x)); }

std::int32_t MathExtension::IntPercents(float val) { return RoundToIntHalfEven(val * 100.0f); }

// Integer division drops the remainder toward zero: 17 with step 5 gives 3, then 15, and -17 gives
// -15.
std::int32_t MathExtension::FloorToStep(std::int32_t val, std::int32_t step) {
    RequireStep(step != 0);
    // In 64 bits, so the lowest int over -1 stays defined.
    return SaturateToInt(std::int64_t{val} / step * step);
}

float MathExtension::FloorToStep(float val, float step) {
    RequireStep(step != 0.0f);
    return std::trunc(val / step) * step;
}

std::int32_t MathExtension::CeilToStep(std::int32_t val, std::int32_t step) {
    RequireStep(step != 0);
    // The 64-bit product may pass the int range: 2147483647 with step 10 reaches 2147483650 and
    // comes back clamped, not wrapped.
    return SaturateToInt((std::int64_t{val} / step + 1) * step);
}

float MathExtension::CeilToStep(float val, float step) {
    RequireStep(step != 0.0f);
    return (std::trunc(val / step) + 1.0f) * step;
}

std::int32_t MathExtension::FloorToMinutes(std::int32_t secs) { return secs / 60; }

// Cuts toward zero, so 119.9 s gives 1.
std::int32_t MathExtension::FloorToMinutes(float secs) { return TruncateToInt(secs / 60.0); }

std::int32_t MathExtension::DigitsCount(std::int64_t numb) {
    std::int32_t count = 1;
    for (std::int64_t power = 10; power < numb; power *= 10) {
        ++count;
        // Leaves before the next multiplication would overflow; the highest 64-bit value exits
        // here with a count of 19.
        if (power > std::numeric_limits<std::int64_t>::max() / 10) break;
    }
    return count;
}

std::int64_t MathExtension::ToPow10(std::int32_t digits) {
    // 10 to the power 18 is the largest that a signed 64-bit integer holds; 0 digits skip the loop
    // and give 1.
    if (digits > 18) throw std::out_of_range("10 to the power " + std::to_string(digits) + " does not fit");
    std::int64_t result = 1;
    for (std::int32_t i = 0; i < digits; ++i) result *= 10;
    return result;
}

}  // namespace tapcast::shell
