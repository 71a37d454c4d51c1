#pragma once
// Pays one tap income per hold tick of the frame, whatever the battery's level.

#include "features/tap-hold/Events/TapHoldTickEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/MoneyChangedEvent.h"

namespace tapcast::features {

class IncomeService;
class MoneyService;

class MoneyTapHoldSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<TapHoldTickEvent, plix::Consume> _tapHoldTickEvent{this};
    plix::Pool<shell::MoneyChangedEvent, plix::Produce> _moneyChangedEvent{this};

    MoneyService* _money = nullptr;
    IncomeService* _income = nullptr;
};

}  // namespace tapcast::features
