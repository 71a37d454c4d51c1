#pragma once

#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

// The progress of one trigger rule.
struct ModelTrigger {
    double CurrProgress = 0;
    double TargetProgress = 0;

    friend bool operator==(const ModelTrigger&, const ModelTrigger&) = default;
};

TAPCAST_RECORD_JSON(ModelTrigger, CurrProgress, TargetProgress)

}  // namespace tapcast::shell
