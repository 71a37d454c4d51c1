/*
 * Formats a live rule for the log outside the record template, so that header needs only a forward
 * declaration of TriggerBase.
 */
#include "features/triggers/Services/ActiveTriggerData.h"

#include "features/triggers/Configs/TriggerBase.h"
#include "framework/values/PlixEnum.h"

namespace tapcast::features {

std::string ActiveTriggerText(std::int32_t token, const TriggerBase& trigger, std::string_view debugInfo,
                              shell::EDonateId debugDonateId) {
    return fmt::format("({}, {}, {}, {})", token, trigger.DebugStr(), debugInfo, plix::EnumToString(debugDonateId));
}

}  // namespace tapcast::features
