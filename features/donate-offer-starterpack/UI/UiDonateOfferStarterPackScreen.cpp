/*
 * Fills the starter pack's screen with values its caller has worked out and turns a click on the
 * close button into a hide command. InitScreen must run before Set, because it keeps the asset
 * that Set passes to the reward lines. The single widgets are checked before use, so a missing one
 * is skipped and the rest is still filled.
 */
#include "features/donate-offer-starterpack/UI/UiDonateOfferStarterPackScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/texts/DiscountText.h"
#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

// The "x" is added after the size markup is made, so it keeps the normal size and just the number
// grows.
std::string UiDonateOfferStarterPackScreen::CountText(float amount) {
    return "x" + shell::StrHelper::SizedPercentInUI(shell::StrNumbExtension::StrNumb(amount, 0, true), 135);
}

void UiDonateOfferStarterPackScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _resourcesAsset = context.Assets().Resources.get();
    if (UiDonateButton* button = _donateButton.Get()) button->Init(context);
    if (ui::UiTimer* timer = _timer.Get()) timer->Init(false, shell::LocalizationHelper::GetString(kTimerPrefixKey));
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        // The click does not hide the screen directly; it adds a command naming this screen's
        // type. The lambda reads _hideCmd when clicked, so the pointer is set above.
        close->UpdateOnClick(
            [this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiDonateOfferStarterPackScreen>(); });
    }
}

void UiDonateOfferStarterPackScreen::OnPreShow() {
    if (UiDonateButton* button = _donateButton.Get()) button->OnScreenShown();
}

void UiDonateOfferStarterPackScreen::OnPreHide() {
    if (UiDonateButton* button = _donateButton.Get()) button->OnScreenHidden();
}

void UiDonateOfferStarterPackScreen::Set(const DonateOfferDesc& desc, float discount,
                                         std::span<const RewardsService::DisplayData> displays) {
    // The screen system's timer update reads this copy to ask for the time left, so it must match
    // the offer being shown.
    Desc = desc;
    if (UiDonateButton* button = _donateButton.Get()) button->SetId(desc.DonateId, discount, {});
    UiRewardLineView::Fill<UiStarterPackRewardView>(_rewardViews, displays, _resourcesAsset, &CountText);
    if (platform::LocalizedTextComponent* text = _discountLocalize.Get())
        shell::LocalizationExtensions::SetString(*text, "VAL", shell::DiscountText::Percent(discount));
}

void UiDonateOfferStarterPackScreen::SetTimer(float secs) {
    if (ui::UiTimer* timer = _timer.Get()) timer->ChangeTo(secs);
}

}  // namespace tapcast::features
