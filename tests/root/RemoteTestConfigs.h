/*
 * Builds a fresh ConfigsContext for the remote tuning tests and offers small helpers for its
 * trigger assets. MakeTunedConfigs allocates new config objects at each call, so a test can change
 * one set and keep a second as the untouched reference. AreaProgressTrigger fills the race and
 * competition triggers, RealSecsTriggerAsset gives a trigger that has no progress, and
 * TriggerProgress reads the progress back through the trigger's instance.
 */
#pragma once
// An A/B mode's configs holding every object remote tuning writes, with asset values that
// differ from every remote value the tests send.

#include <memory>
#include <vector>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/money-bubble/Configs/ConfigMoneyBubble.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/offline-income/Configs/ConfigOffline.h"
#include "features/race/Configs/ConfigRace.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Configs/ConfigStuffs.h"
#include "features/triggers/Configs/ConfigTriggerKinds.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/types/ConfigExtra.h"

namespace tapcast::testing {

inline std::shared_ptr<features::ConfigTrigger> AreaProgressTrigger(float progress) {
    auto asset = std::make_shared<features::ConfigTriggerAreaProgress>();
    asset->_trigger.Progress = progress;
    return asset;
}

inline std::shared_ptr<features::ConfigTrigger> RealSecsTriggerAsset() {
    // A trigger of another kind than area progress.
    auto asset = std::make_shared<features::ConfigTriggerRealSecs>();
    asset->_trigger.Secs = 30;
    return asset;
}

// The cast is to a reference, so an instance of another kind throws std::bad_cast instead of
// giving a wrong number. The asset must not be null.
inline float TriggerProgress(const std::shared_ptr<features::ConfigTrigger>& asset) {
    return dynamic_cast<features::TriggerAreaProgress&>(asset->Inst()).Progress;
}

inline shell::ConfigsContext MakeTunedConfigs() {
    shell::ConfigsContext c;
    c.Donates = std::make_shared<features::ConfigDonates>();
    c.Donates->Piggy.GoldBase = 20;
    c.Donates->Piggy.IsGoldMaxIncremental = false;
    c.Donates->Piggy.GoldMaxBase = 100;
    c.Donates->Piggy.GoldMaxStepPerArea = 10;
    c.Donates->Piggy.PurchsBetweenFill = 3;
    c.MoneyBubble = std::make_shared<features::ConfigMoneyBubble>();
    c.Area = std::make_shared<features::ConfigArea>();
    c.Stuffs = std::make_shared<features::ConfigStuffs>();
    c.Money = std::make_shared<features::ConfigMoney>();
    c.Money->HoldDurationMax = 10;
    c.Money->BatteryDrainSpeedMultiplier = 1;
    c.Money->GlobalIncomeMultiplier = 1;
    // The upgrade id is used as the index, so the size of 16 must stay above the value of HoldMax.
    std::vector<features::ConfigUpgrade> upgrades(16);
    upgrades[static_cast<std::size_t>(shell::EUpgradeId::HoldMax)].ValueBase = 5;
    upgrades[static_cast<std::size_t>(shell::EUpgradeId::HoldMax)].ValueDelta = 0.5f;
    c.Upgrades = std::make_shared<features::ConfigUpgrades>(std::move(upgrades));
    c.Offline = std::make_shared<features::ConfigOffline>();
    c.Race = std::make_shared<features::ConfigRace>();
    c.Race->RaceTriggerArea = 1;
    c.Race->RaceTriggerAreaMax = 8;
    c.Race->RaceTriggerAreaMaxProgress = 0.5f;
    // 0.4 has no exact binary form, so a test that compares this progress as a double has to
    // expect 0.4f and not 0.4.
    c.Race->RaceTrigger = AreaProgressTrigger(0.4f);
    c.Race->RaceDurationSeconds = 600;
    c.Race->RaceCooldownSeconds = 1200;
    c.Extra = std::make_shared<shell::ConfigExtra>();
    c.StreamerCompetition = std::make_shared<features::ConfigStreamerCompetition>();
    c.StreamerCompetition->CompetitionTriggerArea = 2;
    c.StreamerCompetition->CompetitionTrigger = AreaProgressTrigger(0.25f);
    return c;
}

}  // namespace tapcast::testing
