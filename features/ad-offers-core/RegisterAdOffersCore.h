#pragma once
// The ad offers' reward and adjustment systems, and the money, gold and supply offers' screen
// systems over the screens `screens` reaches (without it they open and close by type only).

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterAdOffersCore(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::ScreensAccess& screens = {});

}  // namespace tapcast::features
