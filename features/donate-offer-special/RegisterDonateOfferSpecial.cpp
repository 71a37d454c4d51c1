/*
 * Passes the special offer's icon and screen systems to the registration template shared with the
 * money offers; as there, the name strings must stay in the order of the template arguments, icon
 * system first, then screen system.
 */
#include "features/donate-offer-special/RegisterDonateOfferSpecial.h"

#include "features/donate-offer-special/Systems/UiDonateOfferSpecialIconSystem.h"
#include "features/donate-offer-special/Systems/UiDonateOfferSpecialScreenSystem.h"
#include "features/donate-offers-core/RegisterDonateOfferKind.h"

namespace tapcast::features {

void RegisterDonateOfferSpecial(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                                const ui::UiPanelsAccess::ScreensAccess& screens) {
    RegisterDonateOfferKind<UiDonateOfferSpecialIconSystem, UiDonateOfferSpecialScreenSystem>(
        systems, "UiDonateOfferSpecialIconSystem", "UiDonateOfferSpecialScreenSystem", mainPanels, screens);
}

}  // namespace tapcast::features
