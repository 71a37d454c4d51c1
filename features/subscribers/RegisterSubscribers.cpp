#include "features/subscribers/RegisterSubscribers.h"

#include "features/subscribers/Services/SubsService.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterSubscribers(shell::ServicesRegistry& services) { services.Register<SubsService>(); }

}  // namespace tapcast::features
