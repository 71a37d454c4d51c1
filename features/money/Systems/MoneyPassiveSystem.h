#pragma once
// Pays passive income: every whole period of game time gathered on its timer is worth the
// PassiveFull of the moment it is paid; the periods of one run make one money change. The
// remainder of a period waits on the timer for the next one.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/MoneyChangedEvent.h"

namespace tapcast::shell {
class ITimer;
}

namespace tapcast::features {

class IncomeService;
class MoneyService;

class MoneyPassiveSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // The timer is made with ConfigMoney.SecsBetweenPassive, read once here.
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::MoneyChangedEvent, plix::Produce> _moneyChangedEvent{this};

    MoneyService* _money = nullptr;
    IncomeService* _income = nullptr;
    shell::ITimer* _timer = nullptr;
};

}  // namespace tapcast::features
