#pragma once
// Small array and list helpers many features share.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>

#include "game/shell/helpers/RandomHelper.h"

namespace tapcast::shell {

namespace detail {
[[noreturn]] void ThrowByIndexOrLast(std::ptrdiff_t i, std::size_t size);
}

class ArraysHelper {
public:
    // 0 for an empty array.
    static float GetSum(std::span<const float> values);
    // True when some element is above 0; negative elements do not count.
    static bool IsAnyNonZero(std::span<const float> values);

    // Element i, or the last one when i is beyond the end. Throws std::out_of_range for a
    // negative i or an empty array, which have no element to give.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static decltype(auto) ByIndexOrLast(R& items, std::ptrdiff_t i) {
        const auto size = static_cast<std::size_t>(std::ranges::size(items));
        if (i < 0 || size == 0) detail::ThrowByIndexOrLast(i, size);
        const std::size_t idx = std::min(static_cast<std::size_t>(i), size - 1);
        return *std::ranges::next(std::ranges::begin(items), static_cast<std::ptrdiff_t>(idx));
    }

    // A uniform element of a list (the same pick as RandomHelper's).
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static decltype(auto) GetRandom(R& items, platform::Random& random = platform::Random::Shared()) {
        return RandomHelper::GetRandom(items, random);
    }
};

}  // namespace tapcast::shell
