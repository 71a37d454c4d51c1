#pragma once
// Gives the ad-offer screens their no-ads state at the start and again when the no-ads-full
// product is bought: the banner only while it is on sale and not owned, the take-free button
// in place of the video for an owner. The screens are the money, gold and supply offers' and
// the golden bubble's, and the two ad boosts'; a screen the scene lacks is skipped.

#include <array>

#include "features/no-ads-full/Events/NoAdsFullPurchasedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class NoAdsFullService;
class UiAdBoostScreen;
class UiAdOfferScreenBase;

class UiNoAdsFullBannerSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiNoAdsFullBannerSystem(ui::UiPanelsAccess::ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void UpdateScreens();

    plix::Pool<NoAdsFullPurchasedEvent, plix::Consume> _purchasedEvent{this};

    ui::UiPanelsAccess::ScreensAccess _screensAccess;
    NoAdsFullService* _noAdsFull = nullptr;
    std::array<UiAdOfferScreenBase*, 4> _screens{};
    std::array<UiAdBoostScreen*, 2> _boostScreens{};
};

}  // namespace tapcast::features
