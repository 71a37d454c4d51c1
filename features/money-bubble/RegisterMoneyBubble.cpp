/*
 * Registers the money bubble's service, the system that runs its cycle and the system for its
 * widgets. The widget system needs panel access at construction, so it is registered through a
 * factory instead of by type alone.
 */
#include "features/money-bubble/RegisterMoneyBubble.h"

#include <memory>

#include "features/money-bubble/Services/MoneyBubbleService.h"
#include "features/money-bubble/Systems/MoneyBubbleSystem.h"
#include "features/money-bubble/Systems/UiMoneyBubbleSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterMoneyBubble(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                         const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                         const ui::UiPanelsAccess::ScreensAccess& screens) {
    services.Register<MoneyBubbleService>();
    systems.Register<MoneyBubbleSystem>("MoneyBubbleSystem");
    // Captures both access objects by value, so the factory does not rely on the caller's
    // references when it is run.
    systems.Register("UiMoneyBubbleSystem", [mainPanels, screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiMoneyBubbleSystem>(mainPanels, screens));
    });
}

}  // namespace tapcast::features
