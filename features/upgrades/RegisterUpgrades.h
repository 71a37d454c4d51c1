#pragma once
// The upgrades feature's service and purchase system, and the boosters shop's upgrades tab.

#include "features/boosters-shop/Systems/BoostersShopScreenAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterUpgrades(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);
// The service alone, for scenes that read upgrade values without buying any.
void RegisterUpgrades(shell::ServicesRegistry& services);
void RegisterUpgradesUi(shell::SystemsRegistry& systems, const BoostersShopScreensAccess& screens);

}  // namespace tapcast::features
