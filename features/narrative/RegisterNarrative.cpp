/*
 * Hands the narrative service and its systems to the two registries as factories, so nothing is
 * constructed by the registration itself. The overload taking both registries calls the one for
 * the service first, and thus sets up the whole feature in one call.
 */
#include "features/narrative/RegisterNarrative.h"

#include <memory>

#include "features/narrative/Services/NarrativeService.h"
#include "features/narrative/Systems/NarrativeAutoPlaySystem.h"
#include "features/narrative/Systems/NarrativeEndSystem.h"
#include "features/narrative/Systems/NarrativeFramesSystem.h"
#include "features/narrative/Systems/NarrativeSceneObjectsHideSystem.h"
#include "features/narrative/Systems/NarrativeScreenShowLockSystem.h"
#include "features/narrative/Systems/NarrativeStartSystem.h"
#include "features/narrative/Systems/NarrativeTriggerSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterNarrative(shell::ServicesRegistry& services) {
    // The two switches are read from the construction arguments when the factory runs, and the
    // service keeps them unchanged from then on.
    services.Register<NarrativeService>([](const shell::ServiceConstructionArgs& args) {
        return std::make_unique<NarrativeService>(args.IsNarrativeOn, args.ShouldSkipNarrative);
    });
}

void RegisterNarrative(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       const NarrativeScreensAccess& screens) {
    RegisterNarrative(services);
    systems.Register<NarrativeAutoPlaySystem>("NarrativeAutoPlaySystem");
    systems.Register<NarrativeTriggerSystem>("NarrativeTriggerSystem");
    // The screen access is captured by copy in each of the three factories, since the reference
    // parameter may be gone by the time one of them runs.
    systems.Register("NarrativeStartSystem", [screens] { return std::make_unique<NarrativeStartSystem>(screens); });
    systems.Register("NarrativeFramesSystem", [screens] { return std::make_unique<NarrativeFramesSystem>(screens); });
    systems.Register("NarrativeEndSystem", [screens] { return std::make_unique<NarrativeEndSystem>(screens); });
    systems.Register<NarrativeSceneObjectsHideSystem>("NarrativeSceneObjectsHideSystem");
    systems.Register<NarrativeScreenShowLockSystem>("NarrativeScreenShowLockSystem");
}

}  // namespace tapcast::features
