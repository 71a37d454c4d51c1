/*
 * Gives the task kind systems their common frame step: new tasks of the kind are set up first,
 * then the kind counts its events. A created event is used only for its slot, so the kind is read
 * back from the tasks service. Targets and rewards are written straight to that service, while
 * progress leaves as commands that another system applies.
 */
#include "features/tasks/Systems/TaskSystemBase.h"

#include <exception>

#include "features/area/Services/AreaService.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/tasks/Services/TasksService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void TaskSystemBase::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _tasks = &context.Services().Get<TasksService>();
    _rewards = &context.Services().Get<RewardsService>();
    _areaService = &context.Services().Get<AreaService>();
    InitImpl(context);
}

void TaskSystemBase::Run() {
    for (const TaskCreatedEvent& created : _createdEvent) {
        if (!IsOfKind(created.Slot)) continue;
        try {
            // The try block covers one slot, so a failed set-up does not stop the other new tasks
            // or the counting below.
            OnTaskCreated(created.Slot);
        } catch (const std::exception& e) {
            // A kind that was possible when the slot picked it can stop being so in the same
            // frame (the last levels of the last area bought meanwhile): the slot picks again.
            plix::PlixLogger::Warn(plix::ELogTag::Mixed, "task {} of slot {} could not be made ({}); the slot is asked for anew",
                                   plix::EnumToString(Type()), created.Slot, e.what());
            _createCmd->AddNextFrame().Slot = created.Slot;
        }
    }
    // Comes after the set-ups, so a task set up in this frame already has its target when the
    // frame's events are counted.
    RunImpl();
}

bool TaskSystemBase::IsOfKind(int slot) const {
    return _tasks->IsSlotFilled(slot) && _tasks->GetTaskType(slot) == Type();
}

void TaskSystemBase::AddProgress(int slot, float delta) {
    TaskChangeProgressCmd& cmd = _changeProgressCmd->Add();
    cmd.Slot = slot;
    cmd.ProgressDelta = delta;
}

void TaskSystemBase::SetMoneyTask(int slot, float target, float rewardK) {
    shell::RewardMoneyFixed reward;
    // With a money base of 200 and rewardK of 1.5 the stored amount is 300.
    reward.Amount = _rewards->GetMoneyRewardBase() * rewardK;
    _tasks->SetTargProgressAndReward(slot, target, reward);
}

void TaskSystemBase::SetGoldTask(int slot, float target, int gold) {
    shell::RewardGoldFixed reward;
    reward.Amount = gold;
    _tasks->SetTargProgressAndReward(slot, target, reward);
}

int TaskSystemBase::Area() const { return _areaService->Area(); }

}  // namespace tapcast::features
