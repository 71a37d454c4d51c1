/*
 * Registers the gifts' service first, then the systems, with the one that chooses the shop's view
 * ahead of the two that look the chosen view up. No configuration flag is read here: the systems
 * decide in their own Init whether they have work.
 */
#include "features/donate-shop/RegisterDonateShop.h"

#include <memory>

#include "features/donate-shop/Services/DonateShopGiftsService.h"
#include "features/donate-shop/Systems/DonateShopGiftsSystem.h"
#include "features/donate-shop/Systems/UiDonateShopButtonSystem.h"
#include "features/donate-shop/Systems/UiDonateShopExtendedSystems.h"
#include "features/donate-shop/Systems/UiDonateShopSystem.h"
#include "game/shell/contexts/SystemsRegistry.h"
#include "game/shell/services/ServicesRegistry.h"

namespace tapcast::features {

void RegisterDonateShop(shell::ServicesRegistry& services) { services.Register<DonateShopGiftsService>(); }

void RegisterDonateShop(shell::SystemsRegistry& systems, shell::ServicesRegistry& services,
                        const ui::UiPanelsAccess::MainPanelsAccess& mainPanels, const DonateShopScreensAccess& screens) {
    RegisterDonateShop(services);
    systems.Register<DonateShopGiftsSystem>("DonateShopGiftsSystem");
    // Keep this ahead of the two systems below: its Init chooses the shop, and theirs go idle when
    // none is chosen. The factory holds its own copy of the lookup, as the parameter is only a
    // reference.
    systems.Register("UiDonateShopSystem",
                     [screens] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateShopSystem>(screens)); });
    systems.Register("UiDonateShopExtendedSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateShopExtendedSystem>(screens));
    });
    systems.Register("UiDonateShopExtendedAdSkipTicketSystem", [screens] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateShopExtendedAdSkipTicketSystem>(screens));
    });
    // Without a panels lookup there is no button to drive, so only the button's system is left
    // out.
    if (!mainPanels) return;
    systems.Register("UiDonateShopButtonSystem", [mainPanels] {
        return std::unique_ptr<plix::IPlixSystem>(std::make_unique<UiDonateShopButtonSystem>(mainPanels));
    });
}

}  // namespace tapcast::features
