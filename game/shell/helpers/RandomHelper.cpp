#include "game/shell/helpers/RandomHelper.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/shell/helpers/ArraysHelper.h"

namespace tapcast::shell {

namespace detail {
void ThrowRandomFromEmpty(const char* operation) {
    throw std::out_of_range(std::string(operation) + " of an empty collection");
}
}  // namespace detail

int RandomHelper::GetRandomIdxByChances(std::span<const float> chances, platform::Random& random) {
    if (chances.empty()) throw std::invalid_argument("chances length must not be 0");
    if (chances.size() == 1) return 0;

    const float sum = ArraysHelper::GetSum(chances);
    // The draw never falls to 0, so a leading chance of 0 cannot take it, even when every
    // chance is 0 and the range collapses.
    constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
    const float r = std::max(random.Range(kSmallest, sum), kSmallest);

    float running = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        running += chances[i];
        if (r <= running) return static_cast<int>(i);
    }
    return static_cast<int>(chances.size() - 1);
}

std::ptrdiff_t RandomHelper::UniformIdx(std::size_t count, platform::Random& random) {
    const auto top = static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
    return random.Range(0, top);
}

}  // namespace tapcast::shell
