/*
 * Adds the competition's service and its four systems to the registries of the game. The trigger
 * and competition systems are registered by type, while the two UI systems go in through factories
 * that pass them their access objects.
 */
#include "features/streamer-competition/RegisterStreamerCompetition.h"

#include <memory>

#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/Systems/StreamerCompetitionSystem.h"
#include "features/streamer-competition/Systems/StreamerCompetitionTriggerSystem.h"
#include "features/streamer-competition/Systems/UiStreamerCompetitionIconSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterStreamerCompetition(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                                 const UiStreamerCompetitionScreenSystem::ScreensAccess& screens,
                                 const ui::UiPanelsAccess::MainPanelsAccess& mainPanels) {
    services.Register<StreamerCompetitionService>();
    systems.Register<StreamerCompetitionTriggerSystem>("StreamerCompetitionTriggerSystem");
    systems.Register<StreamerCompetitionSystem>("StreamerCompetitionSystem");
    // The access object is captured by copy, here and in the screen factory below. The parameters
    // are references, possibly to default temporaries, so a reference capture could dangle once
    // this function has returned.
    systems.Register("UiStreamerCompetitionIconSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiStreamerCompetitionIconSystem>(mainPanels));
    });
    systems.Register("UiStreamerCompetitionScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiStreamerCompetitionScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
