/*
 * Registers the triple offer's icon system and screen system by name, each with a factory that
 * returns a new, owned instance.
 */
#include "features/donate-offer-triple/RegisterDonateOfferTriple.h"

#include <memory>

#include "features/donate-offer-triple/Systems/UiDonateOfferTripleSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterDonateOfferTriple(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                               const ui::UiPanelsAccess::ScreensAccess& screens) {
    // Capturing the panels access by copy keeps the factory independent of the reference passed in
    // here.
    systems.Register("UiDonateOfferTripleIconSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateOfferTripleIconSystem>(mainPanels));
    });
    systems.Register("UiDonateOfferTripleScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateOfferTripleScreenSystem>(screens));
    });
}

}  // namespace tapcast::features
