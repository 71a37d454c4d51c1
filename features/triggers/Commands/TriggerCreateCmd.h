#pragma once
// Starts a trigger rule under the creator's token. Kept until the kind system of its
// trigger takes it (the first kind system drops one that carries no trigger). The trigger is
// the configuration object of an asset and must outlive the rule.

#include <cstdint>
#include <string>

#include "framework/signals/IPlixSignal.h"
#include "game/shell/types/EDonateId.h"

namespace tapcast::features {

class TriggerBase;

struct TriggerCreateCmd : plix::IPlixSignal, plix::IPlixNotOneFrame {
    std::int32_t Token = 0;
    TriggerBase* Trigger = nullptr;
    bool IsSavable = false;          // progress is kept in the save under the token
    bool IsOnlyManualRemove = false; // a done rule stays until a TriggerRemoveCmd takes it
    std::string DebugInfo;
    shell::EDonateId DebugDonateId{};
};

}  // namespace tapcast::features
