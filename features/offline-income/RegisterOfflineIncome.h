#pragma once

#include "features/offline-income/Systems/OfflineScreensAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The offline income service alone (readers of offline money without the payout flow).
void RegisterOfflineIncome(shell::ServicesRegistry& services);
// The service, the payout system and the two screen systems; `screens` reaches the offline
// screens (unbound: income is paid without a screen).
void RegisterOfflineIncome(shell::SystemsRegistry& systems, shell::ServicesRegistry& services, OfflineScreensAccess screens);

}  // namespace tapcast::features
