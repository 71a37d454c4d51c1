/*
 * Registers the two systems that pay ad offers and report how they ended, then the money, gold and
 * supply screen systems. The first two are registered by type alone, while the screen systems go
 * through a factory because their constructors take the screens access.
 */
#include "features/ad-offers-core/RegisterAdOffersCore.h"

#include <memory>

#include "features/ad-offers-core/Systems/AdOffersAdjustRewardSystem.h"
#include "features/ad-offers-core/Systems/AdOffersRewardSystem.h"
#include "features/ad-offers-core/Systems/UiAdOfferSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

namespace {

template <class TSystem>
void RegisterWithScreens(shell::SystemsRegistry& systems, std::string_view name, const ui::UiPanelsAccess::ScreensAccess& screens) {
    // The lambda holds its own copy of the access, so it does not depend on the caller's reference
    // staying alive.
    systems.Register(name, [screens] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<TSystem>(screens)); });
}

}  // namespace

void RegisterAdOffersCore(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::ScreensAccess& screens) {
    systems.Register<AdOffersRewardSystem>("AdOffersRewardSystem");
    systems.Register<AdOffersAdjustRewardSystem>("AdOffersAdjustRewardSystem");
    RegisterWithScreens<UiAdMoneySystem>(systems, "UiAdMoneySystem", screens);
    RegisterWithScreens<UiAdGoldSystem>(systems, "UiAdGoldSystem", screens);
    RegisterWithScreens<UiAdSupplySystem>(systems, "UiAdSupplySystem", screens);
}

}  // namespace tapcast::features
