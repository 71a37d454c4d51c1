/*
 * Turns the two buttons into signals: a tap only adds a command, and other code acts on it.
 * InitScreen fetches both signals before it wires the buttons, as the tap handlers use those
 * pointers unchecked.
 */
#include "features/game-restart/UI/UiGameRestartScreen.h"

#include <string>

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiGameRestartScreen::InitScreen(shell::IContextForUi& context) {
    plix::PlixSignalsContext& signals = context.PlixSignals();
    _gameRestartCmd = &signals.Get<GameRestartCmd>();
    _hideCmd = &signals.Get<shell::ScreenHideCmd>();
    ui::UiButton& close = _closeButton.Require();
    close.Init(context);
    // Both handlers capture this, so the screen has to outlive any tap that can still reach them.
    close.UpdateOnClick([this] { OnCloseTap(); });
    _confirmButton.Require().Init(context, [this] { OnRestartTap(); }, kConfirmLockSecs);
}

// The lock is told of both showing and hiding.
void UiGameRestartScreen::OnPreShow() { _confirmButton.Require().OnScreenShown(); }

void UiGameRestartScreen::OnPreHide() { _confirmButton.Require().OnScreenHidden(); }

void UiGameRestartScreen::Set(int gold) { _goldText.Require().SetText(std::to_string(gold)); }

void UiGameRestartScreen::OnRestartTap() { _gameRestartCmd->Add(); }

void UiGameRestartScreen::OnCloseTap() { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiGameRestartScreen>(); }

}  // namespace tapcast::features
