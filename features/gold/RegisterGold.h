#pragma once
// The gold feature's service and the piggy bank's system.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterGold(shell::SystemsRegistry& systems, shell::ServicesRegistry& services);
// The top panel's piggy popup's system, which reaches the popup through `mainPanels`.
void RegisterPiggyNotif(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels);

}  // namespace tapcast::features
