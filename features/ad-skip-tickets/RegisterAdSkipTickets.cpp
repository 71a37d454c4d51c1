#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"

#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterAdSkipTickets(shell::ServicesRegistry& services) { services.Register<AdSkipTicketService>(); }

}  // namespace tapcast::features
