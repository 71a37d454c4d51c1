#include "features/race/RegisterRace.h"

#include "features/race/Services/RaceService.h"
#include "features/race/Systems/RaceBotSystem.h"
#include "features/race/Systems/RaceSystem.h"
#include "features/race/Systems/RaceTriggerSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterRace(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<RaceService>();
    systems.Register<RaceTriggerSystem>("RaceTriggerSystem");
    systems.Register<RaceSystem>("RaceSystem");
    systems.Register<RaceBotSystem>("RaceBotSystem");
}

}  // namespace tapcast::features
