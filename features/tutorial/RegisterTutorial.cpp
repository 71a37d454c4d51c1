/*
 * Registers the tutorial's service and then its systems under their names, with each hint's logic
 * system ahead of the UI system that belongs to it. Systems that need nothing from outside are
 * registered by type alone, while the two UI systems get a factory that passes them their access.
 */
#include "features/tutorial/RegisterTutorial.h"

#include "features/tutorial/Services/TutorialService.h"
#include "features/tutorial/Systems/TutorialHoldSystem.h"
#include "features/tutorial/Systems/TutorialStuffsBulkSwitchSystem.h"
#include "features/tutorial/Systems/TutorialStuffsOpenButtonsAnimSystem.h"
#include "features/tutorial/Systems/TutorialStuffsPurchaseButtonPulseSystem.h"
#include "features/tutorial/Systems/UiTutorialHoldHintSystem.h"
#include "features/tutorial/Systems/UiTutorialStuffsBulkSwitchSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterTutorial(shell::SystemsRegistry& systems, shell::ServicesRegistry& services, const UiTutorialAccess& ui) {
    services.Register<TutorialService>();
    systems.Register<TutorialStuffsPurchaseButtonPulseSystem>("TutorialStuffsPurchaseButtonPulseSystem");
    systems.Register<TutorialStuffsOpenButtonsAnimSystem>("TutorialStuffsOpenButtonsAnimSystem");
    systems.Register<TutorialStuffsBulkSwitchSystem>("TutorialStuffsBulkSwitchSystem");
    // The lambda copies `ui`, as it is a reference parameter and a factory called after this
    // function returns must not depend on the caller's object.
    systems.Register("UiTutorialStuffsBulkSwitchSystem", [ui] { return std::make_unique<UiTutorialStuffsBulkSwitchSystem>(ui); });
    systems.Register<TutorialHoldSystem>("TutorialHoldSystem");
    // Only the HoldHint member is captured, again by value, because this system's constructor
    // takes nothing else.
    systems.Register("UiTutorialHoldHintSystem",
                     [holdHint = ui.HoldHint] { return std::make_unique<UiTutorialHoldHintSystem>(holdHint); });
}

}  // namespace tapcast::features
