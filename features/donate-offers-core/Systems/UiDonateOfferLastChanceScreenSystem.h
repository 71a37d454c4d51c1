#pragma once
// Sets the last-chance screen's buy button to the product of the offer whose last chance the
// life cycle brings up, in the frame before the screen manager opens it. Idle with last
// chance off, or in a scene without the screen.

#include "features/donate-offers-core/Events/DonateOfferLastChanceShowEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class UiDonateOfferLastChanceScreen;

class UiDonateOfferLastChanceScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiDonateOfferLastChanceScreenSystem(ui::UiPanelsAccess::ScreensAccess screens)
        : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<DonateOfferLastChanceShowEvent, plix::Consume> _lastChanceShowEvent{this};

    ui::UiPanelsAccess::ScreensAccess _screens;
    UiDonateOfferLastChanceScreen* _screen = nullptr;
    bool _shouldRun = false;
};

}  // namespace tapcast::features
