#include "features/money-bubble/RegisterMoneyBubble.h"

#include "features/money-bubble/Services/MoneyBubbleService.h"
#include "features/money-bubble/Systems/MoneyBubbleSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterMoneyBubble(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                         const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                         const ui::UiPanelsAccess::ScreensAccess& screens) {
    (void)mainPanels;
    (void)screens;
    services.Register<MoneyBubbleService>();
    systems.Register<MoneyBubbleSystem>("MoneyBubbleSystem");
}

}  // namespace tapcast::features
