#pragma once
// The task settings of an A/B mode (ConfigsContext::Tasks): the kind draw's weights and
// repeat countdown, and one parameter block per task kind. The class gives no values of its
// own; all come with the mode's asset.
//
// JSON form (<mode folder>/ConfigTasks.json): every field below by its name; a pair is
// {"Val0": a, "Val1": b}.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tapcast::features {

class ConfigTasks {
public:
    static constexpr std::string_view kFileName = "ConfigTasks.json";

    struct IntFloatPair {
        int Val0 = 0;
        float Val1 = 0;
    };
    struct FloatIntPair {
        float Val0 = 0;
        int Val1 = 0;
    };
    struct IntIntPair {
        int Val0 = 0;
        int Val1 = 0;
    };
    struct FloatFloatPair {
        float Val0 = 0;
        float Val1 = 0;
    };

    // Targets are passive income times seconds; the reward is the money base times K.
    struct TaskGetMoney {
        std::vector<float> TargetPassiveSecsOptions;
        float RewardMoneyK = 0;
    };
    struct TaskSpendMoney {
        std::vector<float> TargetPassiveSecsOptions;
        float RewardMoneyK = 0;
    };
    // Val0 scales the gold base into the target, Val1 the money base into the reward.
    struct TaskGetGold {
        std::vector<FloatFloatPair> GoldKAndRewardMoneyK;
    };
    struct TaskSpendGold {
        std::vector<FloatFloatPair> GoldKAndRewardMoneyK;
    };
    // Val0 seconds to hold, Val1 gold added to the area's delta.
    struct TaskHoldForSecs {
        std::vector<FloatIntPair> HoldSecsAndGoldsBases;
        std::vector<int> RewardGoldsDeltasByArea;
    };
    struct TaskTapsCount {
        bool UseRandomCount = false;
        int Multiple = 0;
        std::vector<IntIntPair> RangeByArea;  // the last serves later areas
        int TargetCountBase = 0;
        float RewardMoneyK = 0;
    };
    // Val0 bubbles to catch, Val1 the money base factor of the reward.
    struct TaskMoneyBubbles {
        std::vector<IntFloatPair> CountAndRewardMoneyK;
    };
    struct TaskUpStuff {
        float RewardMoneyK = 0;
    };
    struct TaskUpIncomePassive {
        float RewardMoneyK = 0;
        bool UseTargStuffsFormula = false;
        bool UseTempBoosts = false;
        float TargetIncomePassiveRatio = 0;
        float TargetAdditionalK = 0;
        std::vector<float> TargetStuffsCounts;
    };
    struct TaskUpIncomeTap {
        float RewardMoneyK = 0;
        bool UseTargStuffsFormula = false;
        bool UseTempBoosts = false;
        float TargetIncomeTapRatio = 0;
        float TargetAdditionalK = 0;
        std::vector<float> TargetStuffsCounts;
    };
    struct TaskUnlockStuff {
        std::vector<int> RewardsGoldByArea;
    };
    struct TaskLongBoostPassive {
        std::vector<int> RewardsGoldByArea;
    };
    struct TaskLongBoostTap {
        std::vector<int> RewardsGoldByArea;
    };
    struct TaskUpStuffOfType {
        std::vector<int> TargetLvlDeltas;
        float RewardMoneyK = 0;
    };

    int CountBeforeRepeat = 0;          // countdown a kind gets each time a task of it is made
    std::vector<float> ChancesByTypes;  // weight per ETaskType, in its order
    TaskGetMoney TGetMoney;
    TaskSpendMoney TSpendMoney;
    TaskGetGold TGetGold;
    TaskSpendGold TSpendGold;
    TaskHoldForSecs THoldForSecs;
    TaskTapsCount TTapsCount;
    TaskMoneyBubbles TMoneyBubble;
    TaskUpStuff TUpStuff;
    TaskUpIncomePassive TUpIncomePassive;
    TaskUpIncomeTap TUpIncomeTap;
    TaskUnlockStuff TUnlockStuff;
    TaskLongBoostPassive TAdPassiveBoost;
    TaskLongBoostTap TAdTapBoost;
    TaskUpStuffOfType TUpStuffOfType;

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field;
    // ChancesByTypes that is not one finite, non-negative weight per kind with one above 0; a
    // negative CountBeforeRepeat; a per-area gold array without one non-negative entry per
    // area; an empty option array (RangeByArea only with UseRandomCount, TargetStuffsCounts
    // only with UseTargStuffsFormula); any value that would give a target of 0 or less; and a
    // negative reward factor or gold amount.
    static std::shared_ptr<ConfigTasks> FromJson(const nlohmann::json& json, std::string_view file, int areasCount);
};

}  // namespace tapcast::features
