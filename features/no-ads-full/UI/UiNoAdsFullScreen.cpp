#include "features/no-ads-full/UI/UiNoAdsFullScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiNoAdsFullScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        close->UpdateOnClick([this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiNoAdsFullScreen>(); });
    }
}

}  // namespace tapcast::features
