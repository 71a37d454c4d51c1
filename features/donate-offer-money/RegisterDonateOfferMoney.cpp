/*
 * Passes the money offer's icon and screen systems to the registration template that the special
 * offers use too; the two name strings follow the order of the template arguments, icon first, and
 * must be kept in step with them.
 */
#include "features/donate-offer-money/RegisterDonateOfferMoney.h"

#include "features/donate-offer-money/Systems/UiDonateOfferMoneyIconSystem.h"
#include "features/donate-offer-money/Systems/UiDonateOfferMoneyScreenSystem.h"
#include "features/donate-offers-core/RegisterDonateOfferKind.h"

namespace tapcast::features {

void RegisterDonateOfferMoney(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                              const ui::UiPanelsAccess::ScreensAccess& screens) {
    RegisterDonateOfferKind<UiDonateOfferMoneyIconSystem, UiDonateOfferMoneyScreenSystem>(
        systems, "UiDonateOfferMoneyIconSystem", "UiDonateOfferMoneyScreenSystem", mainPanels, screens);
}

}  // namespace tapcast::features
