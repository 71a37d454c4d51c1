/*
 * Passes setup, data, show and hide on to the child widgets, and skips any whose reference is
 * unset. UiNoAdsFullScreenSystem calls SetData once, then selects the period's button and sets the
 * time as the offer moves on.
 */
#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"

#include "features/donate/UI/DonateDiscountText.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"

namespace tapcast::features {

void UiNoAdsFullScreen::InitScreen(shell::IContextForUi& context) {
    UiClosableScreen::InitScreen(context);
    if (ui::UiTimer* timer = _timer.Get())
        timer->Init(context.Assets().UseAnimatedTimers, shell::LocalizationHelper::GetString("donate_offer_timer_prefix"));
    if (UiDonateButton* button = _donateButtonDiscount.Get()) button->Init(context);
    if (UiDonateButton* button = _donateButtonFull.Get()) button->Init(context);
    // Brings the state group in line with the default of _state before a system has chosen a
    // period.
    SetState(EState::Discount);
}

// Both buttons are told, not just the visible one, because the period can change while the screen
// is up and SetState does not notify them.
void UiNoAdsFullScreen::OnPreShow() {
    if (UiDonateButton* button = _donateButtonDiscount.Get()) button->OnScreenShown();
    if (UiDonateButton* button = _donateButtonFull.Get()) button->OnScreenShown();
}

void UiNoAdsFullScreen::OnPreHide() {
    if (UiDonateButton* button = _donateButtonDiscount.Get()) button->OnScreenHidden();
    if (UiDonateButton* button = _donateButtonFull.Get()) button->OnScreenHidden();
}

void UiNoAdsFullScreen::SetData(shell::EDonateId discountId, shell::EDonateId fullId, float discount) {
    if (UiDonateButton* button = _donateButtonDiscount.Get()) button->SetId(discountId, discount, {});
    // The full-price product is given a discount of 0.
    if (UiDonateButton* button = _donateButtonFull.Get()) button->SetId(fullId, 0, {});
    if (platform::LocalizedTextComponent* badge = _discountLocalize.Get()) SetDiscountText(*badge, discount);
}

void UiNoAdsFullScreen::SetDiscountSate() { SetState(EState::Discount); }
void UiNoAdsFullScreen::SetFullSate() { SetState(EState::Full); }

void UiNoAdsFullScreen::SetTimer(float secs) {
    if (ui::UiTimer* timer = _timer.Get()) timer->ChangeTo(secs);
}

void UiNoAdsFullScreen::SetState(EState state) {
    _state = state;
    // The enum's numbers are the group's state indexes, 0 for Discount and 1 for Full, so
    // reordering the enum would select the wrong button.
    if (ui::StateGroup* group = _donateButtonStateGroup.Get()) group->SetState(static_cast<int>(state));
}

}  // namespace tapcast::features
