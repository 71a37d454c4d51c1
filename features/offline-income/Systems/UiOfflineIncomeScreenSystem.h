/*
 * Links the payout's change event to the income screen: Init fills the raw pointers, and Run uses
 * them when the consumed pool holds an event.
 */
#pragma once
// Refreshes the offline income screen in every frame whose pending payout changed.

#include "features/offline-income/Events/OfflineIncomeRewardChangedEvent.h"
#include "features/offline-income/Systems/OfflineScreensAccess.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class ConfigOffline;
class NoAdsFullService;
class OfflineIncomeService;

class UiOfflineIncomeScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    UiOfflineIncomeScreenSystem() = default;
    explicit UiOfflineIncomeScreenSystem(OfflineScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    // Serves as a trigger only; the amounts are read from the service.
    plix::Pool<OfflineIncomeRewardChangedEvent, plix::Consume> _rewardChangedEvent{this};

    OfflineScreensAccess _screensAccess;
    // This and the pointers below are borrowed, so what they point to must outlive the system.
    const ConfigOffline* _config = nullptr;
    OfflineIncomeService* _offlineIncome = nullptr;
    NoAdsFullService* _noAdsFull = nullptr;
    // Stays null when the lookup finds no income screen, and Run then does nothing.
    UiOfflineIncomeScreen* _screen = nullptr;
};

}  // namespace tapcast::features
