#pragma once
// The ad skip tickets' service and systems. The notifier's system needs the top panel, which
// only the composition root can reach; it is registered when that access is given.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdSkipTickets(shell::ServicesRegistry& services);
void RegisterAdSkipTickets(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                           const ui::UiPanelsAccess::MainPanelsAccess& mainPanels = {});

}  // namespace tapcast::features
