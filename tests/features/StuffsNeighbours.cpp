/*
 * Fills a services registry for tests that run the equipment services together with the features
 * around them. The functions build on one another, from the neighbours alone, through the
 * equipment services with the shell, to the whole reward economy, so a test takes the smallest set
 * it needs.
 */
#include "features/ad-boosts/RegisterAdBoosts.h"
#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"
#include "features/ad-stuff/RegisterAdStuff.h"
#include "features/area/RegisterArea.h"
#include "features/fireboost/RegisterFireboost.h"
#include "features/gold/Services/GoldService.h"
#include "features/income/Services/IncomeService.h"
#include "features/money/Services/MoneyService.h"
#include "features/narrative/RegisterNarrative.h"
#include "features/no-ads-full/RegisterNoAdsFull.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/stuffs/Services/StuffsCostService.h"
#include "features/stuffs/Services/StuffsIncomeService.h"
#include "features/stuffs/Services/StuffsPurchasingStateService.h"
#include "features/stuffs/Services/StuffsService.h"
#include "features/subscribers/RegisterSubscribers.h"
#include "features/supplies/RegisterSupplies.h"
#include "features/upgrades/RegisterUpgrades.h"
#include "game/shell/screens/RegisterShellScreens.h"
#include "game/shell/services/ShellServices.h"
#include "tests/features/StuffsWorld.h"

namespace tapcast::features::test {

// Leaves out the four equipment services and the shell, so a caller must register those itself
// when it needs them.
void RegisterStuffsNeighbours(shell::ServicesRegistry& registry) {
    registry.Register<MoneyService>();
    RegisterAdStuff(registry);
    RegisterNarrative(registry);
    RegisterArea(registry);
    RegisterUpgrades(registry);
    RegisterNoAdsFull(registry);
}

// Already includes the neighbours, so a caller that also calls RegisterStuffsNeighbours would
// register them twice.
void RegisterStuffsWithNeighbours(shell::ServicesRegistry& registry) {
    shell::RegisterShellServices(registry);
    shell::RegisterShellScreens(registry);
    RegisterFireboost(registry);
    RegisterStuffsNeighbours(registry);
    registry.Register<StuffsService>();
    registry.Register<StuffsIncomeService>();
    registry.Register<StuffsCostService>();
    registry.Register<StuffsPurchasingStateService>();
}

void RegisterRewardEconomyServices(shell::ServicesRegistry& registry) {
    RegisterStuffsWithNeighbours(registry);
    RegisterRewardEconomyOverStuffs(registry);
}

// Adds only what comes on top of the equipment set; it is separate so that a test with its own
// equipment registrations can still add the economy.
void RegisterRewardEconomyOverStuffs(shell::ServicesRegistry& registry) {
    RegisterSupplies(registry);
    registry.Register<IncomeService>();
    RegisterAdBoosts(registry);
    registry.Register<GoldService>();
    registry.Register<RewardsService>();
    RegisterAdSkipTickets(registry);
    RegisterSubscribers(registry);
}

}  // namespace tapcast::features::test
