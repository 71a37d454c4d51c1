#include "features/donate-offers-core/UI/UiDonateOfferLastChanceScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiDonateOfferLastChanceScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        close->UpdateOnClick(
            [this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiDonateOfferLastChanceScreen>(); });
    }
}

}  // namespace tapcast::features
