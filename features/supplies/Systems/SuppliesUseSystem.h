#pragma once
// Takes one supply from the inventory and applies it with its shop value (grown per area)
// and duration; with an empty inventory the command is dropped.

#include "features/supplies/Commands/SupplyApplyCmd.h"
#include "features/supplies/Commands/SupplyUseCmd.h"
#include "features/supplies/Events/SupplyUsedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class SuppliesService;

class SuppliesUseSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<SupplyUseCmd, plix::Consume> _useCmd{this};
    plix::Pool<SupplyApplyCmd, plix::Produce> _applyCmd{this};
    plix::Pool<SupplyUsedEvent, plix::Produce> _usedEvent{this};

    SuppliesService* _supplies = nullptr;
};

}  // namespace tapcast::features
