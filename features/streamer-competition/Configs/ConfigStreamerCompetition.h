#pragma once
// The streamer competition settings of an A/B mode (ConfigsContext::StreamerCompetition),
// with the code defaults the asset starts from. Remote tuning lets its keys decide the fields
// below (the trigger ones only when the trigger is an area-progress one); the four tier rows
// are addressed by index.
//
// Asset JSON, in the fields' order: the trigger as a trigger asset in place (TriggerAssets),
// the curves as [{"time", "value", "inTangent"?, "outTangent"?}, ...], each top place as
// {"Position", "_goldReward": <gold asset>, "PossibleConsumableGroups": [{"_reward": <asset>}]},
// each range as {"StartPosition", "EndPosition", "_reward": <asset>}.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "features/streamer-competition/Configs/EBotDifficultyTier.h"
#include "features/triggers/Configs/ConfigTrigger.h"
#include "game/shell/models/ConfigReward.h"
#include "platform/scene/AnimationCurve.h"

namespace tapcast::features {

class RewardAssets;

class BotDifficultyTier {
public:
    struct Range {
        float x = 0;  // smallest ProgressMultiplier
        float y = 0;  // largest
    };

    EBotDifficultyTier DifficultyTier = EBotDifficultyTier::Easy;
    int Count = 0;  // bots of this tier
    Range ProgressionRateRange;
};

// A reward asset slot; Reward() is the asset's own reward object, null without an asset.
struct ConsumableRewardGroup {
    std::shared_ptr<shell::ConfigReward> _reward;
    std::shared_ptr<shell::RewardBase> Reward() const { return _reward ? _reward->GetInst() : nullptr; }
};

// The prize of one top place: its gold and one of its consumable groups, drawn per competition.
struct PositionSpecificReward {
    int Position = 0;  // 1-based place
    std::shared_ptr<shell::ConfigReward> _goldReward;
    std::vector<ConsumableRewardGroup> PossibleConsumableGroups;
    std::shared_ptr<shell::RewardBase> GoldReward() const { return _goldReward ? _goldReward->GetInst() : nullptr; }
};

// The prize of every place from StartPosition to EndPosition, both included.
struct PositionRangeReward {
    int StartPosition = 0;
    int EndPosition = 0;
    std::shared_ptr<shell::ConfigReward> _reward;
    std::shared_ptr<shell::RewardBase> Reward() const { return _reward ? _reward->GetInst() : nullptr; }
};

class ConfigStreamerCompetition {
public:
    static constexpr int kMaxBots = 999;

    bool IsEnabled = false;                               // trigger, systems, icon and screen
    int CompetitionTriggerArea = 0;                       // first area index of the first-competition trigger
    std::shared_ptr<ConfigTrigger> CompetitionTrigger;    // unlocks the first competition
    int CompetitionDurationSeconds = 172800;              // 48 h
    int CompetitionCooldownSeconds = 172800;
    int BotCount = 99;  // not read: the bots are the tiers' counts
    std::vector<BotDifficultyTier> BotDifficultyTiers{
        {EBotDifficultyTier::Easy, 29, {0.6f, 0.9f}},
        {EBotDifficultyTier::Mid, 50, {0.9f, 1.1f}},
        {EBotDifficultyTier::Challenging, 15, {1.1f, 1.3f}},
        {EBotDifficultyTier::Rival, 5, {1.3f, 1.4f}},
    };
    std::vector<std::string> BotNames = DefaultBotNames();
    platform::scene::AnimationCurve SteadyProgressionCurve;
    platform::scene::AnimationCurve EarlyBurstProgressionCurve;
    platform::scene::AnimationCurve LateSurgeProgressionCurve;
    float MicroVarianceRange = 0.02f;  // bound of a bot's per-tick variance
    std::vector<PositionSpecificReward> TopPositionRewards;
    std::vector<PositionRangeReward> RangeRewards;
    bool EnableSubsRewardOnTimeLeap = false;  // with IsEnabled, time-leap supplies also pay subscribers
    bool DebugUi = false;                     // a debug line on every leaderboard row

    // The first competition's trigger; null when no asset is set.
    TriggerBase* Trigger() const { return CompetitionTrigger ? &CompetitionTrigger->Inst() : nullptr; }
    // The competitors of a competition: the player and every tier's bots.
    int CompetitorCount() const;

    static std::vector<std::string> DefaultBotNames();

    // The asset from its JSON; every fault throws std::runtime_error naming the file and the
    // field. The rewards join `rewardAssets` when given.
    static std::shared_ptr<ConfigStreamerCompetition> FromJson(const nlohmann::json& json, std::string_view file,
                                                               RewardAssets* rewardAssets = nullptr, int areasCount = 0);
    // The checks a tuned asset must pass too; throws std::runtime_error naming `file` and the field.
    static void Validate(const ConfigStreamerCompetition& config, std::string_view file);
};

}  // namespace tapcast::features
