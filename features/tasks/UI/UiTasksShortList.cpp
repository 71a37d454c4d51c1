/*
 * Fills the two entries and starts the slides through UiTasksPanelAnim, whose IsShown decides
 * whether a call moves anything. Init binds the click that adds a ScreenShowCmd for the tasks
 * screen.
 */
#include "features/tasks/UI/UiTasksShortList.h"

#include "features/tasks/UI/UiTasksScreen.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/screens/ScreenType.h"

namespace tapcast::features {

void UiTasksShortList::Init(const shell::IContextForUi& context) {
    _screenShowCmd = &context.PlixSignals().Get<shell::ScreenShowCmd>();
    _anim.Require().SetListHidden();
    ui::UiButton& button = _button.Require();
    button.Init(context);
    button.UpdateOnClick([this] { _screenShowCmd->Add().ScreenType = shell::ScreenType::Of<UiTasksScreen>(); });
}

void UiTasksShortList::Show(const Dto& a, const Dto& b) {
    // Entries are set before the IsShown test, so a list already out changes its texts in place
    // without sliding again.
    if (UiTasksShortItem* item = _items[0].Get()) item->Set(a);
    if (UiTasksShortItem* item = _items[1].Get()) item->Set(b);
    UiTasksPanelAnim& anim = _anim.Require();
    if (!anim.IsShown) anim.PlayListShow();
}

void UiTasksShortList::Hide() {
    UiTasksPanelAnim& anim = _anim.Require();
    if (anim.IsShown) anim.PlayListHide();
}

}  // namespace tapcast::features
