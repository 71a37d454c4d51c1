/*
 * Registers the race's service and its five systems by name. The two UI systems need an access
 * object in their constructor, so they go in as factories and not by type alone.
 */
#include "features/race/RegisterRace.h"

#include <memory>

#include "features/race/Services/RaceService.h"
#include "features/race/Systems/RaceBotSystem.h"
#include "features/race/Systems/RaceSystem.h"
#include "features/race/Systems/RaceTriggerSystem.h"
#include "features/race/Systems/UiRaceIconSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterRace(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                  const UiRaceScreenSystem::ScreensAccess& screens,
                  const ui::UiPanelsAccess::MainPanelsAccess& mainPanels) {
    services.Register<RaceService>();
    systems.Register<RaceTriggerSystem>("RaceTriggerSystem");
    systems.Register<RaceSystem>("RaceSystem");
    // The capture is a copy: mainPanels is a reference and may be bound to the default argument's
    // temporary, which is gone after the call.
    systems.Register("UiRaceIconSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiRaceIconSystem>(mainPanels));
    });
    systems.Register<RaceBotSystem>("RaceBotSystem");
    systems.Register("UiRaceScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiRaceScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
