/*
 * Connects an ad offer screen's buttons to signals and limits take-free to one per showing.
 * InitScreen fetches the signals the tap handlers write to, so it must run before a tap arrives.
 * Accepting only queues a command and leaves the screen open, while closing queues both the hide
 * and the refusal.
 */
#include "features/ad-offers-core/UI/UiAdOfferScreenBase.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiAdOfferScreenBase::InitScreen(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _hideCmd = &signals.Get<shell::ScreenHideCmd>();
    _acceptWithoutAdCmd = &signals.Get<AdOfferAcceptWithoutAdCmd>();
    _deniedEvent = &signals.Get<AdOfferDeniedEvent>();
    // Each scene reference is tested, so a screen can do without any of these widgets.
    if (UiNoAdsFullBanner* banner = _noAdsFullBanner.Get()) banner->Init(context);
    if (UiAdButton* ad = _adButton.Get()) ad->Init(context, AdId());
    if (ui::UiButton* takeFree = _takeFreeButton.Get()) {
        takeFree->Init(context);
        takeFree->UpdateOnClick([this] { OnTakeFreeTap(); });
    }
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        close->UpdateOnClick([this] { OnCloseTap(); });
    }
}

void UiAdOfferScreenBase::OnPreShow() {
    _isTakeFreeUsed = false;
    if (UiAdButton* ad = _adButton.Get()) ad->UpdateButtonState();
}

void UiAdOfferScreenBase::OnPreHide() {
    if (UiAdButton* ad = _adButton.Get()) ad->OnScreenClosed();
}

void UiAdOfferScreenBase::OnTakeFreeTap() {
    // The screen waits for the reward to close it; a second tap would pay again.
    if (_isTakeFreeUsed) return;
    _isTakeFreeUsed = true;
    _acceptWithoutAdCmd->Add().Id = AdId();
}

void UiAdOfferScreenBase::OnCloseTap() {
    // The refusal is queued here and not in PerformHideCmd, so hiding the screen by that method
    // alone does not count as one.
    PerformHideCmd();
    _deniedEvent->Add().Id = DeniedOfferId();
}

void UiAdOfferScreenBase::SetNoAdsState(bool isNoAdsAvailable, bool isNoAdsPurchased) {
    if (UiNoAdsSwitcher* switcher = _noAdsSwitcher.Get()) switcher->SetState(isNoAdsPurchased);
    if (UiNoAdsFullBanner* banner = _noAdsFullBanner.Get()) banner->SetVisible(isNoAdsAvailable && !isNoAdsPurchased);
}

void UiAdOfferScreenBase::PerformHideCmd() {
    // Before InitScreen the signal is still null, and the call does nothing.
    if (_hideCmd != nullptr) _hideCmd->Add().ScreenType = OwnScreenType();
}

}  // namespace tapcast::features
