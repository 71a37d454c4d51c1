/*
 * Builds a ConfigSubs from its JSON object through ConfigJsonReader and enforces the rules that
 * SubsService and the subscriber systems later rely on. Stages, areas and offline pairs each get a
 * reader of their own, and their entry is appended to the config before its fields are read into
 * it. Plain sign checks sit in the reader calls, while the other limits are tested here right
 * after the read.
 */
#include <exception>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "features/rewards/Configs/RewardAssets.h"
#include "features/subscribers/Configs/ConfigSubs.h"
#include "game/shell/configs/ConfigJsonReader.h"

namespace tapcast::features {

using shell::ConfigJsonReader;

std::shared_ptr<ConfigSubs> ConfigSubs::FromJson(const nlohmann::json& json, std::string_view file, int areasCount,
                                                 RewardAssets* rewardAssets) {
    const ConfigJsonReader r(json, file);
    auto c = std::make_shared<ConfigSubs>();
    // A period of 0 would pay ticks without end in one frame.
    c->SecsBetweenTicks = r.PositiveFloat("SecsBetweenTicks");

    const std::size_t stages = r.Array("Stages").size();
    // SubsService can run without a table, taking stage 0 as the first stage of FinalStagesCount
    // width, but a loaded config must bring at least one stage.
    if (stages == 0) r.Fail("Stages", "at least one stage is expected");
    for (std::size_t i = 0; i < stages; ++i) {
        const ConfigJsonReader s = r.Entry("Stages", i);
        StageDesc& stage = c->Stages.emplace_back();
        stage.StartCount = s.NotNegativeFloat("StartCount");
        // Read without a sign check, because the comparison with the non-negative StartCount below
        // already forces it above 0.
        stage.EndCount = s.Float("EndCount");
        stage.DeltaPerSec = s.NotNegativeFloat("DeltaPerSec");
        // The negated form also refuses NaN, and it refuses equal bounds such as 100 and 100,
        // which would leave the stage no width to fill.
        if (!(stage.EndCount > stage.StartCount))
            s.Fail("EndCount", fmt::format("{} must be above StartCount {}", stage.EndCount, stage.StartCount));
    }
    // A width of 0 would make every later stage full at once.
    c->FinalStagesCount = r.PositiveFloat("FinalStagesCount");
    c->DeltaPerTickInFinalStageMin = r.NotNegativeFloat("DeltaPerTickInFinalStageMin");
    c->DeltaPerTickInFinalStageMax = r.NotNegativeFloat("DeltaPerTickInFinalStageMax");
    // Keeps the pair an ordered range for the random draw in SubsService::RawDeltaPerTick; equal
    // bounds are accepted.
    if (c->DeltaPerTickInFinalStageMax < c->DeltaPerTickInFinalStageMin)
        r.Fail("DeltaPerTickInFinalStageMax", "must not be below DeltaPerTickInFinalStageMin");
    c->SkipFilledStages = r.Bool("SkipFilledStages");

    c->_reward = RewardAssets::ReadAssetTreeField(r, "_reward", rewardAssets, areasCount);

    c->UseLFormula = r.Bool("UseLFormula");
    c->LFormulaDeltaBase = r.NotNegativeFloat("LFormulaDeltaBase");
    c->LFormulaDeltaUp = r.NotNegativeFloat("LFormulaDeltaUp");
    c->UseSubsIncomeK = r.Bool("UseSubsIncomeK");
    c->SubsIncomePassiveK = r.NotNegativeFloat("SubsIncomePassiveK");
    c->SubsIncomeTapK = r.NotNegativeFloat("SubsIncomeTapK");
    c->SubsIncomeMinCount = r.NotNegativeFloat("SubsIncomeMinCount");

    const std::size_t areas = r.Array("OfflineGenByArea").size();
    // GetOfflineSubs indexes this list by area number, so the order of entries matters, and an
    // area without an entry would earn nothing offline.
    r.NeedCount("OfflineGenByArea", areas, static_cast<std::size_t>(areasCount), "one per area");
    for (std::size_t a = 0; a < areas; ++a) {
        const ConfigJsonReader area = r.Entry("OfflineGenByArea", a);
        OfflineForArea& segments = c->OfflineGenByArea.emplace_back();
        const std::size_t pairs = area.Array("OfflineGenPairs").size();
        // An area may have no pairs at all; GetOfflineSubs then returns 0 for it.
        for (std::size_t i = 0; i < pairs; ++i) {
            const ConfigJsonReader p = area.Entry("OfflineGenPairs", i);
            OfflineSecsAndK& pair = segments.OfflineGenPairs.emplace_back();
            // This is the length of the segment, since GetOfflineSubs subtracts it before moving
            // to the next pair. Pairs of 3600 and 7200 together cover the first 10800 seconds
            // away.
            pair.TillSecs = p.NotNegativeFloat("TillSecs");
            pair.K = p.NotNegativeFloat("K");
        }
    }

    c->IsActiveRvMultiplierSubsReward = r.Bool("IsActiveRvMultiplierSubsReward");
    c->RvMultiForSubsReward = r.Int("RvMultiForSubsReward");
    if (c->RvMultiForSubsReward < 1) r.Fail("RvMultiForSubsReward", "must be at least 1");
    return c;
}

}  // namespace tapcast::features
