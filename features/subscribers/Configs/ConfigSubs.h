#pragma once
// The subscriber settings of an A/B mode (ConfigsContext::Subs). Values come with the asset;
// the class gives none of its own.

#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/shell/models/ConfigReward.h"
#include "game/shell/models/RewardBase.h"

namespace tapcast::features {

class RewardAssets;

// JSON form (<mode folder>/ConfigSubs.json): every field below by its name; `_reward` is a
// reward asset written in place ({"AssetId", "AssetKind", "_reward"}), a combined one with
// its assets in place of their ids.
class ConfigSubs {
public:
    static constexpr std::string_view kFileName = "ConfigSubs.json";

    struct StageDesc {
        float StartCount = 0;   // the count at which the stage's bar starts
        float EndCount = 0;     // the count at which the stage is full
        float DeltaPerSec = 0;  // raw gain of one tick during the stage (table mode)
    };
    struct OfflineSecsAndK {
        float TillSecs = 0;  // length of the segment in seconds
        float K = 0;         // weight of the gain within it
    };
    struct OfflineForArea {
        std::vector<OfflineSecsAndK> OfflineGenPairs;
    };

    float SecsBetweenTicks = 0;
    std::vector<StageDesc> Stages;  // at least one entry
    float FinalStagesCount = 0;     // width of every stage past the table
    float DeltaPerTickInFinalStageMin = 0;
    float DeltaPerTickInFinalStageMax = 0;
    bool SkipFilledStages = false;
    std::shared_ptr<shell::ConfigReward> _reward;  // the stage reward asset
    bool UseLFormula = false;
    float LFormulaDeltaBase = 0;
    float LFormulaDeltaUp = 0;
    bool UseSubsIncomeK = false;    // income depends on the subscriber count
    float SubsIncomePassiveK = 0;   // passive income factor per subscriber
    float SubsIncomeTapK = 0;       // tap income factor per subscriber
    float SubsIncomeMinCount = 0;   // the count income uses at least
    std::vector<OfflineForArea> OfflineGenByArea;  // one entry per area
    bool IsActiveRvMultiplierSubsReward = false;
    int RvMultiForSubsReward = 0;

    // The stage reward: the asset's own reward instance.
    std::shared_ptr<shell::RewardBase> Reward() const { return _reward ? _reward->GetInst() : nullptr; }

    // Throws std::runtime_error naming `file` and the field for a missing or wrong field and
    // for values the stage rules cannot work with: a tick period or final stage width that is
    // not positive, no stage, a stage whose end is not above its start, a negative gain, a
    // final gain range upside down, offline segments not one per area (`areasCount`), a
    // negative segment length, a video multiplier below 1, no stage reward, a reward asset
    // outside its kind's value range. The reward's assets go into `rewardAssets` when given.
    static std::shared_ptr<ConfigSubs> FromJson(const nlohmann::json& json, std::string_view file, int areasCount,
                                                RewardAssets* rewardAssets = nullptr);
};

}  // namespace tapcast::features
