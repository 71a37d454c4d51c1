/*
 * Wires a stuffs screen's rows, bulk switch and close button, and passes the screen's show, hide
 * and free steps on to every row. InitScreen has to come first, as it binds the signals and gives
 * each row its item. User actions leave as commands; the visible state changes through the
 * setters.
 */
#include "features/stuffs/UI/UiStuffsScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/types/StuffIdAndTypeExt.h"

namespace tapcast::features {

void UiStuffsScreenBulkHead::Init(const shell::IContextForUi& context) {
    _switchCmd = &context.PlixSignals().Get<StuffsBulkModeSwitchCmd>();
    _switchView->Init(context, [this] { _switchCmd->Add(); });
}

void UiStuffsScreenBulkHead::SetBulkModeAvailable(bool isAvailable) {
    // The two heads are alternatives: exactly one is active after the call.
    _headWithoutBulkSwitch->SetActive(!isAvailable);
    _headWithBulkSwitch->SetActive(isAvailable);
}

void UiStuffsScreenBulkHead::SetBulkMode(bool isOn) { _switchView->Set(isOn); }

platform::scene::RectTransform* UiStuffsScreenBulkHead::TutorialGetSwitchRT() const {
    return _switchView->Owner().GetRectTransform();
}

void UiStuffsScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _scrollView->Init(context.ScreenHelper());
    // A row's position in _items picks its item, so the scene list must follow the type's index
    // order.
    for (int i = 0; i < ItemsCount(); ++i) GetItem(i).Init(context, shell::StuffIdAndTypeExt::Get(_stuffType, i));
    _bulkHead->Init(context);
    ui::UiButton& close = _closeButton.Require();
    close.Init(context);
    close.UpdateOnClick([this] { OnCloseTap(); });
}

void UiStuffsScreen::FreeScreen() {
    for (int i = 0; i < ItemsCount(); ++i) GetItem(i).Free();
}

void UiStuffsScreen::OnPreShow() {
    for (int i = 0; i < ItemsCount(); ++i) GetItem(i).OnScreenShown();
}

void UiStuffsScreen::OnPreHide() {
    for (int i = 0; i < ItemsCount(); ++i) GetItem(i).OnScreenHidden();
}

// Type is virtual, so this shared handler names the concrete screen.
void UiStuffsScreen::OnCloseTap() { _hideCmd->Add().ScreenType = Type(); }

void UiStuffsScreen::ScrollToStuff(int indexInType) {
    // An index outside the list throws from GetItem before any scroll starts.
    _scrollView->ScrollToPos(GetItem(indexInType).Rt().AnchoredPosition().y);
}

}  // namespace tapcast::features
