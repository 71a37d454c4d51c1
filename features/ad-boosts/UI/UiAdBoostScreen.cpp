/*
 * One base serves both offer screens: IsTapBoost of the derived class picks the ad placement, the
 * text entry and the screen to hide. InitScreen binds the buttons and the banner and fetches the
 * hide signal, and until then a close tap does nothing. The ad button is updated before each show
 * and told of each hide. The text is the one part Set requires; the others are skipped when
 * absent.
 */
#include "features/ad-boosts/UI/UiAdBoostScreen.h"

#include <fmt/format.h>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/localization/LocalizedString.h"

namespace tapcast::features {

void UiAdBoostScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    if (UiAdButton* ad = _uiAdButton.Get())
        ad->Init(context, IsTapBoost() ? shell::EAdId::AdTapBoost : shell::EAdId::AdPassiveBoost);
    if (UiNoAdsFullBanner* banner = _noAdsFullBanner.Get()) banner->Init(context);
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        close->UpdateOnClick([this] { OnCloseTap(); });
    }
}

void UiAdBoostScreen::OnPreShow() {
    if (UiAdButton* ad = _uiAdButton.Get()) ad->UpdateButtonState();
}

void UiAdBoostScreen::OnPreHide() {
    if (UiAdButton* ad = _uiAdButton.Get()) ad->OnScreenClosed();
}

void UiAdBoostScreen::OnCloseTap() {
    if (_hideCmd == nullptr) return;
    // The hide command has to name the concrete screen, so the base chooses between its two
    // derived types.
    _hideCmd->Add().ScreenType = IsTapBoost() ? shell::ScreenType::Of<UiAdTapBoostScreen>()
                                              : shell::ScreenType::Of<UiAdPassiveBoostScreen>();
}

void UiAdBoostScreen::SetNoAdsState(bool isNoAdsAvailable, bool isNoAdsPurchased) {
    if (UiNoAdsFullBanner* banner = _noAdsFullBanner.Get()) banner->SetVisible(isNoAdsAvailable && !isNoAdsPurchased);
}

void UiAdBoostScreen::Set(float duration, float mult) {
    // 5400 seconds read as 1.5 hours and 1800 as 30 minutes; exactly 3600 already counts as 1
    // hour.
    const bool inHours = duration >= kSecsInHour;
    const char* unitEntry = inHours ? "offer_long_boost_hour" : "offer_long_boost_min";
    const float time = inHours ? duration / kSecsInHour : duration / 60;
    platform::LocalizedTextComponent& text = _textLocalize.Require();
    text.SetReference("TextTable", IsTapBoost() ? "offer_old_long_tap_boost" : "offer_old_long_passive_boost");
    // The multiplier goes in as text without decimals, so 3 reads "3", while TIME stays a number
    // and keeps its fraction.
    text.SetString("MULT", fmt::format("{:.0f}", mult));
    text.SetFloat("TIME", time);
    text.SetString("TIME_KEY", platform::LocalizedString("TextTable", unitEntry).GetLocalizedString());
}

}  // namespace tapcast::features
