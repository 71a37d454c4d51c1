#pragma once
// Fills the no-ads-full screen while the product is on sale and not owned: both products
// and the discount once at start; the button of the current period and the period's time
// left when the screen shows, and while it stays shown at each period change and once a
// second. The purchase stops it (the screen stays up until closed).

#include "features/no-ads-full/Events/NoAdsFullPriceChangedEvent.h"
#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class ConfigDonates;
class NoAdsFullService;
class UiNoAdsFullScreen;

class UiNoAdsFullScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiNoAdsFullScreenSystem(ui::UiPanelsAccess::ScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void SetState();
    void SetTimer();

    plix::Pool<NoAdsFullPurchasedEvent, plix::Consume> _purchasedEvent{this};
    plix::Pool<NoAdsFullPriceChangedEvent, plix::Consume> _priceChangedEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};

    ui::UiPanelsAccess::ScreensAccess _screens;
    const ConfigDonates* _config = nullptr;
    const NoAdsFullService* _service = nullptr;
    UiNoAdsFullScreen* _screen = nullptr;
    shell::ITimer* _timer = nullptr;
};

}  // namespace tapcast::features
