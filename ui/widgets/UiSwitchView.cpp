#include "ui/widgets/UiSwitchView.h"

#include <utility>

#include "ui/widgets/ActiveSafe.h"

namespace tapcast::ui {

void UiSwitchView::Init(const shell::IContextForUi& context, std::function<void()> cbTap) {
    UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick(std::move(cbTap));
}

void UiSwitchView::Set(bool isOn) {
    widgets_detail::SetActiveSafe(_pointOn.Require(), isOn);
    widgets_detail::SetActiveSafe(_pointOff.Require(), !isOn);
}

}  // namespace tapcast::ui
