#pragma once
// The last-chance screen, brought up after a timed-out offer's last show: the same product at
// its full price, with a buy button and a close button. Its texts and pictures are the scene's.

#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "features/donate/UI/UiDonateButton.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiClosableScreen.h"

namespace tapcast::features {

class UiDonateOfferLastChanceScreen final : public ui::UiClosableScreen<UiDonateOfferLastChanceScreen> {
public:
    // Scene field.
    platform::scene::Ref<UiDonateButton> _donateButton;

    // The buy button sells the offer's product without a discount.
    void Set(const DonateOfferDesc& desc);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void OnPreShow() override;
    void OnPreHide() override;
};

}  // namespace tapcast::features
