#pragma once
// The upgrades tab of the boosters shop: a vertical list with one row per upgrade, in id
// order. Created hidden (canvases off, object active); the shop's tab switching shows it.

#include <vector>

#include "features/upgrades/UI/UiUpgradeItem.h"
#include "game/shell/types/EUpgradeId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiCanvasShower.h"
#include "ui/scroll/UiScrollView.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiUpgradesTab final : public platform::scene::Component {
public:
    // Scene fields.
    ui::UiCanvasShower _shower;
    platform::scene::Ref<ui::UiScrollView> _scrollView;
    std::vector<platform::scene::Ref<UiUpgradeItem>> _upgrades;  // at index = id

    // Canvases off, object active, row i initialised with id i, then the scroll view.
    void Init(const shell::IContextForUi& context);
    void Show();
    void Hide();
    // The list at once at the row's place.
    void ScrollTo(shell::EUpgradeId id);
    // Throws std::out_of_range for an id without a row.
    UiUpgradeItem& Get(shell::EUpgradeId id) const;
    int Count() const { return static_cast<int>(_upgrades.size()); }

    bool IsShown = false;
};

}  // namespace tapcast::features
