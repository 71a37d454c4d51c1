/*
 * Sets up the rows, the scroll view and the bulk switch and shows or hides them together. The
 * owner object is made active while visibility goes through _shower, with IsShown kept in step.
 */
#include "features/supplies/UI/UiSuppliesTab.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

void UiSuppliesTab::Init(const shell::IContextForUi& context) {
    _bulkSwitchCmd = &context.PlixSignals().Get<SuppliesBulkModeSwitchCmd>();
    _shower.SetShown(false);
    IsShown = false;
    Owner().SetActive(true);
    // The position in the list becomes the id, so the scene must list the rows in ESupplyId order;
    // Get relies on the same rule.
    for (std::size_t i = 0; i < _supplies.size(); ++i) _supplies[i].Require().Init(context, static_cast<shell::ESupplyId>(i));
    _scrollView.Require().Init(context.ScreenHelper());
    _switchView.Require().Init(context, [this] { OnBulkSwitchTap(); });
}

void UiSuppliesTab::Show() {
    _shower.SetShown(true);
    IsShown = true;
}

void UiSuppliesTab::Hide() {
    _shower.SetShown(false);
    IsShown = false;
}

UiSupplyItem& UiSuppliesTab::Get(shell::ESupplyId id) const { return _supplies.at(static_cast<std::size_t>(id)).Require(); }

}  // namespace tapcast::features
