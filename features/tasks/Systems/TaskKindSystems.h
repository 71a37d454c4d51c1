#pragma once
// The fourteen task kinds. Each sets up the new tasks of its kind (target, reward, extra
// field) and counts the events of its kind into progress; the counted events are one-frame,
// so each kind sits after the systems that raise them.

#include "features/ad-boosts/Events/AdBoostStartedEvent.h"
#include "features/money-bubble/Events/MoneyBubbleCatchEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/subscribers/Events/SubsChangedEvent.h"
#include "features/supplies/Events/SupplyAppliedEvent.h"
#include "features/tasks/Systems/TaskSystemBase.h"
#include "features/upgrades/Events/UpgradePurchasedEvent.h"
#include "game/shell/signals/GoldChangedEvent.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "game/shell/signals/TapHoldEndedEvent.h"
#include "game/shell/signals/TapHoldStartedEvent.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::features {

class AdBoostsService;
class ConfigAdOffers;
class ConfigArea;
class ConfigTasks;
class IncomeService;
class StuffsService;

// Shared by the kinds: the tasks config and a random stream.
class TaskKindSystem : public TaskSystemBase {
protected:
    explicit TaskKindSystem(platform::Random& random) : TaskSystemBase(random) {}
    void InitImpl(shell::IContextForSystems& context) override;
    virtual void InitKind(shell::IContextForSystems&) {}

    const ConfigTasks* _configTasks = nullptr;
    IncomeService* _income = nullptr;
};

#define TAPCAST_TASK_KIND(Name, Kind)                                                  \
public:                                                                               \
    Name() : Name(platform::Random::Shared()) {}                                      \
    explicit Name(platform::Random& random) : TaskKindSystem(random) {}               \
    shell::ETaskType Type() const override { return shell::ETaskType::Kind; }          \
                                                                                      \
protected:                                                                            \
    void RunImpl() override;                                                          \
    void OnTaskCreated(int slot) override;

// Money earned, from any source.
class TaskGetMoneySystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskGetMoneySystem, GetMoney)
private:
    plix::Pool<shell::MoneyChangedEvent, plix::Consume> _moneyChangedEvent{this};
};

// Money paid out.
class TaskSpendMoneySystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskSpendMoneySystem, SpendMoney)
private:
    plix::Pool<shell::MoneyChangedEvent, plix::Consume> _moneyChangedEvent{this};
};

// Gold gained, a whole piece or more at a time.
class TaskGetGoldSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskGetGoldSystem, GetGold)
private:
    plix::Pool<shell::GoldChangedEvent, plix::Consume> _goldChangedEvent{this};
};

// Gold spent.
class TaskSpendGoldSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskSpendGoldSystem, SpendGold)
private:
    plix::Pool<shell::GoldChangedEvent, plix::Consume> _goldChangedEvent{this};
};

// Holding time in steps of 0.1 s of the frame clock, at most one step a frame. A hold going
// on at a save is not resumed after loading until a new hold starts.
class TaskHoldForSecsSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskHoldForSecsSystem, HoldForSecs)
    void InitKind(shell::IContextForSystems& context) override;

private:
    static constexpr double kStepSecs = 0.1;
    plix::Pool<shell::TapHoldStartedEvent, plix::Consume> _holdStartedEvent{this};
    plix::Pool<shell::TapHoldEndedEvent, plix::Consume> _holdEndedEvent{this};
    platform::FrameHost* _host = nullptr;
    bool _isHolding = false;
    double _nextChangeTime = 0;
};

// Frames in which a hold started: five starts in one frame count once.
class TaskTapsCountSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskTapsCountSystem, TapsCount)
private:
    plix::Pool<shell::TapHoldStartedEvent, plix::Consume> _holdStartedEvent{this};
};

// Money bubbles caught, of any type.
class TaskMoneyBubbleSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskMoneyBubbleSystem, MoneyBubbles)
private:
    plix::Pool<MoneyBubbleCatchEvent, plix::Consume> _catchEvent{this};
};

// Levels of one item up to its next tier.
class TaskUpStuffSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskUpStuffSystem, UpStuff)
    void InitKind(shell::IContextForSystems& context) override;

private:
    plix::Pool<StuffPurchasedEvent, plix::Consume> _purchasedEvent{this};
    StuffsService* _stuffs = nullptr;
    const ConfigArea* _configArea = nullptr;
};

// The first level of an item still at 0.
class TaskUnlockStuffSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskUnlockStuffSystem, UnlockStuff)
private:
    plix::Pool<StuffPurchasedEvent, plix::Consume> _purchasedEvent{this};
};

// Levels of the items of one type, as many as the area still allows.
class TaskUpStuffOfTypeSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskUpStuffOfTypeSystem, UpStuffOfType)
private:
    plix::Pool<StuffPurchasedEvent, plix::Consume> _purchasedEvent{this};
};

// An ad boost started (or extended) of one kind.
class TaskAdPassiveBoostSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskAdPassiveBoostSystem, AdPassiveBoost)
private:
    plix::Pool<AdBoostStartedEvent, plix::Consume> _boostStartedEvent{this};
};

class TaskAdTapBoostSystem final : public TaskKindSystem {
    TAPCAST_TASK_KIND(TaskAdTapBoostSystem, AdTapBoost)
private:
    plix::Pool<AdBoostStartedEvent, plix::Consume> _boostStartedEvent{this};
};

// The rise of an income since the value recorded with the task, read in frames in which an
// income may have changed; a fall lowers the recorded value and adds nothing.
class TaskUpIncomeSystemBase : public TaskKindSystem {
protected:
    explicit TaskUpIncomeSystemBase(platform::Random& random) : TaskKindSystem(random) {}
    void InitKind(shell::IContextForSystems& context) override;
    void CountRise();
    // Target of a new task from the income's block of the config.
    float Target(bool useFormula, float ratio, float additionalK, const std::vector<float>& counts, float boostMult,
                 bool isBoostGoing, float upgraded);

    virtual float CurrIncome() const = 0;

    plix::Pool<StuffPurchasedEvent, plix::Consume> _purchasedEvent{this};
    plix::Pool<UpgradePurchasedEvent, plix::Consume> _upgradeEvent{this};
    plix::Pool<SupplyAppliedEvent, plix::Consume> _supplyEvent{this};
    plix::Pool<AdBoostStartedEvent, plix::Consume> _boostStartedEvent{this};
    plix::Pool<SubsChangedEvent, plix::Consume> _subsChangedEvent{this};
    AdBoostsService* _adBoosts = nullptr;
    const ConfigAdOffers* _configAdOffers = nullptr;
};

#define TAPCAST_TASK_INCOME_KIND(Name, Kind)                                           \
public:                                                                               \
    Name() : Name(platform::Random::Shared()) {}                                      \
    explicit Name(platform::Random& random) : TaskUpIncomeSystemBase(random) {}       \
    shell::ETaskType Type() const override { return shell::ETaskType::Kind; }          \
                                                                                      \
protected:                                                                            \
    void RunImpl() override { CountRise(); }                                          \
    void OnTaskCreated(int slot) override;                                            \
    float CurrIncome() const override;

class TaskUpIncomePassiveSystem final : public TaskUpIncomeSystemBase {
    TAPCAST_TASK_INCOME_KIND(TaskUpIncomePassiveSystem, UpIncomePassive)
};

class TaskUpIncomeTapSystem final : public TaskUpIncomeSystemBase {
    TAPCAST_TASK_INCOME_KIND(TaskUpIncomeTapSystem, UpIncomeTap)
};

#undef TAPCAST_TASK_KIND
#undef TAPCAST_TASK_INCOME_KIND

}  // namespace tapcast::features
