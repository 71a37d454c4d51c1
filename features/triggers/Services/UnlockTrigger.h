#pragma once
// The saved unlock rule of a feature's first appearance (the race, the competition): a rule
// under a new token, kept in the save, removed once done.

#include <cstdint>
#include <string_view>

#include "features/triggers/Commands/TriggerCreateCmd.h"
#include "framework/signals/PlixSignal.h"

namespace tapcast::features {

class TriggerBase;
class TriggersService;

// Adds the rule of `trigger` under a new token; `debugFormat` takes the token as {0}.
// Returns the token.
std::int32_t AddUnlockTrigger(plix::PlixSignal<TriggerCreateCmd>& pool, TriggersService& triggers, TriggerBase& trigger,
                              std::string_view debugFormat);

}  // namespace tapcast::features
