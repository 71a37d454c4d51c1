/*
 * Turns gathered game time into money. Init takes the services and creates a timer with the
 * configured period; Run takes the whole periods off that timer, adds up their income and hands
 * the sum to MoneyService.
 */
#include "features/money/Systems/MoneyPassiveSystem.h"

#include <stdexcept>

#include "features/income/Services/IncomeService.h"
#include "features/money/Configs/ConfigMoney.h"
#include "features/money/Services/MoneyService.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/time/TimeService.h"

namespace tapcast::features {

// The config is checked before the timer is made. The period test is written as a negated
// comparison, so that NaN is refused too.
void MoneyPassiveSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    const ConfigMoney* config = context.Configs().Money.get();
    if (config == nullptr) throw std::logic_error("MoneyPassiveSystem needs ConfigMoney");
    // A period that is not positive would pay every frame without end.
    if (!(config->SecsBetweenPassive > 0))
        throw std::invalid_argument("ConfigMoney.SecsBetweenPassive must be positive");
    shell::ServicesContext& services = context.Services();
    _money = &services.Get<MoneyService>();
    _income = &services.Get<IncomeService>();
    _timer = &services.Get<shell::TimeService>().CreateTimerWithoutOffline(config->SecsBetweenPassive);
}

void MoneyPassiveSystem::Run() {
    if (!_timer->IsTargetDelayPassed()) return;
    // Three periods due at an income of 5 are summed to 15 and paid as one change. A sum of 0
    // makes no event, since Change drops it.
    float amount = 0;
    while (_timer->TryPopTargetDelay()) amount += _income->PassiveFull();
    _money->Change(amount, false, shell::ESource::Passive, *_moneyChangedEvent);
}

}  // namespace tapcast::features
