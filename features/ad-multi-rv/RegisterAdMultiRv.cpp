/*
 * Hooks the multi-reward video offer into the game by registering one service and three systems
 * under fixed names. The rules system needs nothing extra, while the button and screen systems are
 * built by factories that hand them their way to the UI.
 */
#include "features/ad-multi-rv/RegisterAdMultiRv.h"

#include <memory>

#include "features/ad-multi-rv/Services/AdMultiRvService.h"
#include "features/ad-multi-rv/Systems/AdMultiRvSystem.h"
#include "features/ad-multi-rv/Systems/UiAdMultiRvButtonSystem.h"
#include "features/ad-multi-rv/Systems/UiAdMultiRvScreenSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdMultiRv(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                       const ui::UiPanelsAccess::ScreensAccess& screens) {
    services.Register<AdMultiRvService>();
    systems.Register<AdMultiRvSystem>("AdMultiRvSystem");
    // The factory holds its own copy of the accessor, so it may run after this function has
    // returned and the reference parameter is gone.
    systems.Register("UiAdMultiRvButtonSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAdMultiRvButtonSystem>(mainPanels));
    });
    systems.Register("UiAdMultiRvScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAdMultiRvScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
