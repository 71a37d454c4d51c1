#pragma once
// Pays the time away. Each frame's arrival of offline seconds is capped and added to the
// pending payout; while one is pending the boost gift screen (when due) and then the income
// screen are asked for until shown; the player's choice sets the multiplier and closing the
// income screen pays. An absence shorter than ConfigOffline.MoneyMinSecs, or a scene without
// the income screen, is paid at once without a screen.

#include "features/offline-income/Commands/OfflineRewardTakeForAdCmd.h"
#include "features/offline-income/Commands/OfflineRewardTakeForDynamicAdCmd.h"
#include "features/offline-income/Commands/OfflineRewardTakeForGoldCmd.h"
#include "features/offline-income/Events/OfflineIncomeResultEvent.h"
#include "features/offline-income/Events/OfflineIncomeRewardChangedEvent.h"
#include "features/offline-income/Systems/OfflineScreensAccess.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/streamer-competition/Events/CompetitionSubsOfflineChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"

namespace tapcast::features {

class ConfigOffline;
class GoldService;
class OfflineIncomeService;
class RewardsService;
class SuppliesService;

class OfflineIncomeSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    OfflineIncomeSystem() = default;
    explicit OfflineIncomeSystem(OfflineScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // Pays the pending income with the chosen multiplier and clears it; a silent payout
    // reports no result.
    void ApplyCachedReward(bool isSilent);

private:
    void HandleTakeCommands();
    void PayOfflineSubs(float secs);

    plix::Pool<RewardApplyCmd, plix::Produce, plix::NotOneFrame> _rewardApplyCmd{this};
    plix::Pool<shell::OfflineTimePassedEvent, plix::Consume> _offlineTimePassedEvent{this};
    plix::Pool<shell::ScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};
    plix::Pool<OfflineRewardTakeForGoldCmd, plix::Consume> _takeForGoldCmd{this};
    plix::Pool<OfflineRewardTakeForAdCmd, plix::Consume> _takeForAdCmd{this};
    plix::Pool<OfflineRewardTakeForDynamicAdCmd, plix::Consume> _takeForDynamicAdCmd{this};
    plix::Pool<OfflineIncomeResultEvent, plix::Produce> _resultEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Produce> _goldChangedEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce, plix::NotOneFrame> _screenHideCmd{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce, plix::NotOneFrame> _screenShowCmd{this};
    plix::Pool<OfflineIncomeRewardChangedEvent, plix::Produce> _rewardChangedEvent{this};
    plix::Pool<CompetitionSubsOfflineChangedEvent, plix::Produce> _competitionSubsOfflineChangedEvent{this};

    OfflineScreensAccess _screensAccess;
    const ConfigOffline* _config = nullptr;
    OfflineIncomeService* _offlineIncome = nullptr;
    GoldService* _gold = nullptr;
    RewardsService* _rewards = nullptr;
    SuppliesService* _supplies = nullptr;
    OfflineScreens _screens;

    bool _isAdMultCached = false;
    bool _isGoldMultCached = false;
    bool _isDynamicMultCached = false;
    // Seconds pending from the save are announced once, so the screen shows their money.
    bool _isSavedPayoutAnnounced = false;
};

}  // namespace tapcast::features
