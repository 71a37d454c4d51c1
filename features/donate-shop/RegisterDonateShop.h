#pragma once
// The donation shop: its free gifts' service and system, the systems of its views and its
// bottom-panel button.

#include "features/donate-shop/Systems/DonateShopScreenAccess.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The gifts' service alone (harnesses without the shop's systems).
void RegisterDonateShop(shell::ServicesRegistry& services);
void RegisterDonateShop(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                        const ui::UiPanelsAccess::MainPanelsAccess& mainPanels, const DonateShopScreensAccess& screens);

}  // namespace tapcast::features
