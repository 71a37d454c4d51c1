/*
 * Registers the subscribers feature in layers: the service alone, the service with its three
 * gameplay systems, and both of these with the stage reward screen's system. Each wider overload
 * calls the narrower one, so a scene calls just one of them. The bar's system is registered
 * separately.
 */
#include "features/subscribers/RegisterSubscribers.h"

#include <memory>

#include "features/subscribers/Services/SubsService.h"
#include "features/subscribers/Systems/SubsApplyStageRewardSystem.h"
#include "features/subscribers/Systems/SubsGenSystem.h"
#include "features/subscribers/Systems/SubsStageSystem.h"
#include "features/subscribers/Systems/UiSubsBarSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterSubscribers(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    RegisterSubscribers(services);
    systems.Register<SubsApplyStageRewardSystem>("SubsApplyStageRewardSystem");
    systems.Register<SubsStageSystem>("SubsStageSystem");
    systems.Register<SubsGenSystem>("SubsGenSystem");
}

void RegisterSubscribers(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                         const UiSubsStageRewardScreenSystem::ScreensAccess& screens) {
    RegisterSubscribers(systems, services);
    // The factory captures the accessor by value, so it does not depend on the caller's reference
    // when it runs later. The explicit unique_ptr conversion makes the lambda return the
    // IPlixSystem base type.
    systems.Register("UiSubsStageRewardScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiSubsStageRewardScreenSystem>(screens));
    });
}

void RegisterSubscribers(shell::ServicesRegistry& services) { services.Register<SubsService>(); }

// Does not register SubsService, which the bar's system asks for in Init, so one of the
// RegisterSubscribers overloads is needed as well.
void RegisterSubscribersBar(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels) {
    systems.Register("UiSubsBarSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiSubsBarSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
