#pragma once
// The end-of-content promo's system, which shows its icon on the right offers column reached
// through `mainPanels`.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterPromo(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels);

}  // namespace tapcast::features
