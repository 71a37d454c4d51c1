#pragma once
// The settings record of the older save layout ("SETTINGS.kvd").

#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

struct LegacyModelSettings {
    bool IsVibroOn = true;
    bool IsMusicOn = true;
    bool IsSoundsOn = true;

    friend bool operator==(const LegacyModelSettings&, const LegacyModelSettings&) = default;
};

TAPCAST_RECORD_JSON(LegacyModelSettings, IsVibroOn, IsMusicOn, IsSoundsOn)

}  // namespace tapcast::shell
