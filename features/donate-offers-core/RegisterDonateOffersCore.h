#pragma once

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The active offers' service and the nine systems of the offers' life cycle; with the
// screens, also the last-chance screen's system.
void RegisterDonateOffersCore(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                              const ui::UiPanelsAccess::ScreensAccess& screens = {});

}  // namespace tapcast::features
