/*
 * Puts one create command into the pool and hands back its token, by which the caller can
 * recognise the rule's later events.
 */
#include "features/triggers/Services/UnlockTrigger.h"

#include <fmt/format.h>

#include "features/triggers/Services/TriggersService.h"

namespace tapcast::features {

std::int32_t AddUnlockTrigger(plix::PlixSignal<TriggerCreateCmd>& pool, TriggersService& triggers, TriggerBase& trigger,
                              std::string_view debugFormat) {
    const std::int32_t token = triggers.BuildToken();
    TriggerCreateCmd& cmd = pool.Add();
    cmd.Trigger = &trigger;
    cmd.Token = token;
    cmd.IsSavable = true;
    cmd.IsOnlyManualRemove = false;
    // The format is known only at run time, hence fmt::runtime; a malformed one throws here, with
    // the command already in the pool.
    cmd.DebugInfo = fmt::format(fmt::runtime(debugFormat), token);
    return token;
}

}  // namespace tapcast::features
