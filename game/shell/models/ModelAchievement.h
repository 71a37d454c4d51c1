#pragma once
// Declared with the model; no field refers to them, so no save holds them.

#include <string>

#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

struct ModelAchievement {
    std::string Id;
    float PercentCompleted = 0;

    friend bool operator==(const ModelAchievement&, const ModelAchievement&) = default;
};

struct ModelLeaderboard {
    std::string Id;
    float PercentCompleted = 0;

    friend bool operator==(const ModelLeaderboard&, const ModelLeaderboard&) = default;
};

TAPCAST_RECORD_JSON(ModelAchievement, Id, PercentCompleted)
TAPCAST_RECORD_JSON(ModelLeaderboard, Id, PercentCompleted)

}  // namespace tapcast::shell
