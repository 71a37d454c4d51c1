#pragma once
// The no-ads-full product: its service, its offer and purchase system, the banner system of
// the ad-offer screens and its screen's system.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

// The service alone (worlds without the product's systems).
void RegisterNoAdsFull(shell::ServicesRegistry& services);
void RegisterNoAdsFull(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                       const ui::UiPanelsAccess::ScreensAccess& screens);

}  // namespace tapcast::features
