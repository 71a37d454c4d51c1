/*
 * Registers two factories by name, one building the system that fills the welcome offer's screen
 * and one building its side icon's system. Each lambda captures its panel access by copy, so a
 * factory can still run after the reference parameters are gone.
 */
#include "features/donate-offer-welcome/RegisterDonateOfferWelcome.h"

#include <memory>

#include "features/donate-offer-welcome/Systems/UiDonateOfferWelcomeSystems.h"
#include "game/shell/contexts/SystemsRegistry.h"

namespace tapcast::features {

void RegisterDonateOfferWelcome(shell::SystemsRegistry& systems, const ui::UiPanelsAccess::MainPanelsAccess& mainPanels,
                                const ui::UiPanelsAccess::ScreensAccess& screens) {
    systems.Register("UiDonateOfferWelcomeScreenSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateOfferWelcomeScreenSystem>(screens));
    });
    systems.Register("UiDonateOfferWelcomeIconSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateOfferWelcomeIconSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
