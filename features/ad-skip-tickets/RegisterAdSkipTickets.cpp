/*
 * Registers the ticket service, and in the fuller overload also the system that sells and spends
 * tickets, plus the notifier's system when panel access is given. The shorter overload suits a
 * caller that needs the service alone.
 */
#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"

#include <memory>

#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/ad-skip-tickets/Systems/AdSkipTicketSystem.h"
#include "features/ad-skip-tickets/Systems/UiAdSkipTicketNotifSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdSkipTickets(shell::ServicesRegistry& services) { services.Register<AdSkipTicketService>(); }

void RegisterAdSkipTickets(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                           const ui::UiPanelsAccess::MainPanelsAccess& mainPanels) {
    RegisterAdSkipTickets(services);
    systems.Register<AdSkipTicketSystem>("AdSkipTicketSystem");
    if (!mainPanels) return;
    // A factory is used because the constructor takes an argument. The access is captured by copy,
    // so the factory does not depend on the caller's object still existing.
    systems.Register("UiAdSkipTicketNotifSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiAdSkipTicketNotifSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
