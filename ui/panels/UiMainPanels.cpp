/*
 * Passes set-up, release and visibility calls on to the HUD's panels in a fixed order. Panels
 * reached with -> must be placed, while the feature widgets may be absent and are then skipped.
 */
#include "ui/panels/UiMainPanels.h"

namespace tapcast::ui {

void UiMainPanels::Init(const shell::IContextForUi& context) const {
    TopPanel->Init(context);
    BotPanel->Init(context);
    OffersLeftPanel->Init(context);
    OffersRightPanel->Init(context);
    SuppliesPanel->Init(context);
    InitIfPlaced(TasksPanel, context);
    InitIfPlaced(FireboostEffect, context);
    InitIfPlaced(MoneyBubbleRegular, context);
    InitIfPlaced(MoneyBubbleGold, context);
    FlyingRewardsPanel->Init(context);
}

// Covers fewer members than Init: the top, tasks and flying-rewards panels get no call here.
void UiMainPanels::Free() const {
    BotPanel->Free();
    OffersLeftPanel->Free();
    OffersRightPanel->Free();
    SuppliesPanel->Free();
    FreeIfPlaced(FireboostEffect);
    FreeIfPlaced(MoneyBubbleRegular);
    FreeIfPlaced(MoneyBubbleGold);
}

void UiMainPanels::SetShownAll(bool withAnim) const { SetShown(true, withAnim); }

void UiMainPanels::SetShownNone(bool withAnim) const { SetShown(false, withAnim); }

void UiMainPanels::SetShown(bool isShown, bool withAnim) const {
    // Generic because the panels are of different types; each needs just ShowPanel and HidePanel
    // taking a bool.
    const auto apply = [isShown, withAnim](auto& panel) {
        if (isShown)
            panel.ShowPanel(withAnim);
        else
            panel.HidePanel(withAnim);
    };
    apply(*TopPanel);
    apply(*BotPanel);
    apply(*OffersRightPanel);
    apply(*OffersLeftPanel);
    // The bubbles, the fireboost effect and the flying rewards are not switched here.
    if (IUiHudPanel* tasks = TasksPanel.Face()) apply(*tasks);
    apply(*SuppliesPanel);
}

}  // namespace tapcast::ui
