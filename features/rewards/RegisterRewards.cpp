#include "features/rewards/RegisterRewards.h"

#include "features/rewards/Systems/RewardsApplySystem.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterRewards(shell::SystemsRegistry& systems) { systems.Register<RewardsApplySystem>("RewardsApplySystem"); }

}  // namespace tapcast::features
