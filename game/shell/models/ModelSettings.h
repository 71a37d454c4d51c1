#pragma once

#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

// The player's switches; all on in a new model.
struct ModelSettings {
    bool IsVibroOn = true;
    bool IsMusicOn = true;
    bool IsSoundsOn = true;

    friend bool operator==(const ModelSettings&, const ModelSettings&) = default;
};

TAPCAST_RECORD_JSON(ModelSettings, IsVibroOn, IsMusicOn, IsSoundsOn)

}  // namespace tapcast::shell
