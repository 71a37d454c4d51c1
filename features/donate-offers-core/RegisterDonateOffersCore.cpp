/*
 * Registers the offers' service and the systems that take an offer from creation through trigger,
 * delay, first show and timeout to removal, each system under its class name. The last-chance
 * screen's system is added only when access to the screens was given; the others do not depend on
 * it.
 */
#include "features/donate-offers-core/RegisterDonateOffersCore.h"

#include <memory>

#include "features/donate-offers-core/Services/DonateOffersService.h"
#include "features/donate-offers-core/Systems/DonateOfferSystems.h"
#include "features/donate-offers-core/Systems/UiDonateOfferLastChanceScreenSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterDonateOffersCore(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                              const ui::UiPanelsAccess::ScreensAccess& screens) {
    services.Register<DonateOffersService>();
    systems.Register<DonateOfferPurchasedSystem>("DonateOfferPurchasedSystem");
    systems.Register<DonateOfferAreaSystem>("DonateOfferAreaSystem");
    systems.Register<DonateOfferCreateRemoveSystem>("DonateOfferCreateRemoveSystem");
    systems.Register<DonateOfferTriggerSystem>("DonateOfferTriggerSystem");
    systems.Register<DonateOfferDelaySystem>("DonateOfferDelaySystem");
    systems.Register<DonateOfferFirstShowSystem>("DonateOfferFirstShowSystem");
    systems.Register<DonateOfferTimeoutSystem>("DonateOfferTimeoutSystem");
    systems.Register<DonateOfferLastShowSystem>("DonateOfferLastShowSystem");
    systems.Register<DonateOfferRemoveOnTimeoutSystem>("DonateOfferRemoveOnTimeoutSystem");
    if (screens)
        systems.Register("UiDonateOfferLastChanceScreenSystem", [screens] {
            // The factory holds its own copy of screens because it may run after this function has
            // returned. The result is converted to the base pointer here so that the lambda
            // returns that type.
            return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateOfferLastChanceScreenSystem>(screens));
        });
}

}  // namespace tapcast::features
