#pragma once
// The streamer competition settings of an A/B mode (ConfigsContext::StreamerCompetition),
// with the code defaults the asset starts from. Remote tuning lets its keys decide the fields
// below (the trigger ones only when the trigger is an area-progress one); the four tier rows
// are addressed by index. The feature's other fields join these in the asset's order.

#include <memory>
#include <vector>

#include "features/streamer-competition/Configs/EBotDifficultyTier.h"
#include "features/triggers/Configs/ConfigTrigger.h"

namespace tapcast::features {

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

class ConfigStreamerCompetition {
public:
    bool IsEnabled = false;                               // trigger, systems, icon and screen
    int CompetitionTriggerArea = 0;                       // first area index of the first-competition trigger
    std::shared_ptr<ConfigTrigger> CompetitionTrigger;    // unlocks the first competition
    int CompetitionDurationSeconds = 172800;              // 48 h
    int CompetitionCooldownSeconds = 172800;
    std::vector<BotDifficultyTier> BotDifficultyTiers{
        {EBotDifficultyTier::Easy, 29, {0.6f, 0.9f}},
        {EBotDifficultyTier::Mid, 50, {0.9f, 1.1f}},
        {EBotDifficultyTier::Challenging, 15, {1.1f, 1.3f}},
        {EBotDifficultyTier::Rival, 5, {1.3f, 1.4f}},
    };
    bool EnableSubsRewardOnTimeLeap = false;  // with IsEnabled, time-leap supplies also pay subscribers

    // The first competition's trigger; null when no asset is set.
    TriggerBase* Trigger() const { return CompetitionTrigger ? &CompetitionTrigger->Inst() : nullptr; }
};

}  // namespace tapcast::features
