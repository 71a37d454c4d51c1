#pragma once
// The timed offers' system. It shows and hides the offers' icons on the right offers column,
// which only the composition root can reach; it is registered when that access is given.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterShortOffers(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels);

}  // namespace tapcast::features
