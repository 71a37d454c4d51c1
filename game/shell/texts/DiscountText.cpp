/*
 * Scales a discount share to percent and leaves the rounding to the formatter.
 */
#include "game/shell/texts/DiscountText.h"

#include <fmt/format.h>

namespace tapcast::shell {

std::string DiscountText::Percent(float discount) {
    const float percent = discount * 100.0f;
    return fmt::format("{:.0f}", percent);
}

}  // namespace tapcast::shell
