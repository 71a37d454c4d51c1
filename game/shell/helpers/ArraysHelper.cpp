/*
 * Sums and tests float spans in one pass, and holds the throwing path of the index helper.
 */
#include "game/shell/helpers/ArraysHelper.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace tapcast::shell {

namespace detail {
// The index stays signed so that a negative one appears in the message as passed.
void ThrowByIndexOrLast(std::ptrdiff_t i, std::size_t size) {
    throw std::out_of_range(fmt::format("ByIndexOrLast: index {} of an array of {}", i, size));
}
}  // namespace detail

float ArraysHelper::GetSum(std::span<const float> values) {
    float sum = 0;
    for (float value : values) sum += value;
    return sum;
}

bool ArraysHelper::IsAnyNonZero(std::span<const float> values) {
    return std::ranges::any_of(values, [](float value) { return value > 0; });
}

}  // namespace tapcast::shell
