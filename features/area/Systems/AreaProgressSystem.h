#pragma once
// Recomputes the area progress once in every frame in which money changed.

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/MoneyChangedEvent.h"

namespace tapcast::features {

class AreaService;

class AreaProgressSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<shell::MoneyChangedEvent, plix::Consume> _moneyChangedEvent{this};

    AreaService* _area = nullptr;
};

}  // namespace tapcast::features
