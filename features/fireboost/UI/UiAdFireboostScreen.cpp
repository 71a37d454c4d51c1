#include "features/fireboost/UI/UiAdFireboostScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "platform/text/InvariantFormat.h"

namespace tapcast::features {

void UiAdFireboostScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _hideCmd = &signals.Get<shell::ScreenHideCmd>();
    _acceptWithoutAdCmd = &signals.Get<AdOfferAcceptWithoutAdCmd>();
    _deniedEvent = &signals.Get<AdOfferDeniedEvent>();
    if (UiAdButton* ad = _adButton.Get()) ad->Init(context, shell::EAdId::AdFireboost);
    if (ui::UiButton* takeFree = _takeFreeButton.Get()) {
        takeFree->Init(context);
        takeFree->UpdateOnClick([this] { _acceptWithoutAdCmd->Add().Id = shell::EAdId::AdFireboost; });
    }
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        close->UpdateOnClick([this] {
            _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiAdFireboostScreen>();
            _deniedEvent->Add().Id = shell::EOfferId::AdFireboost;
        });
    }
}

void UiAdFireboostScreen::OnPreShow() {
    if (UiAdButton* ad = _adButton.Get()) ad->UpdateButtonState();
}

void UiAdFireboostScreen::OnPreHide() {
    if (UiAdButton* ad = _adButton.Get()) ad->OnScreenClosed();
}

void UiAdFireboostScreen::SetNoAdsState(bool isNoAdsAvailable, bool isNoAdsPurchased) {
    if (UiNoAdsSwitcher* switcher = _noAdsSwitcher.Get()) switcher->SetState(isNoAdsPurchased);
    if (platform::scene::SceneObject* banner = _noAdsFullBanner.Get())
        banner->SetActive(isNoAdsAvailable && !isNoAdsPurchased);
}

void UiAdFireboostScreen::SetReward(float mult, float duration) {
    platform::LocalizedTextComponent* text = _textLocalize.Get();
    if (text == nullptr) return;
    shell::LocalizationExtensions::SetString(*text, "MULT", platform::InvariantFormat::Format(mult, "F0"));
    shell::LocalizationExtensions::SetString(*text, "SECS", platform::InvariantFormat::Format(duration, "F0"));
}

}  // namespace tapcast::features
