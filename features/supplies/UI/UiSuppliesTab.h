#pragma once
// The supplies tab of the boosters shop: one row per supply in id order above the bulk
// buying switch, whose tap asks to flip the mode. Created hidden; the shop's tab switching
// shows it.

#include <vector>

#include "features/supplies/Commands/SuppliesBulkModeSwitchCmd.h"
#include "features/supplies/UI/UiSupplyItem.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/models/ESupplyId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "ui/screens/UiCanvasShower.h"
#include "ui/scroll/UiScrollView.h"
#include "ui/widgets/UiSwitchView.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiSuppliesTab final : public platform::scene::Component {
public:
    // Scene fields.
    ui::UiCanvasShower _shower;
    platform::scene::Ref<ui::UiScrollView> _scrollView;
    platform::scene::Ref<ui::UiSwitchView> _switchView;
    std::vector<platform::scene::Ref<UiSupplyItem>> _supplies;  // at index = id

    void Init(const shell::IContextForUi& context);
    void Show();
    void Hide();
    // Throws std::out_of_range for an id without a row.
    UiSupplyItem& Get(shell::ESupplyId id) const;
    int Count() const { return static_cast<int>(_supplies.size()); }
    void SetBulkMode(bool isBulkMode) { _switchView.Require().Set(isBulkMode); }
    void OnBulkSwitchTap() { _bulkSwitchCmd->Add(); }

    bool IsShown = false;

private:
    plix::PlixSignal<SuppliesBulkModeSwitchCmd>* _bulkSwitchCmd = nullptr;
};

}  // namespace tapcast::features
