/*
 * Resolves an id to its icon and hands the work to the base column, which does the stacking, while
 * the shower moves the panel as a whole. Init must come before the calls that take an id, except
 * Holds.
 */
#include "ui/icons/UiIconsPanel.h"

namespace tapcast::ui {

void UiIconsPanel::Init(const shell::IContextForUi& context) {
    UiIconsPanelBase::Init(context);
    _icons.Init(_iconDatas, context);
}

void UiIconsPanel::Free() {
    RunLoggedFree("UiIconsPanel", [this] {
        // Icons go first: freeing one completes its running hide, and the base then hides those
        // still in the stack.
        _icons.Free();
        UiIconsPanelBase::Free();
    });
}

bool UiIconsPanel::IsShown(shell::EIconId id) const { return IsShown(_icons.Find(id)); }

bool UiIconsPanel::Holds(shell::EIconId id) const {
    // Reads the scene list rather than the map, so it also answers before Init.
    for (const IconData& data : _iconDatas)
        if (data.Id == id && data.Icon.Get() != nullptr) return true;
    return false;
}

void UiIconsPanel::Show(shell::EIconId id, bool isOnTop) { ShowIcon(_icons.Find(id), isOnTop); }

void UiIconsPanel::Hide(shell::EIconId id) { HideIcon(_icons.Find(id)); }

void UiIconsPanel::Shake(shell::EIconId id) { ShakeIcon(_icons.Find(id)); }

void UiIconsPanel::ShowPanel(bool withAnim) { _shower.Require().Show(withAnim); }

void UiIconsPanel::HidePanel(bool withAnim) { _shower.Require().Hide(withAnim); }

}  // namespace tapcast::ui
