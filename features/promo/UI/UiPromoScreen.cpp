/*
 * Turns the promo's two buttons into commands. Either tap adds its answer and a request to hide
 * this screen, through signal pools that InitScreen must have cached before a tap can arrive.
 * Opening the link is left to whoever reads the accept command.
 */
#include "features/promo/UI/UiPromoScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiPromoScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _promoAcceptCmd = &signals.Get<PromoAcceptCmd>();
    _promoDeclineCmd = &signals.Get<PromoDeclineCmd>();
    _screenHideCmd = &signals.Get<shell::ScreenHideCmd>();
    _laterButton.Require().Init(context, [this] { OnDeclineTap(); }, kLaterLockSecs);
    ui::UiButton& confirm = _confirmButton.Require();
    confirm.Init(context);
    confirm.UpdateOnClick([this] { OnAcceptTap(); });
}

// The countdown lock is told of each showing and hiding, which lets it lock again every time.
void UiPromoScreen::OnPreShow() { _laterButton.Require().OnScreenShown(); }

void UiPromoScreen::OnPreHide() { _laterButton.Require().OnScreenHidden(); }

void UiPromoScreen::OnAcceptTap() {
    _promoAcceptCmd->Add();
    _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiPromoScreen>();
}

void UiPromoScreen::OnDeclineTap() {
    _promoDeclineCmd->Add();
    _screenHideCmd->Add().ScreenType = shell::ScreenType::Of<UiPromoScreen>();
}

}  // namespace tapcast::features
