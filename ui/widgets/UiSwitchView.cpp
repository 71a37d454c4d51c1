/*
 * Passes taps to the owner and shows the point for the given state. A tap switches nothing by
 * itself; the points change only through Set.
 */
#include "ui/widgets/UiSwitchView.h"

#include <utility>

#include "game/shell/helpers/SceneObjectExtensions.h"

namespace tapcast::ui {

void UiSwitchView::Init(const shell::IContextForUi& context, std::function<void()> cbTap) {
    UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick(std::move(cbTap));
}

void UiSwitchView::Set(bool isOn) {
    shell::SceneObjectExtensions::SetActiveSafe(_pointOn.Require(), isOn);
    shell::SceneObjectExtensions::SetActiveSafe(_pointOff.Require(), !isOn);
}

}  // namespace tapcast::ui
