/*
 * Sets up the items and the close button, whose click adds a ScreenHideCmd for this screen, and
 * finds items by slot.
 */
#include "features/tasks/UI/UiTasksScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/screens/ScreenType.h"

namespace tapcast::features {

void UiTasksScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    // The position in _tasks becomes the slot number, so an empty reference is skipped without
    // shifting the later slots.
    for (std::size_t slot = 0; slot < _tasks.size(); ++slot)
        if (UiTaskItem* item = _tasks[slot].Get()) item->Init(context, static_cast<int>(slot));
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        close->UpdateOnClick([this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiTasksScreen>(); });
    }
}

UiTaskItem* UiTasksScreen::GetItem(int slot) const {
    // Negative slots are turned away before the cast to size_t would make them huge.
    if (slot < 0 || slot >= static_cast<int>(_tasks.size())) return nullptr;
    return _tasks[static_cast<std::size_t>(slot)].Get();
}

}  // namespace tapcast::features
