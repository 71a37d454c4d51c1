#pragma once
// Fills the money offer screen for money offers, unless those are shown as special ones.

#include "features/donate-offers-core/Systems/UiDonateOfferScreenSystemBase.h"

namespace tapcast::features {

class UiDonateOfferMoneyScreen;

class UiDonateOfferMoneyScreenSystem final : public UiDonateOfferScreenSystemBase {
public:
    explicit UiDonateOfferMoneyScreenSystem(ui::UiPanelsAccess::ScreensAccess screens)
        : UiDonateOfferScreenSystemBase(std::move(screens)) {}

protected:
    ui::UiScreenBase* UiScreen() const override;
    shell::ScreenType ScreenType() const override;
    DonateOfferDesc ScreenCurrentOffer() const override;
    void InitImpl(shell::IContextForSystems& context) override;
    void UpdateScreen(const DonateOfferDesc& desc) override;
    void UpdateScreenTimer() override;
    bool IsTargetOffer(const DonateOfferDesc& desc) const override;
    // The money offer flies no rewards of its own.
    void CollectRewardAnimationData(std::optional<shell::EOfferId>, std::optional<shell::EDonateId>) override {}

private:
    UiDonateOfferMoneyScreen* _uiScreen = nullptr;
};

}  // namespace tapcast::features
