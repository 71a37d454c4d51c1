/*
 * Declares the two systems that fit the starter pack into the shared offer bases. The icon system
 * adds nothing but its template arguments, while the screen system answers the base's questions
 * about its screen and offer and fills the screen on request. The current offer is not stored
 * here: it is read from the screen's Desc, so that Set is the one place that changes it.
 */
#pragma once
// The starter pack's side icon (DonateStarterPack, with its discount badge) and its screen,
// filled at every show with the offer's reward lines, discount and price. The offer flies no
// rewards.

#include <vector>

#include "features/donate-offer-starterpack/UI/UiDonateOfferStarterPackScreen.h"
#include "features/donate-offer-welcome/Systems/UiDonateOfferBadgedIconSystem.h"
#include "features/donate-offers-core/Systems/UiDonateOfferScreenSystemBase.h"
#include "features/rewards/Services/RewardsService.h"

namespace tapcast::features {

class UiDonateOfferStarterPackIconSystem final
    : public UiDonateOfferBadgedIconSystem<shell::EOfferId::DonateStarterPack, shell::EIconId::DonateStarterPack,
                                           UiDonateOfferStarterPackScreen> {
public:
    using UiDonateOfferBadgedIconSystem::UiDonateOfferBadgedIconSystem;
};

class UiDonateOfferStarterPackScreenSystem final : public UiDonateOfferScreenSystemBase {
public:
    explicit UiDonateOfferStarterPackScreenSystem(ui::UiPanelsAccess::ScreensAccess screens);

protected:
    ui::UiScreenBase* UiScreen() const override { return _uiScreen; }
    shell::ScreenType ScreenType() const override { return shell::ScreenType::Of<UiDonateOfferStarterPackScreen>(); }
    // Before a screen is found this gives a default-made offer instead of reading through a null
    // pointer.
    DonateOfferDesc ScreenCurrentOffer() const override { return _uiScreen != nullptr ? _uiScreen->Desc : DonateOfferDesc{}; }
    void InitImpl(shell::IContextForSystems& context) override;
    void UpdateScreen(const DonateOfferDesc& desc) override;
    void UpdateScreenTimer() override;
    bool IsTargetOffer(const DonateOfferDesc& desc) const override {
        return desc.OfferId == shell::EOfferId::DonateStarterPack;
    }
    void CollectRewardAnimationData(std::optional<shell::EOfferId>, std::optional<shell::EDonateId>) override {}

private:
    // Not owned; null until InitImpl finds the screen.
    UiDonateOfferStarterPackScreen* _uiScreen = nullptr;
    std::vector<RewardsService::DisplayData> _tempDisplays;
};

}  // namespace tapcast::features
