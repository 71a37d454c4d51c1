#pragma once
// Random picks over the engine's random source. Each takes the source as its last argument,
// the process-wide stream when none is given, so a test or a replay can hand in its own
// seeded one. "Uniform" is an index drawn evenly from 0 to count - 1.

#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "platform/random/Random.h"

namespace tapcast::shell {

namespace detail {
// A pick from an empty collection has no element to give.
[[noreturn]] void ThrowRandomFromEmpty(const char* operation);
}  // namespace detail

class RandomHelper {
public:
    // A weighted index: index i comes with chance chances[i] / sum. A single chance gives 0
    // without a draw; chances of 0 are never picked unless the last one is and the sums fall
    // short of the draw. Throws std::invalid_argument "chances length must not be 0".
    static int GetRandomIdxByChances(std::span<const float> chances,
                                     platform::Random& random = platform::Random::Shared());

    // A uniform element of an array or list, left unchanged. Throws std::out_of_range when
    // it is empty.
    template <std::ranges::random_access_range R>
        requires std::ranges::sized_range<R>
    static decltype(auto) GetRandom(R& items, platform::Random& random = platform::Random::Shared()) {
        const auto count = std::ranges::size(items);
        if (count == 0) detail::ThrowRandomFromEmpty("GetRandom");
        return *std::ranges::next(std::ranges::begin(items), UniformIdx(count, random));
    }

    // A uniform element, removed at its index (the others keep their order) and returned.
    // Throws std::out_of_range when the list is empty.
    template <class T>
    static T PopRandom(std::vector<T>& list, platform::Random& random = platform::Random::Shared()) {
        if (list.empty()) detail::ThrowRandomFromEmpty("PopRandom");
        const auto it = list.begin() + UniformIdx(list.size(), random);
        T result = std::move(*it);
        list.erase(it);
        return result;
    }

    // A uniform pick among the elements that differ from `except`, removed from the list into
    // `result`; true then. With no such element (or an empty list) `result` becomes T{}, the
    // list stays as it was, nothing is drawn and the answer is false.
    template <class T>
    static bool TryPopRandomExcept(std::vector<T>& list, const T& except, T& result,
                                   platform::Random& random = platform::Random::Shared()) {
        std::size_t candidates = 0;
        for (const T& item : list)
            if (!(item == except)) ++candidates;
        if (candidates == 0) {
            result = T{};
            return false;
        }
        // The k-th differing element in list order, as if their indices had been collected.
        std::ptrdiff_t k = UniformIdx(candidates, random);
        auto it = list.begin();
        for (;; ++it)
            if (!(*it == except) && k-- == 0) break;
        result = std::move(*it);
        list.erase(it);
        return true;
    }

private:
    static std::ptrdiff_t UniformIdx(std::size_t count, platform::Random& random);
};

}  // namespace tapcast::shell
