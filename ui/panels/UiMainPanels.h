#pragma once
// The head-up display of the main screen, held by the UI context: the top and bottom
// panels, the two offer icon columns and the supplies column, and the places of the feature
// pieces that live on it (tasks panel, fireboost effect, money bubbles), plus the
// flying-rewards layer. Initialised once per UI life and freed before a restart rebuilds it.
// The panels, columns and layer must be set in the scene; a feature piece whose place is
// still empty is skipped.

#include "platform/scene/Object.h"
#include "ui/flying/UiFlyingRewardsPanel.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/panels/UiBotPanel.h"
#include "ui/panels/UiTopPanel.h"
#include "ui/panels/UiWidgetSlot.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

struct UiMainPanels {
    // Scene fields.
    platform::scene::Ref<UiTopPanel> TopPanel;
    platform::scene::Ref<UiBotPanel> BotPanel;
    platform::scene::Ref<UiIconsPanel> OffersLeftPanel;
    platform::scene::Ref<UiIconsPanel> OffersRightPanel;
    platform::scene::Ref<UiIconsPanel> SuppliesPanel;
    UiWidgetSlot<IUiHudPanel> TasksPanel;
    UiWidgetSlot<IUiPanelWidget> FireboostEffect;
    UiWidgetSlot<IUiPanelWidget> MoneyBubbleRegular;
    UiWidgetSlot<IUiPanelWidget> MoneyBubbleGold;
    UiWidgetSlot<> MoneyBubbleReward;  // has no init or free step
    platform::scene::Ref<UiFlyingRewardsPanel> FlyingRewardsPanel;

    // Top, bottom, left offers, right offers, supplies, tasks, fireboost effect, regular and
    // gold bubbles, flying rewards.
    void Init(const shell::IContextForUi& context) const;
    // Bottom, left offers, right offers, supplies, fireboost effect, regular and gold bubbles;
    // the others have nothing to free.
    void Free() const;

    // Top and bottom panels, right and left offers, tasks and supplies, in that order.
    void SetShownAll(bool withAnim) const;
    void SetShownNone(bool withAnim) const;

private:
    void SetShown(bool isShown, bool withAnim) const;
};

}  // namespace tapcast::ui
