/*
 * Show and Hide run the screen's hook first, while the canvases and the shown flag still hold
 * their old state, then switch both.
 */
#include "ui/screens/UiScreenBase.h"

#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

void UiScreenBase::Init(shell::IContextForUi& context) {
    _isShown = false;
    _shower.SetShown(false);
    Owner().SetActive(true);
    InitScreen(context);
}

void UiScreenBase::Free() { FreeScreen(); }

void UiScreenBase::Show() {
    OnPreShow();
    _shower.SetShown(true);
    _isShown = true;
}

void UiScreenBase::Hide() {
    OnPreHide();
    _shower.SetShown(false);
    _isShown = false;
}

}  // namespace tapcast::ui
