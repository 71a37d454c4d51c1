#include "features/narrative/RegisterNarrative.h"

#include <memory>

#include "features/narrative/Services/NarrativeService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterNarrative(shell::ServicesRegistry& services) {
    services.Register<NarrativeService>([](const shell::ServiceConstructionArgs& args) {
        return std::make_unique<NarrativeService>(args.IsNarrativeOn, args.ShouldSkipNarrative);
    });
}

}  // namespace tapcast::features
