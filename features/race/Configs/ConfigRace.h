#pragma once
// The race settings of an A/B mode (ConfigsContext::Race); no values of its own, all come
// from the mode's asset. Remote tuning forces the race on, then lets its keys decide the
// trigger and duration fields (the trigger's target only when the trigger is an area-progress
// one). A missing asset leaves the race off for the whole run.
//
// Asset JSON, in the fields' order: the trigger as a trigger asset in place (TriggerAssets),
// each bot as {"AssetKind": "ConfigRaceBotEasy" | "ConfigRaceBotMedium" | "ConfigRaceBotHard",
// "_bot": {...}} (the kind gives the difficulty), each reward as {"_reward": <reward asset>},
// a bot's curve as [{"time", "value", "inTangent"?, "outTangent"?}, ...].

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "features/triggers/Configs/ConfigTrigger.h"
#include "game/shell/models/BotDifficulty.h"
#include "game/shell/models/ConfigReward.h"
#include "platform/scene/AnimationCurve.h"
#include "platform/skeleton/SkeletonAsset.h"

namespace tapcast::platform {
class AssetLoader;
}

namespace tapcast::features {

class RewardAssets;

// One opponent. Its difficulty comes with its class, never from the asset's values.
class RaceBotBase {
public:
    virtual ~RaceBotBase() = default;

    int ID = 0;  // unique among the configured bots; a race names its bot by it
    shell::BotDifficulty Difficulty() const { return _difficulty; }
    std::string BotName;
    std::string BotSkeletonDataAsset;  // the key of the bot's skeleton data, shown on the race screen
    // That data (world/skeletons/<key>.json), resolved when the mode's configs load.
    std::shared_ptr<const platform::skeleton::SkeletonAsset> BotSkeletonData;
    std::vector<std::string> StartAnimations;
    std::vector<std::string> ActiveRaceAnimations;
    std::vector<std::string> WinAnimations;
    std::vector<std::string> LoseAnimations;
    int MinUpgradeCount = 0;  // the bot's base upgrade count is drawn from [Min, Max)
    int MaxUpgradeCount = 0;
    platform::scene::AnimationCurve UpgradeFrequencyCurve;  // the bot's activity over the race, [0, 1]

protected:
    explicit RaceBotBase(shell::BotDifficulty difficulty) : _difficulty(difficulty) {}

private:
    shell::BotDifficulty _difficulty;
};

class RaceBotEasy final : public RaceBotBase {
public:
    RaceBotEasy() : RaceBotBase(shell::BotDifficulty::Easy) {}
};
class RaceBotMedium final : public RaceBotBase {
public:
    RaceBotMedium() : RaceBotBase(shell::BotDifficulty::Medium) {}
};
class RaceBotHard final : public RaceBotBase {
public:
    RaceBotHard() : RaceBotBase(shell::BotDifficulty::Hard) {}
};

// A bot asset: it holds one bot and hands out that same object.
class ConfigRaceBot {
public:
    virtual ~ConfigRaceBot() = default;
    virtual RaceBotBase& Inst() = 0;
};

template <class T>
class ConfigRaceBotOf : public ConfigRaceBot {
public:
    T _bot;
    RaceBotBase& Inst() override { return _bot; }
};

class ConfigRaceBotEasy final : public ConfigRaceBotOf<RaceBotEasy> {};
class ConfigRaceBotMedium final : public ConfigRaceBotOf<RaceBotMedium> {};
class ConfigRaceBotHard final : public ConfigRaceBotOf<RaceBotHard> {};

struct ConfigRaceBotItem {
    std::shared_ptr<ConfigRaceBot> Bot;
};

// A possible prize of a won race: a reward asset. Reward() is that asset's reward object,
// the same one on every call.
struct FixedRaceReward {
    std::shared_ptr<shell::ConfigReward> _reward;
    std::shared_ptr<shell::RewardBase> Reward() const { return _reward ? _reward->GetInst() : nullptr; }
};

class ConfigRace {
public:
    bool IsEnabled = false;                 // the whole race feature
    int RaceTriggerArea = 0;                // lowest area index at which the unlock trigger is made
    int RaceTriggerAreaMax = 0;             // area index past which no race is made; 0 or below: no limit
    float RaceTriggerAreaMaxProgress = 0;   // area progress (0 to 1) within RaceTriggerAreaMax from which that holds
    std::shared_ptr<ConfigTrigger> RaceTrigger;  // the unlock rule
    int SecsUntilStart = 0;                 // an offered race waits this long for the player's start
    int RaceDurationSeconds = 0;
    int RaceCooldownSeconds = 0;
    std::vector<ConfigRaceBotItem> AvailableBots;          // at least one Easy bot
    std::vector<float> BotUpgradeMultipliersPerArea;       // by area index; 1 past its end
    std::vector<FixedRaceReward> PossibleRewards;          // at least one
    bool DebugUi = false;                                  // debug texts on the race screen

    // The unlock rule's trigger; null when no asset is set.
    TriggerBase* Trigger() const { return RaceTrigger ? &RaceTrigger->Inst() : nullptr; }

    // The asset from its JSON; every fault throws std::runtime_error naming the file and the
    // field. The rewards join `rewardAssets` when given.
    static std::shared_ptr<ConfigRace> FromJson(const nlohmann::json& json, std::string_view file,
                                                RewardAssets* rewardAssets = nullptr, int areasCount = 0);
    // The checks a tuned asset must pass too (durations, bots, rewards, multipliers, trigger);
    // throws std::runtime_error naming `file` and the field.
    static void Validate(const ConfigRace& config, std::string_view file);
    // Whether the curve gives the planner something to spend: finite, and positive at one of
    // the coarsest planning samples at least.
    static bool IsUsableCurve(const platform::scene::AnimationCurve& curve);
    // Gives every bot its skeleton data from its key through `assets`. The error (empty when
    // none) names `file` and the field: a key without data, or a name of a bot's four
    // animation lists that its data does not hold.
    static std::string ResolveBotSkeletons(ConfigRace& config, platform::AssetLoader& assets, std::string_view file);
    static std::string BotSkeletonPath(std::string_view key);
};

}  // namespace tapcast::features
