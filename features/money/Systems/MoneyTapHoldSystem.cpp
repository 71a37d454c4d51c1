/*
 * Pays for holding: Run counts the tick events it consumes and makes one money change from the
 * current tap income for each.
 */
#include "features/money/Systems/MoneyTapHoldSystem.h"

#include "features/income/Services/IncomeService.h"
#include "features/money/Services/MoneyService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

void MoneyTapHoldSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _money = &services.Get<MoneyService>();
    _income = &services.Get<IncomeService>();
}

void MoneyTapHoldSystem::Run() {
    // Ticks are not summed as passive periods are: three ticks ask for the income three times and,
    // unless it is 0, make three events.
    const int ticks = _tapHoldTickEvent->Count();
    for (int i = 0; i < ticks; ++i)
        _money->Change(_income->TapFullIter(), false, shell::ESource::TapHold, *_moneyChangedEvent);
}

}  // namespace tapcast::features
