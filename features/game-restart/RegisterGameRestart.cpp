/*
 * Puts the restart's service and its three systems into the registries. The begin system is
 * registered by type alone, while the other two come with factories, because their constructors
 * take the scene accesses.
 */
#include "features/game-restart/RegisterGameRestart.h"

#include <memory>

#include "features/game-restart/Services/GameRestartService.h"
#include "features/game-restart/Systems/GameRestartBeginSystem.h"
#include "features/game-restart/Systems/GameRestartSystem.h"
#include "features/game-restart/Systems/UiGameRestartOfferSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterGameRestart(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                         const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                         const ui::UiPanelsAccess::ScreensAccess& screens) {
    services.Register<GameRestartService>();
    systems.Register<GameRestartBeginSystem>("GameRestartBeginSystem");
    // The accesses are captured by copy, so the factory does not depend on the reference
    // parameters after this call returns. The explicit unique_ptr makes the lambda return the
    // system interface, not the concrete type.
    systems.Register("UiGameRestartOfferSystem", [mainPanels, screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiGameRestartOfferSystem>(mainPanels, screens));
    });
    systems.Register("GameRestartSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<GameRestartSystem>(screens));
    });
}

}  // namespace tapcast::features
