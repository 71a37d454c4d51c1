#pragma once
// Flips supplies bulk buying once in a frame that holds any switch command.

#include "features/supplies/Commands/SuppliesBulkModeSwitchCmd.h"
#include "features/supplies/Events/SuppliesBulkModeSwitchedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class SuppliesService;

class SuppliesBulkSwitchSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<SuppliesBulkModeSwitchCmd, plix::Consume> _switchCmd{this};
    plix::Pool<SuppliesBulkModeSwitchedEvent, plix::Produce> _switchedEvent{this};

    SuppliesService* _supplies = nullptr;
};

}  // namespace tapcast::features
