#pragma once
// Done when the share of the current area reached `Progress` (0 to 1).

#include <string>

#include "features/triggers/Configs/TriggerBase.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

class TriggerAreaProgress final : public TriggerKind<TriggerAreaProgress, ETriggerType::AreaProgress> {
public:
    float Progress = 0;

    std::string DebugStrContent() const override { return platform::Numbers::ToFixed(Progress, 3); }
};

}  // namespace tapcast::features
