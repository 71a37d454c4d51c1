#pragma once
// The cumulative no-interstitials offer: its service, the system that counts videos and runs
// the earned period, and its side icon and screen, which need the main panels and the screens
// only the composition root can reach.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdNoAdsInter(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                          const ui::UiPanelsAccess::MainPanelsAccess& mainPanels = {},
                          const ui::UiPanelsAccess::ScreensAccess& screens = {});

}  // namespace tapcast::features
