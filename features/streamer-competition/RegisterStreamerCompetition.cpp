#include "features/streamer-competition/RegisterStreamerCompetition.h"

#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/Systems/StreamerCompetitionSystem.h"
#include "features/streamer-competition/Systems/StreamerCompetitionTriggerSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterStreamerCompetition(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<StreamerCompetitionService>();
    systems.Register<StreamerCompetitionTriggerSystem>("StreamerCompetitionTriggerSystem");
    systems.Register<StreamerCompetitionSystem>("StreamerCompetitionSystem");
}

}  // namespace tapcast::features
