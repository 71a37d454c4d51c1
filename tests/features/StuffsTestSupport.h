#pragma once
// Small equipment configs whose curve and prices are easy to work out by hand: 3 areas of
// 10 levels, tiers of 5 (MaxLvl 29).

#include <memory>

#include "features/money/Configs/ConfigMoney.h"
#include "features/narrative/Configs/ConfigNarrative.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "game/shell/configs/ConfigsContext.h"

namespace tapcast::features::test {

inline std::shared_ptr<ConfigArea> SmallAreaConfig() {
    auto area = std::make_shared<ConfigArea>();
    area->Count = 3;
    area->LvlsInArea = 10;
    area->LvlsInTier = 5;
    area->ReqLvlOffset = 1;
    area->RewardForAreaChangeStuffMinCostCountByArea = {0, 2, 2};
    area->SetIncomeMults({1, 4, 16});
    area->AreaRelocateDurations = {0, 60, 120};
    area->RelocateDurationDecreaseAmountPerRV = {0, 30, 30};
    return area;
}

inline std::shared_ptr<ConfigStuffs> SmallStuffsConfig() {
    auto stuffs = std::make_shared<ConfigStuffs>();
    stuffs->IncomeDelta = 2;
    stuffs->IncomeTapRatios = {0.25f, 0.5f, 0.75f, 0};
    stuffs->CostBasePerArea = {10, 100, 1000};
    stuffs->CostPowKPerArea = {2, 2, 1};
    stuffs->CostSumKPerArea = {3, 30, 300};
    stuffs->CostTierMultPerArea = {2, 4, 8};
    stuffs->IncomeTierMultPerArea = {2, 3, 3};
    stuffs->VisualIncomePercentBase = 10;
    return stuffs;
}

// Sets the area, equipment, money and narrative configs the equipment services read.
inline void SetSmallStuffsConfigs(shell::ConfigsContext& configs) {
    configs.Area = SmallAreaConfig();
    configs.Stuffs = SmallStuffsConfig();
    if (configs.Money == nullptr) configs.Money = std::make_shared<ConfigMoney>();
    // No scenes: the narrative neither waits for nor locks anything.
    if (configs.Narrative == nullptr) configs.Narrative = std::make_shared<ConfigNarrative>();
}

}  // namespace tapcast::features::test
