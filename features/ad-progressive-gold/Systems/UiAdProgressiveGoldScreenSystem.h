#pragma once
// Fills the progressive gold offer's screen: the button (video, or take-free for no-ads-full
// owners) and the chain's cells when it shows, the cells again on every change of the chain
// while it is shown.

#include "features/ad-progressive-gold/Events/AdProgressiveGoldStateChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class AdProgressiveService;
class NoAdsFullService;
class RewardsService;
class UiAdProgressiveGoldScreen;

class UiAdProgressiveGoldScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiAdProgressiveGoldScreenSystem(ui::UiPanelsAccess::ScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateView();

    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<AdProgressiveGoldStateChangedEvent, plix::Consume> _stateChangedEvent{this};

    ui::UiPanelsAccess::ScreensAccess _screens;
    const AdProgressiveService* _service = nullptr;
    const NoAdsFullService* _noAdsFull = nullptr;
    RewardsService* _rewards = nullptr;
    UiAdProgressiveGoldScreen* _screen = nullptr;
};

}  // namespace tapcast::features
