#pragma once
// The tap-and-hold feature's service and systems. The bar's system needs the main panels,
// which only the composition root can reach; it is registered once that access is bound.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The service only, for a scene without the world and the screen helper the systems read.
void RegisterTapHoldServices(shell::ServicesRegistry& services);
void RegisterTapHold(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                     const ui::UiPanelsAccess::MainPanelsAccess& mainPanels);

}  // namespace tapcast::features
