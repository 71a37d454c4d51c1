#pragma once
// The no-interstitials product's screen: one buy button with the product's discount, the
// discount badge and the close button. Its show and hide go on to the button.

#include "features/donate/UI/UiDonateButton.h"
#include "game/shell/types/EDonateId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiClosableScreen.h"

namespace tapcast::features {

class UiNoAdsInterScreen final : public ui::UiClosableScreen<UiNoAdsInterScreen> {
public:
    // Scene fields.
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;  // "VAL"
    platform::scene::Ref<UiDonateButton> _donateButton;

    void Set(shell::EDonateId id, float discount);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void OnPreShow() override;
    void OnPreHide() override;
};

}  // namespace tapcast::features
