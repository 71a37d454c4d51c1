#pragma once
// The supplies feature's service and systems.

#include "features/boosters-shop/Systems/BoostersShopScreenAccess.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterSupplies(shell::ServicesRegistry& services);
void RegisterSupplies(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);
// The side icons of running supplies (on the main panels) and the boosters shop's supplies tab.
void RegisterSuppliesUi(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                        const BoostersShopScreensAccess& screens);

}  // namespace tapcast::features
