#pragma once
// The progressive gold offer: its service, the chain's system, the icon tap and the screen
// system, which needs the screens only the composition root can reach.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdProgressiveGold(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                               const ui::UiPanelsAccess::ScreensAccess& screens = {});

}  // namespace tapcast::features
