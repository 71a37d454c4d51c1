#include "features/tutorial/RegisterTutorial.h"

#include "features/tutorial/Services/TutorialService.h"
#include "features/tutorial/Systems/TutorialStuffsPurchaseButtonPulseSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterTutorial(shell::SystemsRegistry& systems, shell::ServicesRegistry& services) {
    services.Register<TutorialService>();
    systems.Register<TutorialStuffsPurchaseButtonPulseSystem>("TutorialStuffsPurchaseButtonPulseSystem");
}

}  // namespace tapcast::features
