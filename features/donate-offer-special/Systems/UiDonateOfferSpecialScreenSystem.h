#pragma once
// Fills the special offer screen for special offers (and money offers while those are shown
// as special ones: a money row and a subscriber row), with the store's price at every show,
// and after a purchase of such an offer sends the screen's rows flying to the head-up display.

#include "features/donate-offers-core/Systems/UiDonateOfferScreenSystemBase.h"
#include "ui/flying/FlyingRewardCmd.h"

namespace tapcast::modules {
class PaymentsManager;
}

namespace tapcast::features {

class UiDonateOfferSpecialScreen;

class UiDonateOfferSpecialScreenSystem final : public UiDonateOfferScreenSystemBase {
public:
    explicit UiDonateOfferSpecialScreenSystem(ui::UiPanelsAccess::ScreensAccess screens)
        : UiDonateOfferScreenSystemBase(std::move(screens)) {}

protected:
    ui::UiScreenBase* UiScreen() const override;
    shell::ScreenType ScreenType() const override;
    DonateOfferDesc ScreenCurrentOffer() const override;
    void InitImpl(shell::IContextForSystems& context) override;
    void UpdateScreen(const DonateOfferDesc& desc) override;
    void UpdateScreenTimer() override;
    bool IsTargetOffer(const DonateOfferDesc& desc) const override;
    void CollectRewardAnimationData(std::optional<shell::EOfferId> offerId,
                                    std::optional<shell::EDonateId> donateId) override;

private:
    bool IsMoneyAsSpecial() const;

    plix::Pool<ui::FlyingRewardCmd, plix::Produce> _donateRewardApplyAnimCmd{this};
    UiDonateOfferSpecialScreen* _uiScreen = nullptr;
    modules::PaymentsManager* _paymentsManager = nullptr;
};

}  // namespace tapcast::features
