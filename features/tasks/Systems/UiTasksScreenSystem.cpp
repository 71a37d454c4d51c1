/*
 * Copies task data from TasksService into the screen's items, slot by slot. Init finds the service
 * and the screen and fills the items of filled slots; Run then handles a showing, new tasks and,
 * on a shown screen, progress and completions, in that order. The setters that take a slot number
 * look up the item themselves and return when the item or the task is absent.
 */
#include "features/tasks/Systems/UiTasksScreenSystem.h"

#include <stdexcept>

#include "features/tasks/Services/TasksService.h"
#include "features/tasks/UI/UiTasksScreen.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/helpers/EventExtensions.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void UiTasksScreenSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _tasks = &context.Services().Get<TasksService>();
    if (!_screensAccess) return;
    try {
        // A screen of another type gives null from the pointer cast, and a lookup that throws
        // out_of_range ends as null too, so Run needs just one test.
        _screen = dynamic_cast<UiTasksScreen*>(&_screensAccess(context).GetScreen(shell::ScreenType::Of<UiTasksScreen>()));
    } catch (const std::out_of_range&) {
        _screen = nullptr;
    }
    if (_screen == nullptr) return;
    for (int slot = 0; slot < _tasks->SlotsCount(); ++slot) {
        if (!_tasks->IsSlotFilled(slot)) continue;
        // SetInfo goes first because UiTaskItem::Set stores the target that SetProgress divides
        // by.
        SetInfo(slot);
        SetState(slot);
    }
}

void UiTasksScreenSystem::Run() {
    if (_screen == nullptr) return;
    if (shell::EventExtensions::IsShown<UiTasksScreen>(_screenShownEvent))
        for (int slot = 0; slot < _tasks->SlotsCount(); ++slot)
            if (_tasks->IsSlotFilled(slot)) SetState(slot);
    for (const TaskCreatedEvent& created : _createdEvent) {
        SetInfo(created.Slot);
        SetState(created.Slot);
    }
    // Progress and completions met while hidden need no replay: the refresh on showing rereads
    // them from the service through SetState.
    if (!_screen->IsShown()) return;
    for (const TaskProgressChangedEvent& changed : _progressChangedEvent) SetProgress(changed.Slot);
    for (const TaskCompletedEvent& completed : _completedEvent) {
        UiTaskItem* item = _screen->GetItem(completed.Slot);
        if (item == nullptr || !_tasks->IsSlotFilled(completed.Slot)) continue;
        item->SetCompleted(true);
        SetReward(*item, completed.Slot);
    }
}

void UiTasksScreenSystem::SetInfo(int slot) {
    UiTaskItem* item = _screen->GetItem(slot);
    if (item == nullptr || !_tasks->IsSlotFilled(slot)) return;
    item->Set(_tasks->GetTaskType(slot), _tasks->GetTargetProgress(slot), _tasks->GetAdditionalInfoStuffId(slot),
              _tasks->GetAdditionalInfoStuffType(slot));
}

void UiTasksScreenSystem::SetProgress(int slot) {
    UiTaskItem* item = _screen->GetItem(slot);
    if (item == nullptr || !_tasks->IsSlotFilled(slot)) return;
    item->SetProgress(_tasks->GetProgress(slot));
}

// Progress, completed state and reward.
void UiTasksScreenSystem::SetState(int slot) {
    UiTaskItem* item = _screen->GetItem(slot);
    if (item == nullptr || !_tasks->IsSlotFilled(slot)) return;
    item->SetProgress(_tasks->GetProgress(slot));
    item->SetCompleted(_tasks->IsCompleted(slot));
    SetReward(*item, slot);
}

void UiTasksScreenSystem::SetReward(UiTaskItem& item, int slot) {
    bool isGold = false;
    float money = 0;
    int gold = 0;
    _tasks->GetRewardUpgraded(slot, isGold, money, gold);
    item.SetReward(isGold, money, gold);
}

}  // namespace tapcast::features
