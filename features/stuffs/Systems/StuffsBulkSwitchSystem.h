/*
 * Connects the switch commands to the purchasing-state service and lends it the event pool for the
 * call; the system keeps no mode of its own.
 */
#pragma once
// Flips bulk buying once in a frame that holds any switch command.

#include "features/stuffs/Commands/StuffsBulkModeSwitchCmd.h"
#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"

namespace tapcast::features {

class StuffsPurchasingStateService;

class StuffsBulkSwitchSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<StuffsBulkModeSwitchCmd, plix::Consume> _switchCmd{this};
    plix::Pool<StuffsBulkModeSwitchedEvent, plix::Produce> _switchedEvent{this};

    // Not owned; null until Init has looked the service up.
    StuffsPurchasingStateService* _purchasingState = nullptr;
};

}  // namespace tapcast::features
