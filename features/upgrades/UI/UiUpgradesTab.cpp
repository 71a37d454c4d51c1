/*
 * Switches the tab's canvases and IsShown together while the object itself stays active, and finds
 * rows by using the id as an index. Init must run before the rows are used, since it gives them
 * their ids.
 */
#include "features/upgrades/UI/UiUpgradesTab.h"

#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

void UiUpgradesTab::Init(const shell::IContextForUi& context) {
    _shower.SetShown(false);
    IsShown = false;
    Owner().SetActive(true);
    // The position in the list decides the id, so reordering the scene's rows changes which
    // upgrade each one shows.
    for (std::size_t i = 0; i < _upgrades.size(); ++i) _upgrades[i].Require().Init(context, static_cast<shell::EUpgradeId>(i));
    _scrollView.Require().Init(context.ScreenHelper());
}

void UiUpgradesTab::Show() {
    _shower.SetShown(true);
    IsShown = true;
}

void UiUpgradesTab::Hide() {
    _shower.SetShown(false);
    IsShown = false;
}

void UiUpgradesTab::ScrollTo(shell::EUpgradeId id) { _scrollView.Require().SetPos(Get(id).PosY()); }

UiUpgradeItem& UiUpgradesTab::Get(shell::EUpgradeId id) const {
    return _upgrades.at(static_cast<std::size_t>(id)).Require();
}

}  // namespace tapcast::features
