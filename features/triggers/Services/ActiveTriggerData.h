#pragma once
// One live trigger rule, stored inline in its kind system's collection and worked on by
// reference. T is the kind's configuration class.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "game/shell/types/EDonateId.h"

namespace tapcast::features {

class TriggerBase;

// "({0}, {1}, {2}, {3})": token, the trigger's DebugStr, the creator's text and product.
std::string ActiveTriggerText(std::int32_t token, const TriggerBase& trigger, std::string_view debugInfo,
                              shell::EDonateId debugDonateId);

template <class T>
struct ActiveTriggerData {
    std::int32_t Token = 0;
    T* Trigger = nullptr;
    bool IsSavable = false;
    bool IsOnlyManualRemove = false;
    double CurrProgress = 0;
    double PrevProgress = -1;  // at the last evaluation; -1 before the first
    double TargetProgress = 0;
    std::optional<bool> IsSucceed;
    std::optional<bool> IsDone;
    std::string DebugInfo;
    shell::EDonateId DebugDonateId{};

    std::string ToString() const { return ActiveTriggerText(Token, *Trigger, DebugInfo, DebugDonateId); }
};

}  // namespace tapcast::features

// Log lines format a record only when their level lets them through.
template <class T>
struct fmt::formatter<tapcast::features::ActiveTriggerData<T>> : fmt::formatter<std::string_view> {
    template <class Ctx>
    auto format(const tapcast::features::ActiveTriggerData<T>& data, Ctx& ctx) const {
        return fmt::formatter<std::string_view>::format(data.ToString(), ctx);
    }
};
