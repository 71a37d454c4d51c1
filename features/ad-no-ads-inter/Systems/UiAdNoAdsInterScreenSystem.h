#pragma once
// Fills the cumulative no-interstitials offer's screen: the period's length and the cheapest
// store price once at start; the count and the period when the screen shows, then on each
// counted video and each tick of a running period while it stays shown.

#include "features/ad-no-ads-inter/Events/AdNoAdsInterProgressEvent.h"
#include "features/ad-no-ads-inter/Events/AdNoAdsInterTimerChangedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class AdNoAdsInterService;
class UiAdNoAdsInterScreen;

class UiAdNoAdsInterScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiAdNoAdsInterScreenSystem(ui::UiPanelsAccess::ScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<AdNoAdsInterProgressEvent, plix::Consume> _progressEvent{this};
    plix::Pool<AdNoAdsInterTimerChangedEvent, plix::Consume> _timerChangedEvent{this};

    ui::UiPanelsAccess::ScreensAccess _screens;
    const AdNoAdsInterService* _service = nullptr;
    UiAdNoAdsInterScreen* _screen = nullptr;
};

}  // namespace tapcast::features
