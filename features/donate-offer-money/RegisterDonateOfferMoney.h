#pragma once

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

// The money offer's icon and screen systems.
void RegisterDonateOfferMoney(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                                const ui::UiPanelsAccess::ScreensAccess& screens);

}  // namespace tapcast::features
