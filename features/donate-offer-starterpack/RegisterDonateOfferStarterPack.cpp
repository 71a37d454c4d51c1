/*
 * Registers the starter pack's icon system and screen system by name, each with a factory that
 * builds it and hands over ownership.
 */
#include "features/donate-offer-starterpack/RegisterDonateOfferStarterPack.h"

#include <memory>

#include "features/donate-offer-starterpack/Systems/UiDonateOfferStarterPackSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterDonateOfferStarterPack(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                                    const ui::UiPanelsAccess::ScreensAccess& screens) {
    // The access object is captured by copy, so the factory does not depend on the caller's
    // reference if it runs later.
    systems.Register("UiDonateOfferStarterPackIconSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateOfferStarterPackIconSystem>(mainPanels));
    });
    systems.Register("UiDonateOfferStarterPackScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateOfferStarterPackScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
