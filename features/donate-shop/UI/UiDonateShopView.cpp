#include "features/donate-shop/UI/UiDonateShopView.h"

#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"

namespace tapcast::features {

void UiDonateShopView::InitScreen(const shell::IContextForUi& context, const ConfigDonates& configDonates) {
    (void)configDonates;
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _piggyItem.Require().Init(context);
    ui::UiButton& close = _closeButton.Require();
    close.Init(context);
    close.UpdateOnClick([this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiDonateShopScreen>(); });
}

void UiDonateShopView::OnPreShow() { _piggyItem.Require().OnScreenShown(); }

void UiDonateShopView::OnPreHide() { _piggyItem.Require().OnScreenHidden(); }

}  // namespace tapcast::features
