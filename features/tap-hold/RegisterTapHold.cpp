/*
 * Wires the hold into the registries: the service first, then the systems that turn touches into
 * hold input, run the battery and, given access to the panels, draw it.
 */
#include "features/tap-hold/RegisterTapHold.h"

#include <memory>

#include "features/tap-hold/Services/TapHoldService.h"
#include "features/tap-hold/Systems/TapHoldInputSystem.h"
#include "features/tap-hold/Systems/TapHoldSystem.h"
#include "features/tap-hold/Systems/UiTapHoldSystem.h"
#include "features/tap-hold/UI/UiTapHoldBar.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"
#include "ui/panels/UiMainPanels.h"
#include "ui/panels/UiTopPanel.h"

namespace tapcast::features {

void RegisterTapHoldServices(shell::ServicesRegistry& services) { services.Register<TapHoldService>(); }

void RegisterTapHold(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                     const ui::UiPanelsAccess::MainPanelsAccess& mainPanels) {
    RegisterTapHoldServices(services);
    systems.Register<TapHoldInputSystem>("TapHoldInputSystem");
    systems.Register<TapHoldSystem>("TapHoldSystem");
    // Without that access the hold still works; only the bar and the finger effect go undriven.
    if (!mainPanels) return;
    // The bar is looked up when UiTapHoldSystem::Init calls the inner lambda, not here. Both
    // lambdas can outlive this call, so they capture mainPanels by value.
    systems.Register("UiTapHoldSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(
            std::make_unique<UiTapHoldSystem>([mainPanels](shell::IContextForSystems& context) -> UiTapHoldBar& {
                return mainPanels(context).TopPanel.Require().TapHoldBar.As<UiTapHoldBar>();
            }));
    });
}

}  // namespace tapcast::features
