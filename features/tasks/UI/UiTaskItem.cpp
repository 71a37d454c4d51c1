/*
 * Writes one task's data into the widgets of its entry and turns a press of the reward button into
 * a TaskTakeRewardCmd. Init comes first, as it supplies the slot, the signal and the assets; Set
 * then describes the task, and the remaining setters update its changing parts. A widget reference
 * that is empty is skipped, so an entry may lack some of them.
 */
#include "features/tasks/UI/UiTaskItem.h"

#include "features/tasks/UI/TasksHelper.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

void UiTaskItem::Init(shell::IContextForUi& context, int slot) {
    _takeRewardCmd = &context.PlixSignals().Get<TaskTakeRewardCmd>();
    _stuffsAssets = context.Assets().Stuffs;
    _tasksAssets = context.Assets().Tasks;
    _slot = slot;
    if (ui::UiElementState* state = _takeRewardButtonState.Get()) {
        state->Init(context);
        // The handler captures this and reads _slot at the press, so the command carries the slot
        // held then.
        if (ui::UiButton* button = state->FindMainButton())
            button->UpdateOnClick([this] { _takeRewardCmd->Add().Slot = _slot; });
    }
}

void UiTaskItem::Set(shell::ETaskType kind, float target, shell::EStuffId stuffId, shell::EStuffType stuffType) {
    // Kept for SetProgress: with a target of 20, a progress of 5 fills the bar to 0.25. Set does
    // not redraw the bar, so a new target shows at the next SetProgress.
    _targetProgress = target;
    if (platform::scene::Label* name = _nameText.Get())
        name->SetText(shell::LocalizationHelper::GetString(TasksHelper::GetNameKey(kind, stuffType)));
    if (platform::LocalizedTextComponent* desc = _descLocalize.Get())
        TasksHelper::SetDescription(*desc, kind, target, stuffId, stuffType);
    // GetIcon takes both asset sets by reference, so both must exist; otherwise the old sprite
    // stays.
    if (platform::scene::Image* icon = _iconImage.Get(); icon != nullptr && _stuffsAssets && _tasksAssets)
        icon->SetSprite(TasksHelper::GetIcon(kind, stuffId, stuffType, *_stuffsAssets, *_tasksAssets));
    if (platform::scene::SceneObject* mark = _iconUnlockGo.Get()) mark->SetActive(TasksHelper::HasUnlockMark(kind));
    if (platform::scene::SceneObject* mark = _iconUpGO.Get()) mark->SetActive(TasksHelper::HasUpMark(kind));
    if (platform::scene::SceneObject* mark = _iconPlusGO.Get()) mark->SetActive(TasksHelper::HasPlusMark(kind));
}

void UiTaskItem::SetProgress(float progress) {
    // A task without a target counts as complete: its bar is full rather than 0 / 0.
    if (ui::UiProgressBar* bar = _progressBar.Get()) bar->Set(TasksHelper::GetProgressFill(progress, _targetProgress));
}

void UiTaskItem::SetCompleted(bool isCompleted) {
    if (ui::UiElementState* state = _takeRewardButtonState.Get())
        state->Set(isCompleted ? ui::UiElementState::EState::Idle : ui::UiElementState::EState::Unable);
}

void UiTaskItem::SetReward(bool isGold, float money, int gold) {
    if (platform::scene::Label* text = _rewardText.Get()) text->SetText(TasksHelper::GetRewardText(isGold, money, gold));
}

}  // namespace tapcast::features
