#pragma once
// What start-up hands the game's analytics manager: the module base's settings plus the
// attribution tokens of the areas. The tokens are issued by the attribution service for the
// events "entered the area with index 1" to "... index 7"; they are not secrets, but they
// change with the attribution account, so they live in the data folder
// (analytics/AttributionTokens.json), read at start-up.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "modules/analytics/AnalyticsManagerConfig.h"

namespace tapcast::features {

struct AnalyticsManagerConfig : modules::AnalyticsManagerConfig {
    static constexpr std::size_t AreaTokensCount = 7;
    static constexpr std::size_t TokenLength = 6;
    static constexpr const char* kTokensFile = "analytics/AttributionTokens.json";

    // Index 0 is the token of the area with index 1; other areas have none. Empty until read.
    std::array<std::string, AreaTokensCount> AreaAttributionTokens;

    // Reads the tokens from `file` ({"AreaAttributionTokens": [seven tokens]}, each six
    // lowercase letters or digits). Returns the refusal naming the file and the field, or an
    // empty text; a refused file leaves every token empty.
    std::string LoadAreaTokens(const std::filesystem::path& file);
};

}  // namespace tapcast::features
