#pragma once
// The race settings of an A/B mode (ConfigsContext::Race); no values of its own, all come
// from the mode's asset. Remote tuning forces the race on, then lets its keys decide the
// fields below (the trigger's target only when the trigger is an area-progress one). The
// feature's other fields join these in the asset's order.

#include <memory>

#include "features/triggers/Configs/ConfigTrigger.h"

namespace tapcast::features {

class ConfigRace {
public:
    bool IsEnabled = false;                 // the whole race feature
    int RaceTriggerArea = 0;                // lowest area index at which the unlock trigger is made
    int RaceTriggerAreaMax = 0;             // area index past which no race is made; 0 or below: no limit
    float RaceTriggerAreaMaxProgress = 0;   // area progress (0 to 1) within RaceTriggerAreaMax from which that holds
    std::shared_ptr<ConfigTrigger> RaceTrigger;  // the unlock rule
    int RaceDurationSeconds = 0;
    int RaceCooldownSeconds = 0;

    // The unlock rule's trigger; null when no asset is set.
    TriggerBase* Trigger() const { return RaceTrigger ? &RaceTrigger->Inst() : nullptr; }
};

}  // namespace tapcast::features
