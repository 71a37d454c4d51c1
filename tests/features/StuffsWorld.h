#pragma once
// The equipment feature over real services, with its three systems run frame by frame in
// their main-group order. Configs and the saved game may be changed before Start.

#include <functional>
#include <memory>
#include <vector>

#include "features/stuffs/Commands/StuffPostponedUpgradeCmd.h"
#include "features/stuffs/Commands/StuffPurchaseCmd.h"
#include "features/stuffs/Commands/StuffPurchaseFreeCmd.h"
#include "features/stuffs/Commands/StuffsBulkModeSwitchCmd.h"
#include "features/stuffs/Events/StuffPurchaseReadyChangedEvent.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/stuffs/Events/StuffsBulkModeSwitchedEvent.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/stuffs/Systems/StuffsBulkSwitchSystem.h"
#include "features/stuffs/Systems/StuffsPurchaseSystem.h"
#include "features/stuffs/Systems/StuffsPurchasingStateSystem.h"
#include "features/upgrades/Configs/ConfigUpgrades.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/services/ServicesRegistry.h"
#include "game/shell/signals/MoneyChangedEvent.h"
#include "tests/features/StuffsTestSupport.h"
#include "tests/shell/ServicesTestSupport.h"

namespace tapcast::features::test {

// What the systems added in one frame.
struct StuffsFrame {
    std::vector<StuffPurchasedEvent> purchased;
    std::vector<float> moneyDeltas;
    std::vector<StuffPostponedUpgradeCmd> postponed;
    std::vector<shell::EStuffId> readyChanged;
    int bulkSwitched = 0;
};

// Every upgrade neutral (value 1); the price factor halves per level bought.
std::shared_ptr<ConfigUpgrades> NeutralUpgradesConfig();

// Registers the services the equipment feature reads besides its own.
void RegisterStuffsNeighbours(shell::ServicesRegistry& registry);
// The shell's services and screens, the fireboost, the equipment feature and its neighbours.
void RegisterStuffsWithNeighbours(shell::ServicesRegistry& registry);
// Those and what rewards are sized and paid with: supplies, income, ad boosts, gold, rewards,
// ad skip tickets and subscribers.
void RegisterRewardEconomyServices(shell::ServicesRegistry& registry);
// The second half of those, over a registry that has the first.
void RegisterRewardEconomyOverStuffs(shell::ServicesRegistry& registry);

class StuffsWorld {
public:
    StuffsWorld();
    ~StuffsWorld();

    shell::ConfigsContext& Configs() { return contexts.Configs(); }
    shell::ModelGame& Game() { return *contexts.Models().Game; }
    shell::ModelsContext& Models() { return contexts.Models(); }

    // Builds the services and initialises the systems over the current configs and save.
    void Start();
    // Replaces the save (before Start).
    void UseModels(const shell::ModelsContext& models) { contexts.Models() = models; }

    // Runs one frame: `add` puts this frame's commands in, then the systems run in order.
    StuffsFrame Frame(const std::function<void(plix::PlixSignalsContext&)>& add = {});
    StuffsFrame Buy(shell::EStuffId id, int count = 1, bool gift = false);
    StuffsFrame RaiseFree(shell::EStuffId id, int target);

    StuffsService& Stuffs() { return services->Get<StuffsService>(); }
    StuffsCostService& Cost() { return services->Get<StuffsCostService>(); }
    StuffsPurchasingStateService& State() { return services->Get<StuffsPurchasingStateService>(); }
    shell::ServicesContext& Services() { return *services; }
    plix::PlixSignalsContext& Signals() { return signals; }

    // The item postpones tier upgrades: 60 s in area 0, 120 s in area 1, 180 s in area 2;
    // one video takes 10 s off (times the area's factor).
    void PostponeTierUpgrades(shell::EStuffId id);

    // Sets every item's level (ids in order) and refreshes the purchasing caches.
    void SetLevels(const std::vector<int>& lvls);

private:
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    StuffsBulkSwitchSystem bulkSwitch;
    StuffsPurchaseSystem purchase;
    StuffsPurchasingStateSystem purchasingState;
    std::unique_ptr<shell::test::ServicesOnlyContextForSystems> systemsContext;
};

}  // namespace tapcast::features::test
