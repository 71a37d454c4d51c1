/*
 * Registers the rewards service and the reward application system; the two-argument form calls the
 * one-argument form for the system, so its name and type are given in one place.
 */
#include "features/rewards/RegisterRewards.h"

#include "features/rewards/Services/RewardsService.h"
#include "features/rewards/Systems/RewardsApplySystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterRewards(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<RewardsService>();
    RegisterRewards(systems);
}

void RegisterRewards(shell::SystemsRegistry& systems) { systems.Register<RewardsApplySystem>("RewardsApplySystem"); }

}  // namespace tapcast::features
