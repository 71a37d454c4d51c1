#pragma once
// The triple offer's icon and screen systems.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterDonateOfferTriple(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                               const ui::UiPanelsAccess::ScreensAccess& screens);

}  // namespace tapcast::features
