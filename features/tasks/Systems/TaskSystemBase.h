#pragma once
// The base of the fourteen task kind systems. Each frame it hands every new task of its kind
// to the kind's set-up (target, reward, extra field), then lets the kind count its events
// into progress commands. A set-up that fails (its item look-up found nothing: a purchase
// earlier in the frame can empty it after the draw) is logged and its slot asked for anew
// in the next frame; the slot cannot be paid meanwhile.

#include <vector>

#include "features/tasks/Commands/TaskChangeProgressCmd.h"
#include "features/tasks/Commands/TaskCreateCmd.h"
#include "features/tasks/Events/TaskCreatedEvent.h"
#include "features/tasks/Services/TasksService.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/types/ETaskType.h"
#include "platform/random/Random.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class AreaService;
class RewardsService;

class TaskSystemBase : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The kind the system serves.
    virtual shell::ETaskType Type() const = 0;

protected:
    explicit TaskSystemBase(platform::Random& random) : _random(&random) {}

    virtual void InitImpl(shell::IContextForSystems& context) = 0;
    // The counting step, every frame.
    virtual void RunImpl() = 0;
    // The set-up of a new task of the kind; ends with SetMoneyTask or SetGoldTask. Throws
    // std::runtime_error when the task cannot be made now.
    virtual void OnTaskCreated(int slot) = 0;

    void AddProgress(int slot, float delta);
    // Calls f(slot) for every filled slot of the kind.
    template <class F>
    void ForEachSlot(F&& f) const;

    // The reward: the money base times k (scaled by the TaskReward upgrade when paid), or gold.
    void SetMoneyTask(int slot, float target, float rewardK);
    void SetGoldTask(int slot, float target, int gold);
    int Area() const;

    TasksService* _tasks = nullptr;
    RewardsService* _rewards = nullptr;
    platform::Random* _random;

private:
    bool IsOfKind(int slot) const;

    plix::Pool<TaskCreatedEvent, plix::Consume> _createdEvent{this};
    plix::Pool<TaskChangeProgressCmd, plix::Produce> _changeProgressCmd{this};
    plix::Pool<TaskCreateCmd, plix::ProduceNextFrame> _createCmd{this};
    AreaService* _areaService = nullptr;
};

template <class F>
void TaskSystemBase::ForEachSlot(F&& f) const {
    for (int slot = 0; slot < TasksService::kSlotsCount; ++slot)
        if (IsOfKind(slot)) f(slot);
}

}  // namespace tapcast::features
