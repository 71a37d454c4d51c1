#pragma once
// Done when the share of the current area reached `Progress` (0 to 1).

#include <string>

#include "features/triggers/Configs/TriggerBase.h"
#include "platform/text/Numbers.h"

namespace tapcast::features {

class TriggerAreaProgress final : public TriggerBase {
public:
    TriggerAreaProgress() : TriggerBase(ETriggerType::AreaProgress) {}

    float Progress = 0;

    ETriggerType Type() const override { return ETriggerType::AreaProgress; }
    std::string DebugStrContent() const override { return platform::Numbers::ToFixed(Progress, 3); }
};

}  // namespace tapcast::features
