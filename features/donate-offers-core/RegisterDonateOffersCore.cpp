#include "features/donate-offers-core/RegisterDonateOffersCore.h"

#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterDonateOffersCore(shell::ServicesRegistry& services) { services.Register<DonateOffersService>(); }

}  // namespace tapcast::features
