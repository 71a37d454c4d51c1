#pragma once
// The slots' three systems: the refill of requested slots with a drawn kind (early in the
// frame, before the payment), the payment of a taken reward, and the progress commands that
// the kind systems and the autoplay bot add.

#include "features/tasks/Commands/TaskChangeProgressCmd.h"
#include "features/tasks/Commands/TaskCreateCmd.h"
#include "features/tasks/Commands/TaskTakeRewardCmd.h"
#include "features/tasks/Events/TaskCompletedEvent.h"
#include "features/tasks/Events/TaskCreatedEvent.h"
#include "features/tasks/Events/TaskProgressChangedEvent.h"
#include "features/tasks/Events/TaskRewardTakenEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/types/ETaskType.h"
#include "platform/random/Random.h"

namespace tapcast::features {

class ConfigTasks;
class GoldService;
class MoneyService;
class TasksService;

// Asks for every empty slot at its init (in slot order); each frame fills the requested
// slots one after another, so each draw sees the kinds the earlier ones gave.
class TasksCreateSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    TasksCreateSystem() : TasksCreateSystem(platform::Random::Shared()) {}
    explicit TasksCreateSystem(platform::Random& random) : _random(&random) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The kind draw: weights of the kinds no slot holds and that can be done now, narrowed
    // to the kinds whose repeat countdown has run out when any is left. Every kind's
    // countdown is lowered at each draw. With every weight 0 the draw is even among the
    // possible kinds no slot holds, or GetMoney when there is none.
    shell::ETaskType GetNextTaskType();

private:
    plix::Pool<TaskCreateCmd, plix::Consume, plix::Produce> _createCmd{this};
    plix::Pool<TaskCreatedEvent, plix::Produce> _createdEvent{this};
    platform::Random* _random;
    const ConfigTasks* _config = nullptr;
    TasksService* _tasks = nullptr;
};

// Pays the first take-reward command of a frame when its task is complete and set up, raises
// the kind's level and asks for the slot's refill in the next frame.
class TasksRewardSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<TaskTakeRewardCmd, plix::Consume> _takeRewardCmd{this};
    plix::Pool<TaskRewardTakenEvent, plix::Produce> _rewardTakenEvent{this};
    plix::Pool<TaskCreateCmd, plix::ProduceNextFrame> _createCmd{this};
    plix::Pool<shell::MoneyChangedEvent, plix::Produce> _moneyChangedEvent{this};
    plix::Pool<shell::GoldChangedEvent, plix::Produce> _goldChangedEvent{this};
    TasksService* _tasks = nullptr;
    MoneyService* _money = nullptr;
    GoldService* _gold = nullptr;
};

// Applies the progress commands in pool order; a completion is raised once per task.
class TasksProgressSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<TaskChangeProgressCmd, plix::Consume> _changeProgressCmd{this};
    plix::Pool<TaskProgressChangedEvent, plix::Produce> _progressChangedEvent{this};
    plix::Pool<TaskCompletedEvent, plix::Produce> _completedEvent{this};
    TasksService* _tasks = nullptr;
};

}  // namespace tapcast::features
