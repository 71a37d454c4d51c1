#pragma once
// The boosters shop's system: its opening, tab switching and bottom-panel badge.

#include "features/boosters-shop/Systems/BoostersShopScreenAccess.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterBoostersShop(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                          const BoostersShopScreensAccess& screens);

}  // namespace tapcast::features
