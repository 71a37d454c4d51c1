#include "ui/panels/UiMainPanels.h"

namespace tapcast::ui {

namespace {

template <class TFace>
void InitIfPlaced(const UiWidgetSlot<TFace>& slot, const shell::IContextForUi& context) {
    if (TFace* widget = slot.Face()) widget->Init(context);
}

template <class TFace>
void FreeIfPlaced(const UiWidgetSlot<TFace>& slot) {
    if (TFace* widget = slot.Face()) widget->Free();
}

}  // namespace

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

void UiMainPanels::Free() const {
    BotPanel->Free();
    OffersLeftPanel->Free();
    OffersRightPanel->Free();
    SuppliesPanel->Free();
    FreeIfPlaced(FireboostEffect);
    FreeIfPlaced(MoneyBubbleRegular);
    FreeIfPlaced(MoneyBubbleGold);
}

void UiMainPanels::SetShownAll(bool withAnim) const {
    TopPanel->ShowPanel(withAnim);
    BotPanel->ShowPanel(withAnim);
    OffersRightPanel->ShowPanel(withAnim);
    OffersLeftPanel->ShowPanel(withAnim);
    if (IUiHudPanel* tasks = TasksPanel.Face()) tasks->ShowPanel(withAnim);
    SuppliesPanel->ShowPanel(withAnim);
}

void UiMainPanels::SetShownNone(bool withAnim) const {
    TopPanel->HidePanel(withAnim);
    BotPanel->HidePanel(withAnim);
    OffersRightPanel->HidePanel(withAnim);
    OffersLeftPanel->HidePanel(withAnim);
    if (IUiHudPanel* tasks = TasksPanel.Face()) tasks->HidePanel(withAnim);
    SuppliesPanel->HidePanel(withAnim);
}

}  // namespace tapcast::ui
