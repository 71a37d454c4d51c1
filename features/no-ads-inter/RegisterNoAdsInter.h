#pragma once
// The no-interstitials product: its service, its purchase system, its screen's and its
// icon's systems.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The service alone (worlds without the product's systems).
void RegisterNoAdsInter(shell::ServicesRegistry& services);
void RegisterNoAdsInter(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                        const ui::UiPanelsAccess::MainPanelsAccess& mainPanels, const ui::UiPanelsAccess::ScreensAccess& screens);

}  // namespace tapcast::features
