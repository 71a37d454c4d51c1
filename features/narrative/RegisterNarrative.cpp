#include "features/narrative/RegisterNarrative.h"

#include <memory>

#include "features/narrative/Services/NarrativeService.h"
#include "features/narrative/Systems/NarrativeTriggerSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterNarrative(shell::ServicesRegistry& services) {
    services.Register<NarrativeService>([](const shell::ServiceConstructionArgs& args) {
        return std::make_unique<NarrativeService>(args.IsNarrativeOn, args.ShouldSkipNarrative);
    });
}

void RegisterNarrative(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    RegisterNarrative(services);
    systems.Register<NarrativeTriggerSystem>("NarrativeTriggerSystem");
}

}  // namespace tapcast::features
