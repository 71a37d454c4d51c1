#pragma once
// The no-ads-full product's service, and the banner system of the ad-offer screens.

#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::shell {
class ServicesRegistry;
class SystemsRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterNoAdsFull(shell::ServicesRegistry& services);
// UiNoAdsFullBannerSystem over the screens `screens` reaches.
void RegisterNoAdsFullBanner(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::ScreensAccess& screens);

}  // namespace tapcast::features
