#pragma once
// The description texts of the display ids of the supplies, as the golden bubble screen
// shows them under a supply prize: "supply_<id>_info" of the string table, its variables
// filled from the supplies configuration the way the supplies tab fills the same text, so
// the screen promises what the supply gives.

#include <optional>
#include <string>
#include <string_view>

#include "features/rewards/Services/RewardVariables.h"
#include "game/shell/models/ESupplyId.h"
#include "game/shell/types/ERewardDisplayId.h"

namespace tapcast::features {

class ConfigSupplies;
class SuppliesService;

class RewardLocalizationHelper {
public:
    RewardLocalizationHelper() = delete;

    // The supply a display id shows; nothing for money, gold, subscribers and the random
    // supply's slot.
    static std::optional<shell::ESupplyId> GetSupply(shell::ERewardDisplayId rewardDisplayId);
    // "supply_<lower-case supply name>_info", or nothing when the id has no description.
    static std::optional<std::string> GetLocalizationKey(shell::ERewardDisplayId rewardDisplayId);
    // The text of `key` in "TextTable" of the current language; empty when missing.
    static std::string GetLocalizedString(std::string_view key);

    // The variables of a supply that runs `duration` seconds at `value`: SECS the seconds,
    // MINS and HOURS the whole minutes and hours, VAL the value (for the rewinds, a share of
    // the price, in at most three digits).
    static RewardVariables SupplyVariables(shell::ESupplyId id, float duration, float value);
    // The variables of the supply of a display id as the shop sells it: the rewinds with no
    // duration and the value of the current area, the others with their configured seconds
    // and value. Nothing for an id without a supply or a supply the config lacks.
    static std::optional<RewardVariables> GetRewardVariables(shell::ERewardDisplayId rewardDisplayId,
                                                             const ConfigSupplies& config,
                                                             const SuppliesService& supplies);

    // The description of a display id with its variables filled; empty for an id without a
    // key or a key without a text.
    static std::string GetDisplayText(shell::ERewardDisplayId rewardDisplayId, const RewardVariables& variables);
    static std::string GetDisplayText(shell::ERewardDisplayId rewardDisplayId, const ConfigSupplies& config,
                                      const SuppliesService& supplies);
};

}  // namespace tapcast::features
