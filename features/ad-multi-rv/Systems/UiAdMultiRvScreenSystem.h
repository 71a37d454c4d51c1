#pragma once
// Draws the multi-reward offer's screen: in full when it shows and on every change of the
// offer's state, the button state alone on a gold change, and the two countdowns at most
// every 0.33 s of running time. Each set's displays are kept once drawn: a locked reward's
// amount follows the game's values at every full draw, an unlocked one keeps the amount of
// its unlock. The offer's end closes the screen and stops the system.

#include <vector>

#include "features/ad-multi-rv/Events/AdMultiRvRefreshedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvStartedEvent.h"
#include "features/ad-multi-rv/Events/AdMultiRvStateChangedEvent.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class AdMultiRvService;
class GoldService;
class NoAdsFullService;
class UiAdMultiRvScreen;

class UiAdMultiRvScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kTimersUpdateSecs = 0.33;

    explicit UiAdMultiRvScreenSystem(ui::UiPanelsAccess::ScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void ForceReCacheDisplays();
    void UpdateScreenAll();
    void UpdateButtonState();
    void UpdateReward(int idx);
    void TryUpdateAdCooldown();
    void UpdateRefreshCooldown();

    plix::Pool<AdMultiRvStateChangedEvent, plix::Consume> _stateChangedEvent{this};
    plix::Pool<AdMultiRvRefreshedEvent, plix::Consume> _refreshedEvent{this};
    plix::Pool<AdMultiRvStartedEvent, plix::Consume> _startedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Consume> _goldChangedEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    ui::UiPanelsAccess::ScreensAccess _screens;
    const AdMultiRvService* _service = nullptr;
    const NoAdsFullService* _noAdsFull = nullptr;
    const GoldService* _gold = nullptr;
    RewardsService* _rewards = nullptr;
    UiAdMultiRvScreen* _screen = nullptr;
    bool _shouldRun = false;
    double _nextTimersUpdateTime = 0;
    std::vector<RewardsService::DisplayData> _cachedDisplays;
    std::vector<bool> _failureLogged;  // one line per reward of a set that cannot be shown
};

}  // namespace tapcast::features
