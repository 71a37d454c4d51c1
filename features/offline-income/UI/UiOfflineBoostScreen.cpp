/*
 * Wires the take button to a hide command for this screen and writes the boost's length into its
 * description. The button itself grants nothing.
 */
#include "features/offline-income/UI/UiOfflineBoostScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "platform/text/InvariantFormat.h"

namespace tapcast::features {

void UiOfflineBoostScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    if (ui::UiButton* take = _takeButton.Get()) {
        take->Init(context);
        // The handler captures this and reads _hideCmd at the tap, so the screen must outlive it.
        take->UpdateOnClick([this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiOfflineBoostScreen>(); });
    }
}

void UiOfflineBoostScreen::SetDuration(float secs) {
    // Seconds become minutes without decimals: 1800 is written as 30.
    if (platform::LocalizedTextComponent* desc = _descLocalize.Get())
        shell::LocalizationExtensions::SetString(*desc, "MINS", platform::InvariantFormat::Format(secs / 60, "F0"));
}

}  // namespace tapcast::features
