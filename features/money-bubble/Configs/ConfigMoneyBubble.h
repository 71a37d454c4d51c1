#pragma once
// The money bubble settings of an A/B mode (ConfigsContext::MoneyBubble): the cycle, the
// regular payout and the golden bubble with its weighted reward groups. Remote tuning forces
// golden bubbles on and then lets its key decide.
//
// JSON form (<mode folder>/ConfigMoneyBubble.json): every field below by its name;
// "GoldenBubbleRewardSelection" is a list of {"RewardType": name, "Weight": n, "Rewards":
// [{"Weight": n, "Reward": reward asset in place}]}.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "features/money-bubble/Configs/EGoldenBubbleRewardType.h"
#include "game/shell/models/ConfigReward.h"

namespace tapcast::features {

class RewardAssets;

class ConfigMoneyBubble {
public:
    static constexpr std::string_view kFileName = "ConfigMoneyBubble.json";

    struct FixedRewardsGroupItem {
        int Weight = 0;
        std::shared_ptr<shell::ConfigReward> Reward;
    };
    struct GoldenBubbleRewardSelectionItemData {
        EGoldenBubbleRewardType RewardType = EGoldenBubbleRewardType::Money;
        int Weight = 0;
        std::vector<FixedRewardsGroupItem> Rewards;
    };

    float IntervalSecs = 0;    // cooldown from the end of one bubble to the next
    float DurationSecs = 0;    // how long a bubble stays catchable
    float MoneyRewardK = 0;    // factor of the regular money reward
    float RewardKPerArea = 0;  // raised to the area index in the regular money reward
    float GoldChance = 0;      // chance (0 to 1) that a regular bubble pays gold
    std::vector<int> GoldByArea;  // gold of a regular gold payout; the last serves later areas
    bool IsGoldenBubbleEnabled = false;  // golden bubbles may appear
    float GoldenBubbleSpawnProbability = 0;         // chance once the golden interval has run out
    float GoldenBubbleSpawnInterval = 0;            // seconds after a golden bubble without one by chance
    float GoldenBubbleSpawnForcedViewInterval = 0;  // seconds without one after which the next is golden
    int GoldenBubbleRewardsMemorySize = 0;          // recent golden types kept out of the choice
    std::vector<GoldenBubbleRewardSelectionItemData> GoldenBubbleRewardSelection;

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field, an
    // interval or duration of 0 or less, a chance outside 0 to 1, no gold per area, no reward
    // group or a group without rewards, a negative weight, a memory not below the number of
    // distinct group types (the choice would find every group excluded), and a golden reward
    // that is combined (its screen shows one reward). The reward assets go into
    // `rewardAssets` when given.
    static std::shared_ptr<ConfigMoneyBubble> FromJson(const nlohmann::json& json, std::string_view file,
                                                       RewardAssets* rewardAssets = nullptr, int areasCount = 0);
};

}  // namespace tapcast::features
