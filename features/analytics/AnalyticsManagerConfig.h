#pragma once
// What start-up hands the game's analytics manager: the module base's settings plus the
// attribution tokens of the areas. The tokens are issued by the attribution service for the
// events "entered the area with index 1" to "... index 7"; they are not secrets, but they
// change with the attribution account, so they are settings rather than code.

#include <array>
#include <cstddef>
#include <string>

#include "modules/analytics/AnalyticsManagerConfig.h"

namespace tapcast::features {

struct AnalyticsManagerConfig : modules::AnalyticsManagerConfig {
    static constexpr std::size_t AreaTokensCount = 7;

    // Index 0 is the token of the area with index 1; other areas have none.
    std::array<std::string, AreaTokensCount> AreaAttributionTokens = {"k3v9qa", "p7d2xm", "w4n8tc", "h6r1zb",
                                                                      "c2y5js", "m9e3lu", "t8b6fo"};
};

}  // namespace tapcast::features
