#pragma once
// The no-ads-full product's screen: the offer's period timer, the discount badge, and one
// buy button per price (the discounted product and the full-price one), of which the state
// group shows the one the current period sells. Its show and hide go on to both buttons.

#include "features/donate/UI/UiDonateButton.h"
#include "game/shell/types/EDonateId.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiClosableScreen.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class UiNoAdsFullScreen final : public ui::UiClosableScreen<UiNoAdsFullScreen> {
public:
    enum class EState { Discount = 0, Full = 1 };

    // Scene fields.
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;  // "VAL"
    platform::scene::Ref<UiDonateButton> _donateButtonDiscount;
    platform::scene::Ref<UiDonateButton> _donateButtonFull;
    platform::scene::Ref<ui::StateGroup> _donateButtonStateGroup;

    // The discount button sells `discountId` at `discount` off, the full one `fullId`; the
    // badge shows the discount in whole percent.
    void SetData(shell::EDonateId discountId, shell::EDonateId fullId, float discount);
    void SetDiscountSate();
    void SetFullSate();
    void SetTimer(float secs);
    EState State() const { return _state; }

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void OnPreShow() override;
    void OnPreHide() override;

private:
    void SetState(EState state);

    EState _state = EState::Discount;
};

}  // namespace tapcast::features
