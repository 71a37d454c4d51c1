/*
 * Shows the offer's state and turns button clicks into signals. InitScreen must run first, because
 * it fetches the signals and wires the buttons; the setters then write whatever values the caller
 * passes, and the screen keeps no copy of them. Buttons, timer, state group and bar are optional
 * scene references that are skipped when unset, while the two description texts are fetched with
 * Require.
 */
#include "features/ad-no-ads-inter/UI/UiAdNoAdsInterScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/texts/StrHelper.h"

namespace tapcast::features {

// A declaration is enough here: the type serves just as the template argument that names the
// screen to show.
class UiNoAdsFullScreen;

void UiAdNoAdsInterScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _showCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    _noAdsFullResetTimerCmd = &context.PlixSignals().Get<NoAdsFullResetTimerCmd>();
    // An unset button is passed over, so a scene without it still gets the rest of the screen
    // initialised.
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        close->UpdateOnClick([this] { OnCloseButtonClick(); });
    }
    if (ui::UiButton* shop = _shopButton.Get()) {
        shop->Init(context);
        shop->UpdateOnClick([this] { OnShopButtonClick(); });
    }
    if (UiAdButton* ad = _adButton.Get()) ad->Init(context, shell::EAdId::AdNoAdsInter);
    if (ui::UiTimer* timer = _timer.Get()) timer->Init(false, "");
}

void UiAdNoAdsInterScreen::OnPreShow() {
    if (UiAdButton* ad = _adButton.Get()) ad->UpdateButtonState();
}

void UiAdNoAdsInterScreen::OnPreHide() {
    if (UiAdButton* ad = _adButton.Get()) ad->OnScreenClosed();
}

void UiAdNoAdsInterScreen::OnCloseButtonClick() {
    if (_hideCmd != nullptr) _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiAdNoAdsInterScreen>();
}

void UiAdNoAdsInterScreen::OnShopButtonClick() {
    // Both signals are checked before either is added, so the timer reset is not sent without the
    // request to show the screen that goes with it.
    if (_noAdsFullResetTimerCmd == nullptr || _showCmd == nullptr) return;
    _noAdsFullResetTimerCmd->Add();
    _showCmd->Add().ScreenType = shell::ScreenType::Of<UiNoAdsFullScreen>();
}

void UiAdNoAdsInterScreen::SetDuration(int secsDuration) {
    platform::LocalizedTextComponent& text = _mainDescriptionLocalize.Require();
    shell::LocalizationExtensions::SetInt(text, "ADS", ADS_COUNT);
    // Integer division drops the remainder: 5400 seconds gives 90, 90 seconds gives 1, and
    // anything under 60 gives 0.
    shell::LocalizationExtensions::SetInt(text, "MIN", secsDuration / 60);
}

void UiAdNoAdsInterScreen::SetMinimumPrice(double price, const std::string& currencySymbol) {
    platform::LocalizedTextComponent& text = _secondDescriptionLocalize.Require();
    // Undoes an earlier HideMinimumPrice, which switches off the whole owner object and not just
    // the text.
    text.Owner().SetActive(true);
    shell::LocalizationExtensions::SetString(text, "MONEY", currencySymbol + shell::StrHelper::StrDonatePrice(price));
}

void UiAdNoAdsInterScreen::HideMinimumPrice() { _secondDescriptionLocalize.Require().Owner().SetActive(false); }

void UiAdNoAdsInterScreen::SetData(int watchedCount, float secsLeft) {
    // The remaining time outranks the count: with 10 seconds left the bar is full whatever
    // watchedCount is. With no time left, 0 videos give an empty bar, 2 give about 0.67 and 3 give
    // 1.
    if (secsLeft > 0) {
        SetWatchButtonState(ENoAdsCumulativeButtonState::Locked);
        SetProgressBarValue(1);
        return;
    }
    SetWatchButtonState(ENoAdsCumulativeButtonState::Active);
    SetProgressBarValue(static_cast<float>(watchedCount) * kThird);
}

void UiAdNoAdsInterScreen::SetTimer(float secs) {
    if (ui::UiTimer* timer = _timer.Get()) timer->ChangeTo(secs);
}

void UiAdNoAdsInterScreen::SetWatchButtonState(ENoAdsCumulativeButtonState state) {
    // The enum's number is used directly as the group's state index, so the values 0 and 1 must
    // stay in step with the order of states set up in the scene.
    if (ui::StateGroup* group = _adButtonStateGroup.Get()) group->SetState(static_cast<int>(state));
}

void UiAdNoAdsInterScreen::SetProgressBarValue(float value) {
    if (platform::scene::Image* bar = _progressBarMask.Get()) bar->SetFillAmount(value);
}

}  // namespace tapcast::features
